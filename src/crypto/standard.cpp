/*
 * Recognises the standard shapes of an output script and answers questions about them: what type a
 * script has, what data it carries, whose keys it needs. Solver is the centre. It compares a
 * script with a table of templates and returns the type plus a list of byte strings, and the
 * functions that take a script classify it through Solver first, directly or through one another,
 * then read that list by position. For multisig the list is m, the keys in script order, then n;
 * for the key and script hash types it is a single item. The rest runs the other way, building
 * scripts from destinations or keys.
 */
#include "crypto/standard.h"

#include <map>

#include "crypto/keystore.h"
#include "support/hash.h"

namespace {

typedef std::vector<unsigned char> Bytes;

// Public keys inside templates are recognised by size alone; 120 leaves room for any
// encoding a future key type might use without letting arbitrary data through.
const size_t MIN_TEMPLATE_PUBKEY_SIZE = 33;
const size_t MAX_TEMPLATE_PUBKEY_SIZE = 120;

// Length is the whole test: a 40-byte push of arbitrary data passes as a key, so a match does not
// show that the bytes form a valid public key.
bool IsTemplatePubKeySize(const Bytes& vch) {
    return vch.size() >= MIN_TEMPLATE_PUBKEY_SIZE && vch.size() <= MAX_TEMPLATE_PUBKEY_SIZE;
}

// Built once (a function-local static is initialised exactly once even when the first
// callers race) and only read afterwards. Iteration follows the type order.
const std::multimap<txnouttype, CScript>& TemplateTable() {
    // A multimap lets one type have several templates. The OP_TEMPLATE_ opcodes are placeholders
    // that MatchTemplate interprets; they stand for data in the examined script.
    static const std::multimap<txnouttype, CScript> mTemplates = [] {
        std::multimap<txnouttype, CScript> m;
        m.insert({TXOUT_PUBKEY, CScript() << OP_TEMPLATE_PUBKEY << OP_CHECKSIG});
        m.insert({TXOUT_PUBKEYHASH, CScript() << OP_DUP << OP_HASH160 << OP_TEMPLATE_KEYHASH
                                              << OP_EQUALVERIFY << OP_CHECKSIG});
        m.insert({TXOUT_MULTISIG, CScript() << OP_TEMPLATE_SMALLINT << OP_TEMPLATE_PUBKEYS
                                            << OP_TEMPLATE_SMALLINT << OP_CHECKMULTISIG});
        // Matches a lone OP_RETURN only. With data after it the template runs out first and the
        // match fails.
        m.insert({TXOUT_NULLDATA, CScript() << OP_RETURN});
        return m;
    }();
    return mTemplates;
}

// Matches one script against one template, collecting the data the placeholders stand for.
bool MatchTemplate(const CScript& script1, const CScript& script2, std::vector<Bytes>& vSolutionsRet) {
    // A failed match can leave items behind, so each attempt has to start with an empty list.
    vSolutionsRet.clear();
    CScript::const_iterator pc1 = script1.begin();
    CScript::const_iterator pc2 = script2.begin();
    opcodetype opcode1, opcode2;
    Bytes vch1, vch2;
    while (true) {
        // Success needs both scripts to end on the same step. If just one has ended, its GetOp
        // below fails, so neither a prefix nor a script with trailing operations matches.
        if (pc1 == script1.end() && pc2 == script2.end()) return true;
        if (!script1.GetOp(pc1, opcode1, vch1)) return false;
        if (!script2.GetOp(pc2, opcode2, vch2)) return false;

        if (opcode2 == OP_TEMPLATE_PUBKEYS) {
            // Takes as many keys as follow, even none, and stops at the first operation without
            // key-sized data, normally the opcode for n. Solver compares the count with n
            // afterwards.
            while (IsTemplatePubKeySize(vch1)) {
                vSolutionsRet.push_back(vch1);
                if (!script1.GetOp(pc1, opcode1, vch1)) break;
            }
            if (!script2.GetOp(pc2, opcode2, vch2)) return false;
            // The operation after the keys is matched against the template's next one.
        }

        if (opcode2 == OP_TEMPLATE_PUBKEY) {
            if (!IsTemplatePubKeySize(vch1)) return false;
            vSolutionsRet.push_back(vch1);
        } else if (opcode2 == OP_TEMPLATE_KEYHASH) {
            if (vch1.size() != sizeof(uint160)) return false;
            vSolutionsRet.push_back(vch1);
        } else if (opcode2 == OP_TEMPLATE_SMALLINT) {
            // Only the number opcodes count: a data push of the number does not match.
            if (opcode1 != OP_0 && !(opcode1 >= OP_1 && opcode1 <= OP_16)) return false;
            // Stored as a one-byte string so that counts and keys share one list: OP_2 becomes the
            // single byte 2, and OP_0 becomes 0.
            vSolutionsRet.push_back(Bytes(1, (unsigned char)DecodeOP_N(opcode1)));
        } else if (opcode1 != opcode2 || vch1 != vch2) {
            return false;
        }
    }
}

}  // namespace

