// Script interpreter and input verification. EvalScript runs one script on a caller-owned
// stack of byte vectors; VerifyScript decides whether an unlocking script satisfies a
// locking script (pay-to-script-hash always on); VerifySignature applies that to one input
// of a transaction and the output it names. All run state is local; the only shared state
// reached is the signature cache, which has its own leaf lock. Nothing here throws but
// std::bad_alloc, which is no verdict on the script: internal runtime errors end a run
// with false.
#pragma once

#include <vector>

#include "crypto/script.h"

class CBigNum;
class CTransaction;

// The limits that bound the cost of one run.
static const unsigned int MAX_SCRIPT_SIZE = 10000;
static const int MAX_OPS_PER_SCRIPT = 201;
static const unsigned int MAX_STACK_SIZE = 1000;
static const int MAX_PUBKEYS_PER_MULTISIG = 20;
// Longer stack elements cannot be read as numbers.
static const unsigned int MAX_NUMERIC_OPERAND_SIZE = 4;

// False for all-zero bytes and for negative zero (zeros ending in 0x80); the empty vector is false.
bool CastToBool(const std::vector<unsigned char>& vch);
// The number in an element of at most 4 bytes; longer ones throw std::runtime_error
// "CastToBigNum() : overflow".
CBigNum CastToBigNum(const std::vector<unsigned char>& vch);
// Removes the top element; throws std::runtime_error "popstack() : stack empty" when there is none.
void popstack(std::vector<std::vector<unsigned char>>& stack);

// Runs script on stack. txTo, nIn and nHashType serve the signature opcodes only; a hash
// type of 0 lets each signature's last byte choose. After a failure the stack holds
// whatever the run had reached, so callers that need the old stack keep a copy.
bool EvalScript(std::vector<std::vector<unsigned char>>& stack, const CScript& script,
                const CTransaction& txTo, unsigned int nIn, int nHashType);

// True when scriptSig, then scriptPubKey (and for pay-to-script-hash the redeem script
// that scriptSig pushes last) leave a true top element.
bool VerifyScript(const CScript& scriptSig, const CScript& scriptPubKey, const CTransaction& txTo,
                  unsigned int nIn, int nHashType);

// Input nIn of txTo must name an output of txFrom and satisfy its locking script.
// nIn below txTo.vin.size() is the caller's obligation.
bool VerifySignature(const CTransaction& txFrom, const CTransaction& txTo, unsigned int nIn,
                     int nHashType);
// The same, with txFrom's hash made by the caller (inputs spending one transaction share it).
bool VerifySignature(const CTransaction& txFrom, const uint256& hashFrom, const CTransaction& txTo,
                     unsigned int nIn, int nHashType);
