// The signature-cache entry a pay-to-key-hash input's signature makes, for tests that check
// what a look-ahead verified ahead of the block's connection.
#pragma once

#include <vector>

#include "crypto/script.h"
#include "crypto/sighash.h"
#include "primitives/transaction.h"
#include "support/uint256.h"

struct SignatureTriple {
    uint256 hash;
    std::vector<unsigned char> sig;
    std::vector<unsigned char> key;
};

inline SignatureTriple SignatureTripleOf(const CTransaction& tx, unsigned int nIn, const CScript& scriptPubKey) {
    CScript::const_iterator pc = tx.vin[nIn].scriptSig.begin();
    opcodetype opcode;
    SignatureTriple t;
    tx.vin[nIn].scriptSig.GetOp(pc, opcode, t.sig);
    tx.vin[nIn].scriptSig.GetOp(pc, opcode, t.key);
    const int nHashType = t.sig.back();
    t.sig.pop_back();
    t.hash = SignatureHash(scriptPubKey, tx, nIn, nHashType);
    return t;
}

inline bool SignatureCached(const SignatureTriple& t) { return GetSignatureCache().Get(t.hash, t.sig, t.key); }