const char* GetTxnOutputType(txnouttype t) {
    switch (t) {
    case TXOUT_NONSTANDARD: return "nonstandard";
    case TXOUT_PUBKEY: return "pubkey";
    case TXOUT_PUBKEYHASH: return "pubkeyhash";
    case TXOUT_SCRIPTHASH: return "scripthash";
    case TXOUT_MULTISIG: return "multisig";
    case TXOUT_NULLDATA: return "nulldata";
    }
    return nullptr;
}

// False does not always mean nonstandard: a script shaped like multisig with impossible counts
// returns false but keeps TXOUT_MULTISIG and its solutions, which CombineSignatures relies on.
bool Solver(const CScript& scriptPubKey, txnouttype& typeRet, std::vector<Bytes>& vSolutionsRet) {
    const std::multimap<txnouttype, CScript>& mTemplates = TemplateTable();

    // Recognised by its exact byte pattern; it has no template.
    if (scriptPubKey.IsPayToScriptHash()) {
        typeRet = TXOUT_SCRIPTHASH;
        // Bytes 0 and 1 are OP_HASH160 and the push length, so the 20-byte hash occupies positions
        // 2 to 21.
        vSolutionsRet.assign(1, Bytes(scriptPubKey.begin() + 2, scriptPubKey.begin() + 22));
        return true;
    }

    for (const auto& [type, scriptTemplate] : mTemplates) {
        if (!MatchTemplate(scriptPubKey, scriptTemplate, vSolutionsRet)) continue;
        typeRet = type;
        if (typeRet == TXOUT_MULTISIG) {
            const unsigned char m = vSolutionsRet.front()[0];
            const unsigned char n = vSolutionsRet.back()[0];
            // The list holds m and n besides the keys. For 2 of 3 it has 5 items and 5 - 2 = 3
            // agrees with n; with one key missing, 4 - 2 = 2 is refused.
            if (m < 1 || n < 1 || m > n || vSolutionsRet.size() - 2 != n) return false;
        }
        return true;
    }

    vSolutionsRet.clear();
    typeRet = TXOUT_NONSTANDARD;
    return false;
}

// Counts the stack items the unlocking script must supply, or -1 where no count applies. A script
// hash counts only the redeem script itself, not the items that script needs in turn; 2-of-3
// multisig gives 2 + 1 = 3.
int ScriptSigArgsExpected(txnouttype t, const std::vector<Bytes>& vSolutions) {
    switch (t) {
    case TXOUT_PUBKEY: return 1;
    case TXOUT_PUBKEYHASH: return 2;
    case TXOUT_SCRIPTHASH: return 1;
    case TXOUT_MULTISIG:
        if (vSolutions.empty() || vSolutions[0].empty()) return -1;
        // The extra element is the one OP_CHECKMULTISIG pops beyond the signatures.
        return vSolutions[0][0] + 1;
    case TXOUT_NONSTANDARD:
    case TXOUT_NULLDATA:
        return -1;
    }
    return -1;
}

