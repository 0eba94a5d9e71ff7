#include "rpc/account_cmds.h"

#include <stdexcept>

#include <boost/signals2/connection.hpp>

#include "crypto/key.h"
#include "crypto/script.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

// The key ids that some wallet transaction pays through the standard pay-to-key-hash
// script, so that the current-address check costs a look-up instead of a walk over every
// output of the wallet. Filled once from mapWallet, then kept by the wallet's transaction
// signal (outputs of a transaction never change). Removals raise no signal, so the count
// of transactions seen is compared with mapWallet's size: any difference means a change
// the index missed, and it is rebuilt.
// Guarded by the wallet's cs_wallet: the signal is raised with it held, and the commands
// run under it.
class KeyHashPayments {
public:
    bool IsPaid(CWallet& wallet, const CKeyID& keyID) {
        if (pwalletBound != &wallet || !connection.connected()) Bind(wallet);
        if (fStale || wallet.mapWallet.size() != nSeen) Rebuild(wallet);
        return setPaid.count(keyID) != 0;
    }

private:
    void Bind(CWallet& wallet) {
        connection = wallet.NotifyTransactionChanged.connect(
            [this](CWallet* pwallet, const uint256& hashTx, ChangeType status) { Changed(pwallet, hashTx, status); });
        pwalletBound = &wallet;
        fStale = true;
    }
    void Changed(CWallet* pwallet, const uint256& hashTx, ChangeType status) {
        if (fStale) return;
        if (status == CT_DELETED) {
            fStale = true;
            return;
        }
        const auto it = pwallet->mapWallet.find(hashTx);
        if (it == pwallet->mapWallet.end()) return;
        if (status == CT_NEW) nSeen++;
        Add(it->second);
    }
    void Rebuild(CWallet& wallet) {
        setPaid.clear();
        for (const auto& item : wallet.mapWallet) Add(item.second);
        nSeen = wallet.mapWallet.size();
        fStale = false;
    }
    void Add(const CTransaction& tx) {
        for (const CTxOut& txout : tx.vout) {
            const CScript& s = txout.scriptPubKey;
            // Exactly OP_DUP OP_HASH160 <20 bytes> OP_EQUALVERIFY OP_CHECKSIG: the one form
            // that counts as paying the account's key.
            if (s.size() == 25 && s[0] == OP_DUP && s[1] == OP_HASH160 && s[2] == 20 && s[23] == OP_EQUALVERIFY &&
                s[24] == OP_CHECKSIG)
                setPaid.insert(CKeyID(uint160(std::vector<unsigned char>(s.begin() + 3, s.begin() + 23))));
        }
    }

    CWallet* pwalletBound = nullptr;
    bool fStale = true;
    size_t nSeen = 0;  // transactions the index holds the outputs of
    std::set<CKeyID> setPaid;
    boost::signals2::scoped_connection connection;
};

KeyHashPayments keyHashPayments;  // cs_wallet of the bound wallet

bool IsUsablePubKey(const CPubKey& key) { return key.size() == 33 || key.size() == 65; }

CPubKey NewKeyFromPool(CWallet& wallet) {
    CPubKey newKey;
    if (!wallet.GetKeyFromPool(newKey, false))
        throw JSONRPCError(RPC_WALLET_KEYPOOL_RAN_OUT, "Error: Keypool ran out, please call keypoolrefill first");
    return newKey;
}

CCaldrixAddress AddressFromValue(const Value& value) {
    CCaldrixAddress address(value.get_str());
    if (!address.IsValid()) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid mosVantrel address");
    return address;
}

// A label the wallet file did not take would be gone at the next start (the disk may be
// full): the call fails rather than report it set.
void StoreAddressBookName(CWallet& wallet, const CDestination& dest, const std::string& strAccount) {
    if (!wallet.SetAddressBookName(dest, strAccount)) throw JSONRPCError(RPC_DATABASE_ERROR, "database error");
}

