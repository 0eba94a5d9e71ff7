#include "crypto/sign.h"

#include <map>
#include <set>

#include "crypto/interpreter.h"
#include "crypto/key.h"
#include "crypto/keystore.h"
#include "primitives/transaction.h"
#include "support/hash.h"

namespace {

typedef std::vector<unsigned char> Bytes;
typedef std::vector<Bytes> Stack;

CScript PushAll(const Stack& values) {
    CScript result;
    for (const Bytes& v : values) {
        if (v.empty())
            result << OP_0;
        else
            result << v;
    }
    return result;
}

// The stack an unlocking script leaves on its own. Signature opcodes never run in a
// push-only script, so the empty transaction it is evaluated against does not matter;
// whatever a failed run reached is still the best reading of the script.
Stack EvalToStack(const CScript& scriptSig) {
    Stack stack;
    const CTransaction txEmpty;
    EvalScript(stack, scriptSig, txEmpty, 0, 0);
    return stack;
}

CScript CombineMultisig(const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                        const std::vector<Bytes>& vSolutions, const Stack& sigs1, const Stack& sigs2) {
    // Equal signatures from both sides merge here.
    std::set<Bytes> allsigs;
    for (const Bytes& v : sigs1)
        if (!v.empty()) allsigs.insert(v);
    for (const Bytes& v : sigs2)
        if (!v.empty()) allsigs.insert(v);

    const unsigned int nSigsRequired = vSolutions.front()[0];
    const std::vector<Bytes> keys(vSolutions.begin() + 1, vSolutions.end() - 1);

    // Keyed by the key's bytes, so a key listed twice shares one signature.
    std::map<Bytes, Bytes> sigs;
    for (const Bytes& sig : allsigs) {
        for (const Bytes& pubkey : keys) {
            if (sigs.count(pubkey)) continue;
            if (CheckSig(sig, pubkey, scriptPubKey, txTo, nIn, 0)) {
                sigs[pubkey] = sig;
                break;
            }
        }
    }

    CScript result;
    result << OP_0;  // the extra element OP_CHECKMULTISIG pops
    unsigned int nSigsHave = 0;
    for (size_t i = 0; i < keys.size() && nSigsHave < nSigsRequired; i++) {
        auto it = sigs.find(keys[i]);
        if (it == sigs.end()) continue;
        result << it->second;
        nSigsHave++;
    }
    // Missing signatures hold their places so that a later merge can fill them.
    for (unsigned int i = nSigsHave; i < nSigsRequired; i++) result << OP_0;
    return result;
}

CScript CombineStacks(const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                      txnouttype txType, const std::vector<Bytes>& vSolutions, Stack sigs1,
                      Stack sigs2) {
    switch (txType) {
    case TXOUT_NONSTANDARD:
    case TXOUT_NULLDATA:
        // Nothing is known about the shape; the longer script is the better guess.
        return PushAll(sigs1.size() >= sigs2.size() ? sigs1 : sigs2);
    case TXOUT_PUBKEY:
    case TXOUT_PUBKEYHASH:
        // One signature: either one is complete or neither is.
        if (sigs1.empty() || sigs1[0].empty()) return PushAll(sigs2);
        return PushAll(sigs1);
    case TXOUT_SCRIPTHASH: {
        if (sigs1.empty() || sigs1.back().empty()) return PushAll(sigs2);
        if (sigs2.empty() || sigs2.back().empty()) return PushAll(sigs1);
        // Both end in the redeem script; the signatures before it merge by its type.
        const Bytes spk = sigs1.back();
        const CScript pubKey2(spk.begin(), spk.end());
        txnouttype txType2;
        std::vector<Bytes> vSolutions2;
        Solver(pubKey2, txType2, vSolutions2);
        sigs1.pop_back();
        sigs2.pop_back();
        CScript result = CombineStacks(pubKey2, txTo, nIn, txType2, vSolutions2, sigs1, sigs2);
        result << spk;
        return result;
    }
    case TXOUT_MULTISIG:
        return CombineMultisig(scriptPubKey, txTo, nIn, vSolutions, sigs1, sigs2);
    }
    return CScript();
}

}  // namespace

bool Sign1(const CKeyID& address, const CKeyStore& keystore, const uint256& hash, int nHashType,
           CScript& scriptSigRet) {
    CKey key;
    if (!keystore.GetKey(address, key)) return false;

    Bytes vchSig;
    if (!key.Sign(hash, vchSig)) return false;
    vchSig.push_back((unsigned char)nHashType);
    scriptSigRet << vchSig;
    return true;
}