bool IsStandard(const CScript& scriptPubKey, txnouttype& whichType) {
    std::vector<Bytes> vSolutions;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;
    if (whichType == TXOUT_MULTISIG) {
        const unsigned char m = vSolutions.front()[0];
        const unsigned char n = vSolutions.back()[0];
        // Larger bare multisig outputs bloat every node's unspent set.
        if (n < 1 || n > 3) return false;
        if (m < 1 || m > n) return false;
    }
    // Null data outputs pass here as standard, although they have no destination and belong to
    // nobody in IsMine.
    return whichType != TXOUT_NONSTANDARD;
}

// Counts list positions, not distinct keys: a held key listed twice adds two. IsMine depends on
// this when it compares the result with the size of the list.
unsigned int HaveKeys(const std::vector<Bytes>& pubkeys, const CKeyStore& keystore) {
    unsigned int nResult = 0;
    for (const Bytes& pubkey : pubkeys) {
        const CKeyID keyID = Hash160(pubkey);
        if (keystore.HaveKey(keyID)) ++nResult;
    }
    return nResult;
}

bool CKeyStoreIsMineVisitor::operator()(const CNoDestination&) const { return false; }
bool CKeyStoreIsMineVisitor::operator()(const CKeyID& keyID) const { return keystore->HaveKey(keyID); }
// Asks only whether the store has the script. The IsMine overload for scripts goes further and
// judges the redeem script's keys.
bool CKeyStoreIsMineVisitor::operator()(const CScriptID& scriptID) const {
    return keystore->HaveCScript(scriptID);
}

bool IsMine(const CKeyStore& keystore, const CDestination& dest) {
    return std::visit(CKeyStoreIsMineVisitor(&keystore), dest.AsVariant());
}

bool IsMine(const CKeyStore& keystore, const CScript& scriptPubKey) {
    std::vector<Bytes> vSolutions;
    txnouttype whichType;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;

    switch (whichType) {
    case TXOUT_NONSTANDARD:
    case TXOUT_NULLDATA:
        return false;
    case TXOUT_PUBKEY:
        return keystore.HaveKey(CKeyID(Hash160(vSolutions[0])));
    case TXOUT_PUBKEYHASH:
        return keystore.HaveKey(CKeyID(uint160(vSolutions[0])));
    case TXOUT_SCRIPTHASH: {
        CScript subscript;
        if (!keystore.GetCScript(CScriptID(uint160(vSolutions[0])), subscript)) return false;
        // Knowing the redeem script is not ownership by itself, so the same rules are applied to
        // its contents.
        return IsMine(keystore, subscript);
    }
    case TXOUT_MULTISIG: {
        // Holding m of the n keys is not enough: the wallet would count coins it cannot
        // spend alone, so every key must be held.
        const std::vector<Bytes> keys(vSolutions.begin() + 1, vSolutions.end() - 1);
        return HaveKeys(keys, keystore) == keys.size();
    }
    }
    return false;
}

// Gives the one destination of a script. A bare public key is reduced to its hash, so it yields
// the same destination as a pay-to-key-hash output for that key. Multisig returns false, since it
// has several; ExtractDestinations handles it.
bool ExtractDestination(const CScript& scriptPubKey, CDestination& addressRet) {
    std::vector<Bytes> vSolutions;
    txnouttype whichType;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;

    if (whichType == TXOUT_PUBKEY) {
        addressRet = CKeyID(Hash160(vSolutions[0]));
        return true;
    }
    if (whichType == TXOUT_PUBKEYHASH) {
        addressRet = CKeyID(uint160(vSolutions[0]));
        return true;
    }
    if (whichType == TXOUT_SCRIPTHASH) {
        addressRet = CScriptID(uint160(vSolutions[0]));
        return true;
    }
    return false;
}

