#include "rpc/wallet_keys_cmds.h"

#include <stdexcept>
#include <variant>
#include <vector>

#include "crypto/base58.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/sighash.h"
#include "crypto/standard.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"

// What the wallet knows of one of its destinations, as the keys appended to a reply.
class DescribeAddressVisitor {
public:
    explicit DescribeAddressVisitor(const CWallet& walletIn) : wallet(walletIn) {}

    Object operator()(const CNoDestination&) const { return Object(); }

    Object operator()(const CKeyID& keyID) const {
        Object obj;
        CPubKey vchPubKey;
        wallet.GetPubKey(keyID, vchPubKey);
        obj.push_back(Pair("isscript", false));
        obj.push_back(Pair("pubkey", HexStr(vchPubKey.Raw())));
        obj.push_back(Pair("iscompressed", vchPubKey.IsCompressed()));
        return obj;
    }

    Object operator()(const CScriptID& scriptID) const {
        Object obj;
        obj.push_back(Pair("isscript", true));
        CScript subscript;
        wallet.GetCScript(scriptID, subscript);
        std::vector<CDestination> addresses;
        txnouttype whichType = TXOUT_NONSTANDARD;
        int nRequired = 0;
        ExtractDestinations(subscript, whichType, addresses, nRequired);
        obj.push_back(Pair("script", GetTxnOutputType(whichType)));
        obj.push_back(Pair("hex", HexStr(subscript.begin(), subscript.end())));
        Array a;
        for (const CDestination& addr : addresses) a.push_back(CCaldrixAddress(addr).ToString());
        obj.push_back(Pair("addresses", a));
        if (whichType == TXOUT_MULTISIG) obj.push_back(Pair("sigsrequired", nRequired));
        return obj;
    }

private:
    const CWallet& wallet;
};

// Appends "ismine", the visitor's keys when mine (after the extra keys the caller gives)
// and "account" when the address book has the destination.
static void DescribeOwn(const CWallet& wallet, const CDestination& dest, Object& ret, const Object& extra = Object()) {
    const bool fMine = IsMine(wallet, dest);
    ret.push_back(Pair("ismine", fMine));
    for (const Pair& p : extra) ret.push_back(p);
    if (fMine) {
        const Object detail = std::visit(DescribeAddressVisitor(wallet), (const CDestination::variant_type&)dest);
        ret.insert(ret.end(), detail.begin(), detail.end());
    }
    const auto it = wallet.mapAddressBook.find(dest);
    if (it != wallet.mapAddressBook.end()) ret.push_back(Pair("account", it->second));
}

Value validateaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("validateaddress <mosVantreladdress>\nReturn information about <mosVantreladdress>.");
    const CWallet& wallet = RequireWallet();
    const CCaldrixAddress address(params[0].get_str());
    const bool fValid = address.IsValid();

    Object ret;
    ret.push_back(Pair("isvalid", fValid));
    if (!fValid) return ret;
    const CDestination dest = address.Get();
    ret.push_back(Pair("address", CCaldrixAddress(dest).ToString()));
    DescribeOwn(wallet, dest, ret);
    return ret;
}

Value validatepubkey(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("validatepubkey <mosVantrelpubkey>\nReturn information about <mosVantrelpubkey>.");
    const CWallet& wallet = RequireWallet();
    const CPubKey pubKey(ParseHex(params[0].get_str()));
    const bool fValid = pubKey.IsValid();

    Object ret;
    ret.push_back(Pair("isvalid", fValid));
    if (!fValid) return ret;
    const CKeyID keyID = pubKey.GetID();
    ret.push_back(Pair("address", CCaldrixAddress(keyID).ToString()));
    Object extra;
    extra.push_back(Pair("iscompressed", pubKey.IsCompressed()));
    DescribeOwn(wallet, keyID, ret, extra);
    return ret;
}

// The public key a key text of addmultisigaddress names: an address of the wallet's own
// key, or hex bytes of a key.
// A key the script can be redeemed with: the key decoder also takes the hybrid form (first
// byte 6 or 7), but every signature check refuses a key in it, so coins paid to a script
// holding one could never be spent.
static bool UsableInMultisig(const CPubKey& vchPubKey) {
    return vchPubKey.IsValid() && IsCanonicalPubKey(vchPubKey.Raw());
}

