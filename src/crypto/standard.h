// Standard output scripts: the few shapes the node creates, relays and understands, the
// matcher that recognises them (Solver), destinations (a key id or a script id) and their
// scripts, and the ownership questions a key store answers about a script. Everything is
// a pure function of its arguments and the store's contents; the matcher's template table
// is built once, thread-safely, on first use. Each key-store call takes the store's own
// lock, so an ownership answer is a snapshot. Nothing here throws on bad scripts.
#pragma once

#include <compare>
#include <cstdint>
#include <variant>
#include <vector>

#include "crypto/key.h"
#include "crypto/script.h"

class CKeyStore;

enum txnouttype : int32_t {
    TXOUT_NONSTANDARD = 0,
    TXOUT_PUBKEY = 1,
    TXOUT_PUBKEYHASH = 2,
    TXOUT_SCRIPTHASH = 3,
    TXOUT_MULTISIG = 4,
    TXOUT_NULLDATA = 5,
};

// The type's name ("pubkeyhash", ...), or nullptr for a value outside the enumeration.
const char* GetTxnOutputType(txnouttype t);

// The destination of an output that pays to no key or script id.
class CNoDestination {
public:
    friend bool operator==(const CNoDestination&, const CNoDestination&) { return true; }
    friend bool operator<(const CNoDestination&, const CNoDestination&) { return false; }
};

// Where an output pays to. A class rather than a bare variant so that headers can name it
// before it is defined. Alternatives in this order: CNoDestination (the default), CKeyID,
// CScriptID; ordered by alternative first, then by the identifier's uint160 order.
class CDestination : public std::variant<CNoDestination, CKeyID, CScriptID> {
public:
    typedef std::variant<CNoDestination, CKeyID, CScriptID> variant_type;

    CDestination() {}
    CDestination(const CNoDestination& d) : variant_type(d) {}
    CDestination(const CKeyID& id) : variant_type(id) {}
    CDestination(const CScriptID& id) : variant_type(id) {}

    const variant_type& AsVariant() const { return *this; }

    friend bool operator==(const CDestination& a, const CDestination& b) {
        return a.AsVariant() == b.AsVariant();
    }
    friend bool operator!=(const CDestination& a, const CDestination& b) { return !(a == b); }
    friend bool operator<(const CDestination& a, const CDestination& b) {
        return a.AsVariant() < b.AsVariant();
    }
};

// Recognises a standard output script. On success the type and its data: pubkey [key];
// pubkeyhash [20-byte hash]; scripthash [20-byte hash]; multisig [m], keys..., [n];
// nulldata nothing. A multisig that fails its m/n check returns false with the type
// multisig and the solutions collected; no match gives nonstandard and no solutions.
bool Solver(const CScript& scriptPubKey, txnouttype& typeRet, std::vector<std::vector<unsigned char>>& vSolutionsRet);

// Pushes an unlocking script must carry for the type: -1 when it cannot be spent.
int ScriptSigArgsExpected(txnouttype t, const std::vector<std::vector<unsigned char>>& vSolutions);

// Solver succeeds, the type is not nonstandard, and a multisig has 1 <= m <= n <= 3.
bool IsStandard(const CScript& scriptPubKey, txnouttype& whichType);

// How many of the public keys (as bytes) have their key id held by the store.
unsigned int HaveKeys(const std::vector<std::vector<unsigned char>>& pubkeys, const CKeyStore& keystore);

// The store holds the key (CKeyID) or the redeem script (CScriptID); never CNoDestination.
bool IsMine(const CKeyStore& keystore, const CDestination& dest);
// The store can spend the output alone: every key of a multisig, and for a script hash the
// redeem script and whatever that script needs in turn.
bool IsMine(const CKeyStore& keystore, const CScript& scriptPubKey);

// A pubkey, pubkeyhash or scripthash output's destination; false (dest untouched) otherwise.
bool ExtractDestination(const CScript& scriptPubKey, CDestination& addressRet);
// Every destination of the output with the count of signatures it needs; false for
// nulldata and anything non-standard.
bool ExtractDestinations(const CScript& scriptPubKey, txnouttype& typeRet,
                         std::vector<CDestination>& addressRet, int& nRequiredRet);

// The script a destination stands for (empty for CNoDestination).
CScript GetScriptForDestination(const CDestination& dest);

// Writes a destination's output script into a script it holds.
class CScriptVisitor {
public:
    explicit CScriptVisitor(CScript* scriptin) : script(scriptin) {}
    bool operator()(const CNoDestination& dest) const;
    bool operator()(const CKeyID& keyID) const;
    bool operator()(const CScriptID& scriptID) const;

private:
    CScript* script;
};

// Answers IsMine for a destination against one store.
class CKeyStoreIsMineVisitor {
public:
    explicit CKeyStoreIsMineVisitor(const CKeyStore* keystoreIn) : keystore(keystoreIn) {}
    bool operator()(const CNoDestination& dest) const;
    bool operator()(const CKeyID& keyID) const;
    bool operator()(const CScriptID& scriptID) const;

private:
    const CKeyStore* keystore;
};

// Collects the held keys a script pays to, descending into held redeem scripts. A key met
// twice is listed twice.
class CAffectedKeysVisitor {
public:
    CAffectedKeysVisitor(const CKeyStore& keystoreIn, std::vector<CKeyID>& vKeysIn)
        : keystore(keystoreIn), vKeys(vKeysIn) {}
    void Process(const CScript& script);
    void operator()(const CNoDestination& dest);
    void operator()(const CKeyID& keyID);
    void operator()(const CScriptID& scriptID);

private:
    const CKeyStore& keystore;
    std::vector<CKeyID>& vKeys;
};

// Appends to vKeys the held keys that scriptPubKey involves (the wallet dates keys by it).
void ExtractAffectedKeys(const CKeyStore& keystore, const CScript& scriptPubKey,
                         std::vector<CKeyID>& vKeys);