// Read nRequiredRet only after a true result, because some failures return before it is set. A
// 2-of-3 multisig gives 2 and three key destinations in script order; other types give 1 and a
// single destination.
bool ExtractDestinations(const CScript& scriptPubKey, txnouttype& typeRet,
                         std::vector<CDestination>& addressRet, int& nRequiredRet) {
    addressRet.clear();
    typeRet = TXOUT_NONSTANDARD;
    std::vector<Bytes> vSolutions;
    if (!Solver(scriptPubKey, typeRet, vSolutions)) return false;
    if (typeRet == TXOUT_NULLDATA) return false;

    if (typeRet == TXOUT_MULTISIG) {
        nRequiredRet = vSolutions.front()[0];
        for (size_t i = 1; i + 1 < vSolutions.size(); i++)
            addressRet.push_back(CKeyID(Hash160(vSolutions[i])));
        return true;
    }

    nRequiredRet = 1;
    CDestination address;
    if (!ExtractDestination(scriptPubKey, address)) return false;
    addressRet.push_back(address);
    return true;
}

bool CScriptVisitor::operator()(const CNoDestination&) const {
    // Clearing here too means that an absent destination yields an empty script, not the previous
    // contents.
    script->clear();
    return false;
}

bool CScriptVisitor::operator()(const CKeyID& keyID) const {
    script->clear();
    *script << OP_DUP << OP_HASH160 << keyID << OP_EQUALVERIFY << OP_CHECKSIG;
    return true;
}

bool CScriptVisitor::operator()(const CScriptID& scriptID) const {
    script->clear();
    *script << OP_HASH160 << scriptID << OP_EQUAL;
    return true;
}

void CScript::SetDestination(const CDestination& dest) {
    std::visit(CScriptVisitor(this), dest.AsVariant());
}

// Clears first, so a refusal leaves an empty script. Two of three keys become OP_2, the three keys
// in the order given, OP_3 and OP_CHECKMULTISIG. Key order matters, since signatures must later
// follow it.
bool CScript::SetMultisig(int nRequired, const std::vector<CKey>& keys) {
    clear();
    // The counts are written as number opcodes, which stop at 16. Callers pass counts a
    // user typed in, so a larger one is refused here instead of reaching EncodeOP_N's
    // contract check, which would end the process.
    if (nRequired < 0 || nRequired > 16 || keys.size() > 16) return false;

    *this << EncodeOP_N(nRequired);
    for (const CKey& key : keys) *this << key.GetPubKey().Raw();
    *this << EncodeOP_N((int)keys.size()) << OP_CHECKMULTISIG;
    return true;
}

CScript GetScriptForDestination(const CDestination& dest) {
    CScript script;
    script.SetDestination(dest);
    return script;
}

// Scripts without destinations add nothing. A script hash leads back here through its visitor
// overload with the stored redeem script, so the keys inside it are found as well.
void CAffectedKeysVisitor::Process(const CScript& script) {
    txnouttype type;
    std::vector<CDestination> vDest;
    int nRequired;
    if (!ExtractDestinations(script, type, vDest, nRequired)) return;
    for (const CDestination& dest : vDest) std::visit(*this, dest.AsVariant());
}

void CAffectedKeysVisitor::operator()(const CNoDestination&) {}

void CAffectedKeysVisitor::operator()(const CKeyID& keyID) {
    // Keys the store lacks are skipped, so one held key of a multisig is enough to be reported,
    // unlike in IsMine. A key listed twice is added twice.
    if (keystore.HaveKey(keyID)) vKeys.push_back(keyID);
}

void CAffectedKeysVisitor::operator()(const CScriptID& scriptID) {
    CScript script;
    if (keystore.GetCScript(scriptID, script)) Process(script);
}

void ExtractAffectedKeys(const CKeyStore& keystore, const CScript& scriptPubKey,
                         std::vector<CKeyID>& vKeys) {
    CAffectedKeysVisitor(keystore, vKeys).Process(scriptPubKey);
}
