// Fixed objects that targets and the seed generator share, so that a seed made once (a
// signature, say) still means the same to its target: a spending pair of transactions and
// a signing key with a fixed secret. Built fresh on every call; no state.
#pragma once

#include "crypto/key.h"
#include "crypto/script.h"
#include "primitives/transaction.h"

// txFrom pays scriptPubKey in its output 0; txTo spends that output as its input 0 and
// pays one output of its own. Times and amounts are fixed.
void MakeFuzzSpend(const CScript& scriptPubKey, CTransaction& txFrom, CTransaction& txTo);
// A compressed or uncompressed key whose secret is fixed.
CKey FuzzSigningKey(bool fCompressed);

// Frees every index entry and orphan block, resets the chain globals, closes the index and
// removes the index database and block files of the data directory: the state of a node
// that has never run. Takes cs_main.
void ForgetChainStateAndFiles();
// Runs ForgetChainStateAndFiles when the process ends, before the chain globals are
// destroyed, so that the leak check at exit sees no index entry a last input left behind.
void ForgetChainStateAtExit();