bool SignN(const std::vector<Bytes>& multisigdata, const CKeyStore& keystore, const uint256& hash,
           int nHashType, CScript& scriptSigRet) {
    if (multisigdata.empty() || multisigdata.front().empty()) return false;
    int nSigned = 0;
    const int nRequired = multisigdata.front()[0];
    for (size_t i = 1; i + 1 < multisigdata.size() && nSigned < nRequired; i++) {
        const CKeyID keyID = Hash160(multisigdata[i]);
        if (Sign1(keyID, keystore, hash, nHashType, scriptSigRet)) ++nSigned;
    }
    return nSigned == nRequired;
}

bool Solver(const CKeyStore& keystore, const CScript& scriptPubKey, const uint256& hash,
            int nHashType, CScript& scriptSigRet, txnouttype& whichTypeRet) {
    scriptSigRet.clear();

    std::vector<Bytes> vSolutions;
    if (!Solver(scriptPubKey, whichTypeRet, vSolutions)) return false;

    switch (whichTypeRet) {
    case TXOUT_NONSTANDARD:
    case TXOUT_NULLDATA:
        return false;
    case TXOUT_PUBKEY:
        return Sign1(CKeyID(Hash160(vSolutions[0])), keystore, hash, nHashType, scriptSigRet);
    case TXOUT_PUBKEYHASH: {
        const CKeyID keyID = CKeyID(uint160(vSolutions[0]));
        if (!Sign1(keyID, keystore, hash, nHashType, scriptSigRet)) return false;
        CPubKey vch;
        keystore.GetPubKey(keyID, vch);
        scriptSigRet << vch.Raw();
        return true;
    }
    case TXOUT_SCRIPTHASH:
        return keystore.GetCScript(CScriptID(uint160(vSolutions[0])), scriptSigRet);
    case TXOUT_MULTISIG:
        scriptSigRet << OP_0;  // the extra element OP_CHECKMULTISIG pops
        return SignN(vSolutions, keystore, hash, nHashType, scriptSigRet);
    }
    return false;
}

bool SignSignature(const CKeyStore& keystore, const CScript& fromPubKey, CTransaction& txTo,
                   unsigned int nIn, int nHashType) {
    if (nIn >= txTo.vin.size()) return false;
    CTxIn& txin = txTo.vin[nIn];

    // The digest excludes every input's unlocking script, so writing into txin below
    // does not disturb it.
    const uint256 hash = SignatureHash(fromPubKey, txTo, nIn, nHashType);

    txnouttype whichType;
    if (!Solver(keystore, fromPubKey, hash, nHashType, txin.scriptSig, whichType)) return false;

    if (whichType == TXOUT_SCRIPTHASH) {
        // Solver left the redeem script itself in scriptSig; sign for it and push it last.
        const CScript subscript = txin.scriptSig;
        const uint256 hash2 = SignatureHash(subscript, txTo, nIn, nHashType);

        txnouttype subType;
        // A script hash inside a script hash could never be spent.
        const bool fSolved = Solver(keystore, subscript, hash2, nHashType, txin.scriptSig, subType) &&
                             subType != TXOUT_SCRIPTHASH;
        txin.scriptSig << Bytes(subscript.begin(), subscript.end());
        if (!fSolved) return false;
    }

    return VerifyScript(txin.scriptSig, fromPubKey, txTo, nIn, 0);
}

bool SignSignature(const CKeyStore& keystore, const CTransaction& txFrom, CTransaction& txTo,
                   unsigned int nIn, int nHashType) {
    if (nIn >= txTo.vin.size()) return false;
    const CTxIn& txin = txTo.vin[nIn];
    if (txin.prevout.n >= txFrom.vout.size()) return false;
    if (txin.prevout.hash != txFrom.GetHash()) return false;
    const CTxOut& txout = txFrom.vout[txin.prevout.n];
    return SignSignature(keystore, txout.scriptPubKey, txTo, nIn, nHashType);
}

CScript CombineSignatures(const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                          const CScript& scriptSig1, const CScript& scriptSig2) {
    txnouttype txType;
    std::vector<Bytes> vSolutions;
    // The type is used even when the check fails: a malformed multisig still merges.
    Solver(scriptPubKey, txType, vSolutions);

    return CombineStacks(scriptPubKey, txTo, nIn, txType, vSolutions, EvalToStack(scriptSig1),
                         EvalToStack(scriptSig2));
}