// getnewpubkey and getnewaddress: a labelled key taken from the pool for good.
CPubKey NewLabelledKey(const Array& params) {
    CWallet& wallet = RequireWallet();
    const std::string strAccount = params.size() > 0 ? AccountFromValue(params[0]) : std::string();
    if (!wallet.IsLocked()) wallet.TopUpKeyPool();
    const CPubKey newKey = NewKeyFromPool(wallet);
    StoreAddressBookName(wallet, newKey.GetID(), strAccount);
    return newKey;
}

}  // namespace

CCaldrixAddress GetAccountAddress(const std::string& strAccount, bool bForceNew) {
    CWallet& wallet = RequireWallet();
    CWalletDB walletdb(wallet.strFileName);
    CAccount account;
    walletdb.ReadAccount(strAccount, account);

    // The record may name a key the wallet does not hold (a file merged from another
    // wallet's, its key record lost): its address, handed out, is paid where nobody here can
    // spend. Such a key gives way to a new one as a used one does.
    const bool fUsable = IsUsablePubKey(account.vchAccountPubKey) && wallet.HaveKey(account.vchAccountPubKey.GetID());
    bool bKeyUsed = false;
    if (fUsable) bKeyUsed = keyHashPayments.IsPaid(wallet, account.vchAccountPubKey.GetID());

    if (!fUsable || bForceNew || bKeyUsed) {
        account.vchAccountPubKey = NewKeyFromPool(wallet);
        StoreAddressBookName(wallet, account.vchAccountPubKey.GetID(), strAccount);
        if (!walletdb.WriteAccount(strAccount, account)) throw JSONRPCError(RPC_DATABASE_ERROR, "database error");
    }
    return CCaldrixAddress(CDestination(account.vchAccountPubKey.GetID()));
}

void GetAccountAddresses(const std::string& strAccount, std::set<CDestination>& setAddress) {
    for (const auto& [dest, strName] : RequireWallet().mapAddressBook)
        if (strName == strAccount) setAddress.insert(dest);
}

Value getnewpubkey(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("getnewpubkey [account]\nReturns new public key for coinbase generation.");
    const CPubKey newKey = NewLabelledKey(params);
    return HexStr(newKey.begin(), newKey.end());
}

Value getnewaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error(
            "getnewaddress [account]\nReturns a new mosVantrel address for receiving payments.  If [account] is "
            "specified, it is added to the address book so payments received with the address will be credited to "
            "[account].");
    return CCaldrixAddress(CDestination(NewLabelledKey(params).GetID())).ToString();
}

Value getaccountaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error(
            "getaccountaddress <account>\nReturns the current mosVantrel address for receiving payments to this account.");
    return GetAccountAddress(AccountFromValue(params[0])).ToString();
}

Value setaccount(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("setaccount <mosVantreladdress> <account>\nSets the account associated with the given address.");
    CWallet& wallet = RequireWallet();
    const CCaldrixAddress address = AddressFromValue(params[0]);
    const std::string strAccount = params.size() > 1 ? AccountFromValue(params[1]) : std::string();

    // An address that is its old account's current one: that account gets a fresh one.
    const auto it = wallet.mapAddressBook.find(address.Get());
    if (it != wallet.mapAddressBook.end()) {
        const std::string strOldAccount = it->second;
        if (address == GetAccountAddress(strOldAccount)) GetAccountAddress(strOldAccount, true);
    }
    StoreAddressBookName(wallet, address.Get(), strAccount);
    return Value();
}

Value getaccount(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("getaccount <mosVantreladdress>\nReturns the account associated with the given address.");
    CWallet& wallet = RequireWallet();
    const CCaldrixAddress address = AddressFromValue(params[0]);
    const auto it = wallet.mapAddressBook.find(address.Get());
    return it != wallet.mapAddressBook.end() && !it->second.empty() ? it->second : std::string();
}

Value getaddressesbyaccount(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("getaddressesbyaccount <account>\nReturns the list of addresses for the given account.");
    const std::string strAccount = AccountFromValue(params[0]);
    Array ret;
    for (const auto& [dest, strName] : RequireWallet().mapAddressBook)
        if (strName == strAccount) ret.push_back(CCaldrixAddress(dest).ToString());
    return ret;
}
