// Signing transaction inputs from a key store, for every standard output type including
// pay-to-script-hash over a standard redeem script, and merging two partial unlocking
// scripts of one input. No lock of its own: each key-store call takes the store's lock,
// and callers signing a whole transaction hold the wallet's lock around the loop. Failures
// are false results or shorter scripts; only a key_error from a corrupt stored secret
// passes through.
#pragma once

#include <vector>

#include "crypto/script.h"
#include "crypto/sighash.h"
#include "crypto/standard.h"
#include "support/uint256.h"

class CKeyStore;
class CTransaction;

// Signs hash with the store's key for address and appends the signature, with the hash
// type's low byte, as one push. False when the key is missing or signing fails.
bool Sign1(const CKeyID& address, const CKeyStore& keystore, const uint256& hash, int nHashType,
           CScript& scriptSigRet);

// Appends up to m signatures for the keys of a multisig solution, in script order,
// skipping keys the store lacks. True when m signatures were made.
bool SignN(const std::vector<std::vector<unsigned char>>& multisigdata, const CKeyStore& keystore,
           const uint256& hash, int nHashType, CScript& scriptSigRet);

// Builds the unlocking script for scriptPubKey over hash. For a script hash it writes the
// redeem script's bytes themselves (not a push of them); SignSignature completes that case.
bool Solver(const CKeyStore& keystore, const CScript& scriptPubKey, const uint256& hash,
            int nHashType, CScript& scriptSigRet, txnouttype& whichTypeRet);

// Signs input nIn of txTo, which spends an output locked by fromPubKey. True when the
// input is then complete (it verifies); a partial multisig leaves its signatures in place
// and returns false. An index out of range changes nothing.
bool SignSignature(const CKeyStore& keystore, const CScript& fromPubKey, CTransaction& txTo,
                   unsigned int nIn, int nHashType = SIGHASH_ALL);
// As above for the output of txFrom that input nIn names; false, with nothing changed,
// when the input does not name an output of txFrom.
bool SignSignature(const CKeyStore& keystore, const CTransaction& txFrom, CTransaction& txTo,
                   unsigned int nIn, int nHashType = SIGHASH_ALL);

// Merges two unlocking scripts of input nIn (say, from two signers of a multisig) into the
// most complete one. For multisig the result holds exactly m signature places, in key order.
CScript CombineSignatures(const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                          const CScript& scriptSig1, const CScript& scriptSig2);
