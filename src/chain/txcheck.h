// Judging one transaction on its own: the context-free validity rules (CheckTransaction),
// the lock-time rule (IsFinal), the relay policy (IsStandard, AreInputsStandard), the two
// signature-operation counts and the minimum fee. They are const members of CTransaction,
// declared in primitives/transaction.h and defined in txcheck.cpp. None takes a lock.
// CheckTransaction logs through error() and raises the misbehaviour score; the others log
// nothing. AreInputsStandard and GetP2SHSigOpCount throw std::runtime_error when an input's
// previous transaction is missing from the map (callers fetch every input first).
#pragma once

#include <cstdint>

#include "chain/txinputs.h"
#include "primitives/transaction.h"

// Amounts are in base units; one coin is 100,000,000 of them.
static const int64_t MAX_MONEY = 35000000000000000LL;  // 350,000,000 coins
inline bool MoneyRange(int64_t nValue) { return nValue >= 0 && nValue <= MAX_MONEY; }

// Largest serialised block, and so the largest transaction.
static const unsigned int MAX_BLOCK_SIZE = 4000000;
// Block size the fee scaling of GetMinFee is measured against; it starts at half of it.
static const unsigned int MAX_BLOCK_SIZE_GEN = 2000000;
// Fee per started 1,000 bytes, and so the least fee any transaction pays.
static const int64_t MIN_TX_FEE = 10000;
// nLockTime below this is a block height, at or above it Unix seconds.
static const unsigned int LOCKTIME_THRESHOLD = 500000000;
// Relay policy bounds.
static const unsigned int MAX_STANDARD_SCRIPTSIG_SIZE = 500;
static const unsigned int MAX_STANDARD_DATA_OUTPUTS = 1;

typedef CTransaction::GetMinFee_mode GetMinFee_mode;
static const GetMinFee_mode GMF_BLOCK = CTransaction::GMF_BLOCK;  // block template
static const GetMinFee_mode GMF_RELAY = CTransaction::GMF_RELAY;  // memory pool
static const GetMinFee_mode GMF_SEND = CTransaction::GMF_SEND;    // wallet payments

// -enforcecanonical (default true): standard scripts must use the shortest pushes. Set once
// at start-up before other threads run; read without a lock.
extern bool fEnforceCanonical;
