// Context-free block checks: the rules a block is judged by without knowing its place in
// the chain (size, coinbase and coinstake placement, timestamps, proof of work, the
// transactions' own rules, uniqueness, signature operations, merkle root, block signature).
// CBlock::CheckBlock and CBlock::CheckBlockSignature are declared on CBlock and defined in
// blockcheck.cpp. They take no lock, never throw, and change nothing but the log, the
// block's misbehaviour score and its cached merkle tree.
#pragma once

#include <cstdint>

// Largest block in its network form, and the most transactions a block may list.
static const unsigned int nMaxBlockSerializedSize = 4000000;
// Signature operations a block may carry, counted over all its transactions.
static const unsigned int nMaxBlockSigOps = 80000;
// How far a block or coinbase time may run ahead of the clock or the coinbase.
static const int64_t nMaxBlockFutureDrift = 300;

// Score a refused block adds, by the severity of the rule it broke.
static const int nBlockScoreInvalid = 100;
static const int nBlockScoreSuspect = 50;