static CKey MultisigKey(const CWallet& wallet, const std::string& ks) {
    CKey key;
    CCaldrixAddress address(ks);
    if (address.IsValid()) {
        const CDestination dest = address.Get();
        const CKeyID* pKeyID = std::get_if<CKeyID>(&dest);
        if (pKeyID == nullptr) throw std::runtime_error(strprintf("%s does not refer to a key", ks.c_str()));
        CPubKey vchPubKey;
        if (!wallet.GetPubKey(*pKeyID, vchPubKey))
            throw std::runtime_error(strprintf("no full public key for address %s", ks.c_str()));
        if (!UsableInMultisig(vchPubKey) || !key.SetPubKey(vchPubKey)) throw std::runtime_error(" Invalid public key: " + ks);
    } else if (IsHex(ks)) {
        const CPubKey vchPubKey(ParseHex(ks));
        if (!UsableInMultisig(vchPubKey) || !key.SetPubKey(vchPubKey)) throw std::runtime_error(" Invalid public key: " + ks);
    } else {
        throw std::runtime_error(" Invalid public key: " + ks);
    }
    return key;
}

// Stores the script, labels its address and returns the address.
static std::string AddScriptAddress(CWallet& wallet, const CScript& script, const std::string& strAccount) {
    const CScriptID innerID(Hash160(script.begin(), script.end()));
    if (!wallet.AddCScript(script)) throw std::runtime_error("AddCScript() failed");
    wallet.SetAddressBookName(innerID, strAccount);
    return CCaldrixAddress(innerID).ToString();
}

Value addmultisigaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 2 || params.size() > 3)
        throw std::runtime_error("addmultisigaddress <nrequired> <'[\"key\",\"key\"]'> [account]\n"
                                 "Add a nrequired-to-sign multisignature address to the wallet\"\n"
                                 "each key is a mosVantrel address or hex-encoded public key\n"
                                 "If [account] is specified, assign address to [account].");
    CWallet& wallet = RequireWallet();
    const int nRequired = params[0].get_int();
    const Array& keys = params[1].get_array();
    const std::string strAccount = params.size() > 2 ? AccountFromValue(params[2]) : std::string();

    if (nRequired < 1) throw std::runtime_error("a multisignature address must require at least one key to redeem");
    if ((int64_t)keys.size() < nRequired)
        throw std::runtime_error(strprintf("not enough keys supplied (got %zu keys, but need at least %d to redeem)",
                                           keys.size(), nRequired));
    // Beyond 16 the counts have no small-number opcode: refuse before building anything.
    if (keys.size() > (size_t)MAX_MULTISIG_KEYS)
        throw std::runtime_error(strprintf("too many keys supplied (got %zu keys, at most %d are allowed)", keys.size(),
                                           MAX_MULTISIG_KEYS));

    std::vector<CKey> pubkeys;
    for (const Value& v : keys) pubkeys.push_back(MultisigKey(wallet, v.get_str()));

    CScript inner;
    inner.SetMultisig(nRequired, pubkeys);
    return AddScriptAddress(wallet, inner, strAccount);
}

Value addredeemscript(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("addredeemscript <redeemScript> [account]\n"
                                 "Add a P2SH address with a specified redeemScript to the wallet.\n"
                                 "If [account] is specified, assign address to [account].");
    CWallet& wallet = RequireWallet();
    const std::string strAccount = params.size() > 1 ? AccountFromValue(params[1]) : std::string();
    const std::vector<unsigned char> innerData = ParseHexV(params[0], "redeemScript");
    return AddScriptAddress(wallet, CScript(innerData.begin(), innerData.end()), strAccount);
}

Value makekeypair(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("makekeypair [prefix]\n"
                                 "Make a public/private key pair.\n"
                                 "[prefix] is optional preferred prefix for the public key.\n");
    if (params.size() > 0) params[0].get_str();  // must be a string; not used

    CKey key;
    key.MakeNewKey(false);
    const CPrivKey vchPrivKey = key.GetPrivKey();
    Object result;
    result.push_back(Pair("PrivateKey", HexStr(vchPrivKey.begin(), vchPrivKey.end())));
    result.push_back(Pair("PublicKey", HexStr(key.GetPubKey().Raw())));
    return result;
}
