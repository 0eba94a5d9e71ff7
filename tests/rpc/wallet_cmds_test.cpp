/*
 * Runs wallet RPC commands by name, through Call for replies and ErrorOf for the code and message
 * of a refusal, with 0 and an empty message for success. The fixture's wallet owns the coinbases
 * of a 12-block chain, of which the first three are mature. Payments reach the wallet either by
 * way of the memory pool, as unconfirmed, or through AddPlacedPayment, with a block position
 * written in by hand. Settings in mapArgs, the wallet, its file and the pool keep their state
 * between commands, so the steps of a test depend on their order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txinputs.h"
#include "crypto/base58.h"
#include "crypto/interpreter.h"
#include "node/init.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/version.h"
#include "wallet/wallet.h"
#include "wallet_rpc_fixture.h"

using namespace wallet_rpc_test;

namespace {

const char* const kDeprecated =
    "Accounting API is deprecated and will be removed in future.\n"
    "It can easily result in negative or odd balances if misused or misunderstood, which has happened in the field.\n"
    "If you still want to enable it, add to your config file enableaccounts=1\n";
const char* const kStakingOn = "If you want to use accounting API, staking must be disabled, add to your config file staking=0\n";

}  // namespace

TEST_F(WalletCommandsTest, GetInfoMembersInOrder) {
    const std::vector<std::string> keys{"version", "protocolversion", "walletversion", "balance", "newmint", "stake",
                                        "blocks", "timeoffset", "moneysupply", "connections", "proxy", "ip",
                                        "difficulty", "testnet", "keypoololdest", "keypoolsize", "paytxfee",
                                        "mininput", "errors"};
    Object info = Call("getinfo").get_obj();
    EXPECT_EQ(Names(info), keys);
    EXPECT_EQ(find_value(info, "balance"), ValueFromAmount(wallet->GetBalance()));
    EXPECT_EQ(find_value(info, "blocks").get_int(), 12);
    EXPECT_EQ(find_value(info, "proxy").get_str(), "");
    EXPECT_EQ(find_value(info, "testnet").get_bool(), true);
    EXPECT_EQ(Names(find_value(info, "difficulty").get_obj()), (std::vector<std::string>{"proof-of-work", "proof-of-stake"}));
    // The pool was topped up by reading its oldest key, before it was counted.
    EXPECT_GT(find_value(info, "keypoolsize").get_int(), 0);

    EncryptAndLock();
    info = Call("getinfo").get_obj();
    std::vector<std::string> encrypted = keys;
    // An encrypted wallet adds one member just before the last, between mininput and errors.
    encrypted.insert(encrypted.end() - 1, "unlocked_until");
    EXPECT_EQ(Names(info), encrypted);
    EXPECT_EQ(find_value(info, "unlocked_until").get_int(), 0);
    EXPECT_EQ(ErrorOf("getinfo", {1}), std::make_pair(-1, std::string("getinfo\nReturns an object containing various state info.")));
}

TEST_F(WalletCommandsTest, UnlockChecksInTheirOrder) {
    // An unencrypted wallet has nothing to unlock and passes. The staking-only flag set next
    // refuses by itself, without any encryption.
    EXPECT_NO_THROW(EnsureWalletIsUnlocked());
    fWalletUnlockStakingOnly = true;
    try {
        EnsureWalletIsUnlocked();
        // Reached when nothing was thrown; without it, a check that let the call pass would go
        // unnoticed.
        FAIL();
    } catch (const Object& err) {
        EXPECT_EQ(write_string(Value(err)), R"({"code":-13,"message":"Error: Wallet is unlocked for staking only."})");
    }
    EncryptAndLock();
    EXPECT_EQ(HelpRequiringPassphrase(), "\nrequires wallet passphrase to be set with walletpassphrase first");
    try {
        EnsureWalletIsUnlocked();  // locked beats staking-only
        FAIL();
    } catch (const Object& err) {
        EXPECT_EQ(write_string(Value(err)),
                  R"({"code":-13,"message":"Error: Please enter the wallet passphrase with walletpassphrase first."})");
    }
}

// Two gates in order: enableaccounts must be 1, then staking must be off. Staking that is not
// configured counts as on, so enableaccounts=1 alone gets the staking message, while 0 for both
// gets the deprecation message.
TEST_F(WalletCommandsTest, AccountsGateMatrix) {
    const struct { const char* enable; const char* staking; std::string message; } cases[] = {
        {nullptr, nullptr, kDeprecated}, {nullptr, "0", kDeprecated}, {"0", "0", kDeprecated},
        {"1", nullptr, kStakingOn},      {"1", "1", kStakingOn},      {"1", "0", ""},
    };
    for (const auto& c : cases) {
        // The previous case's settings would otherwise remain, and an absent setting is a case of
        // its own, distinct from 0.
        mapArgs.erase("-enableaccounts");
        mapArgs.erase("-staking");
        if (c.enable) mapArgs["-enableaccounts"] = c.enable;
        if (c.staking) mapArgs["-staking"] = c.staking;
        for (const auto& [method, params] : std::vector<std::pair<std::string, Array>>{
                 {"getbalance", {""}}, {"getreceivedbyaccount", {"a"}}, {"move", {"a", "b", 1}}}) {
            const auto err = ErrorOf(method, params);
            // An empty message in the table stands for success, which ErrorOf reports as 0 and no
            // text.
            const std::pair<int, std::string> expected(c.message.empty() ? 0 : -1, c.message);
            EXPECT_EQ(err, expected) << method << " " << (c.enable ? c.enable : "-");
        }
        // Every account at once is not gated.
        EXPECT_EQ(ErrorOf("getbalance", {"*"}).first, 0);
    }
}

TEST_F(WalletCommandsTest, AddressesAndAccounts) {
    const std::string a1 = NewAddress("alpha");
    EXPECT_EQ(Call("getaccount", {a1}).get_str(), "alpha");
    const std::string plain = Call("getnewaddress").get_str();
    EXPECT_EQ(Call("getaccount", {plain}).get_str(), "");
    EXPECT_EQ(Call("getnewpubkey", {"alpha"}).get_str().size(), 130u) << "pool keys are uncompressed";

    // The current address stays until it is paid, then the account gets a new one.
    const std::string current = Call("getaccountaddress", {"beta"}).get_str();
    EXPECT_EQ(Call("getaccountaddress", {"beta"}).get_str(), current);
    CTransaction pay;
    pay.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(91)), 0)));
    pay.vout.push_back(CTxOut(700, GetScriptForDestination(CCaldrixAddress(current).Get())));
    {
        LOCK(cs_main);
        // Inserted directly, since the input names a made-up transaction that no acceptance check
        // could find. The wallet cares about the payment because of its output.
        mempool.addUnchecked(pay.GetHash(), pay);
    }
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(pay, nullptr, true));
    const std::string renewed = Call("getaccountaddress", {"beta"}).get_str();
    EXPECT_NE(renewed, current);
    EXPECT_EQ(Call("getaccount", {current}).get_str(), "beta") << "the old address keeps its label";

    // Moving an account's current address: the old account gets a fresh current address.
    Call("setaccount", {renewed, "gamma"});
    EXPECT_EQ(Call("getaccount", {renewed}).get_str(), "gamma");
    // gamma now holds the address that was current for beta, so beta must have been given another;
    // sharing it would mix the payments of two accounts.
    const std::string betaNow = Call("getaccountaddress", {"beta"}).get_str();
    EXPECT_NE(betaNow, renewed);
    // With one parameter the address goes to the default account; a foreign one is labelled too.
    Call("setaccount", {a1});
    EXPECT_EQ(Call("getaccount", {a1}).get_str(), "");
    const std::string foreign = CCaldrixAddress(CDestination(CKeyID(uint160(uint64_t(5))))).ToString();
    Call("setaccount", {foreign, "gamma"});

    auto addresses = [](const std::string& account) {
        std::set<std::string> s;
        // The reply is kept in a local because get_array refers into it: written in the loop
        // header, a temporary reply would be destroyed before the first pass.
        const Value list = Call("getaddressesbyaccount", {account});
        for (const Value& v : list.get_array()) s.insert(v.get_str());
        return s;
    };
    EXPECT_EQ(addresses("gamma"), (std::set<std::string>{renewed, foreign}));
    EXPECT_EQ(addresses("beta"), (std::set<std::string>{current, betaNow}));
    // The default account may hold further addresses, so membership is tested and not the exact
    // set.
    EXPECT_TRUE(addresses("").count(plain) && addresses("").count(a1));
    EXPECT_EQ(addresses("nobody"), std::set<std::string>());

    // The name * stands for all accounts and cannot be given to one: code -11. Malformed addresses
    // give -5, and a parameter of the wrong type gives -1.
    const struct { const char* method; Array params; int code; std::string message; } errors[] = {
        {"getaddressesbyaccount", {"*"}, -11, "Invalid account name"},
        {"getnewaddress", {"*"}, -11, "Invalid account name"},
        {"getaccount", {"nonsense"}, -5, "Invalid mosVantrel address"},
        {"setaccount", {CCaldrixAddress(CDestination(CKeyID(uint160(uint64_t(5))))).ToString() + "x"}, -5,
         "Invalid mosVantrel address"},
        {"getnewaddress", {5}, -1, "value is type int, expected str"},
    };
    for (const auto& e : errors) EXPECT_EQ(ErrorOf(e.method, e.params), std::make_pair(e.code, e.message)) << e.method;
    // An address of the main network is no address here.
    std::vector<unsigned char> vchMain{CCaldrixAddress::PUBKEY_ADDRESS};
    // One version byte and twenty bytes of 7 make 21, the length of a key-hash address. The
    // encoding adds a correct checksum, so the version byte alone gets it refused.
    vchMain.resize(21, 7);
    EXPECT_EQ(ErrorOf("getaccount", {EncodeBase58Check(vchMain)}), std::make_pair(-5, std::string("Invalid mosVantrel address")));
}

// An account record names a public key without proving that the wallet holds the private one.
// Handing out its address would direct payments to a key the wallet cannot sign for.
TEST_F(WalletCommandsTest, AnAccountKeyTheWalletDoesNotHoldGivesWayToANewOne) {
    // The "acc" record of another wallet's file, or one whose key record was lost.
    CKey stranger;
    stranger.MakeNewKey(true);
    CAccount account;
    account.vchAccountPubKey = stranger.GetPubKey();
    // Written straight to the wallet's file, because the commands would pick a key of the wallet's
    // own.
    ASSERT_TRUE(CWalletDB(wallet->strFileName).WriteAccount("epsilon", account));
    const std::string current = Call("getaccountaddress", {"epsilon"}).get_str();
    EXPECT_NE(current, CCaldrixAddress(CDestination(stranger.GetPubKey().GetID())).ToString());
    const Object valid = Call("validateaddress", {current}).get_obj();
    EXPECT_TRUE(find_value(valid, "ismine").get_bool()) << "an address of the wallet's own";
    EXPECT_EQ(Call("getaccountaddress", {"epsilon"}).get_str(), current) << "and it stays until paid";
}

TEST_F(WalletCommandsTest, CurrentAddressFollowsPaymentsAddedAndRemoved) {
    // The paid-key check keeps up with transactions added after it first looked, and with
    // transactions removed without a signal: the answers are those of a fresh scan.
    const std::string current = Call("getaccountaddress", {"delta"}).get_str();
    CTransaction pay;
    pay.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(93)), 0)));
    pay.vout.push_back(CTxOut(800, GetScriptForDestination(CCaldrixAddress(current).Get())));
    {
        LOCK(cs_main);
        mempool.addUnchecked(pay.GetHash(), pay);
    }
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(pay, nullptr, true));
    // Added and erased between two queries: the wallet's transactions are again those of the first
    // query, and so must be the answer. The memory pool still holds the payment.
    ASSERT_TRUE(wallet->EraseFromWallet(pay.GetHash()));
    EXPECT_EQ(Call("getaccountaddress", {"delta"}).get_str(), current) << "the payment is gone: still unused";
    // Paid in another script form (to the key itself): not counted as used.
    const CKeyID keyID = std::get<CKeyID>(CCaldrixAddress(current).Get());
    // The address yields just the key's hash, while the output below needs the key itself.
    CPubKey pubkey;
    ASSERT_TRUE(wallet->GetPubKey(keyID, pubkey));
    CTransaction payKey = pay;
    payKey.vout[0].scriptPubKey = CScript() << pubkey << OP_CHECKSIG;
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(payKey, nullptr, true));
    EXPECT_EQ(Call("getaccountaddress", {"delta"}).get_str(), current);
    // The same transaction that was erased above, so nothing remembered about it may hide its
    // return.
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(pay, nullptr, true));
    EXPECT_NE(Call("getaccountaddress", {"delta"}).get_str(), current) << "paid through its key hash";
}

TEST_F(WalletCommandsTest, KeyPoolRunsOutWhenLocked) {
    EncryptAndLock();
    // A locked wallet spends what its pool holds, then refuses.
    const size_t nPool = wallet->setKeyPool.size();
    // nPool was read before the loop because getnewaddress takes a key out of the set; testing
    // against size() while it shrinks would end the loop half way.
    for (size_t i = 0; i < nPool; i++) EXPECT_EQ(ErrorOf("getnewaddress", {}).first, 0);
    EXPECT_EQ(ErrorOf("getnewaddress", {}),
              std::make_pair(-12, std::string("Error: Keypool ran out, please call keypoolrefill first")));
    // A new account has no current address yet, so the request needs a pool key and meets the same
    // refusal.
    EXPECT_EQ(ErrorOf("getaccountaddress", {"new account"}).first, -12);
}

TEST_F(WalletCommandsTest, TheShutdownWaitsForTheTopUpAnUnlockStarted) {
    EncryptAndLock();
    const size_t nPool = wallet->setKeyPool.size();
    // With the pool emptied, the top-up has to make the full number of keys, which gives the wait
    // something to wait for.
    for (size_t i = 0; i < nPool; i++) ASSERT_EQ(ErrorOf("getnewaddress", {}).first, 0);
    // Set before the unlock, which starts the top-up. A target of 200 ends in 201 keys, one more
    // than the setting.
    mapArgs["-keypool"] = "200";
    Call("walletpassphrase", {"pw", 3600});
    // The wallet object may go once this returns: the top-up's thread has left it.
    WaitForKeyPoolTopUps();
    {
        LOCK(wallet->cs_wallet);
        EXPECT_EQ(wallet->setKeyPool.size(), 201u) << "the wait returned before the top-up ended";
    }
    // Ends the unlock at once; it was asked for 3600 seconds.
    Call("walletlock");
}

TEST_F(WalletCommandsTest, BalancesReceivedAmountsAndMove) {
    EnableAccounts();
    EXPECT_EQ(Call("getbalance"), ValueFromAmount(wallet->GetBalance()));
    EXPECT_EQ(Call("getbalance", {"*"}), ValueFromAmount(Reward(1) + Reward(2) + Reward(3)))
        << "received less sent over trusted transactions: mature coinbases only";

    // An incoming payment to an account's address, waiting in the pool.
    const std::string addr = NewAddress("shop");
    CTransaction pay;
    pay.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(92)), 0)));
    pay.vout.push_back(CTxOut(250000000, GetScriptForDestination(CCaldrixAddress(addr).Get())));
    {
        LOCK(cs_main);
        mempool.addUnchecked(pay.GetHash(), pay);
    }
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(pay, nullptr, true));
    // The payment has 0 confirmations: it counts when the minimum is 0 and not under the default.
    // 250000000 units are 2.50000000 coins.
    EXPECT_EQ(write_string(Call("getreceivedbyaddress", {addr, 0})), "2.50000000");
    EXPECT_EQ(write_string(Call("getreceivedbyaddress", {addr})), "0.00000000");
    EXPECT_EQ(write_string(Call("getreceivedbyaccount", {"shop", 0})), "2.50000000");
    EXPECT_EQ(write_string(Call("getreceivedbyaccount", {"shop"})), "0.00000000");
    EXPECT_EQ(write_string(Call("getbalance", {"shop", 0})), "2.50000000");
    // A valid address the wallet does not own: 0, however it is paid.
    EXPECT_EQ(write_string(Call("getreceivedbyaddress", {CCaldrixAddress(CDestination(CKeyID(uint160(uint64_t(9))))).ToString()})),
              "0.00000000");

    // move has no balance test: the account goes negative.
    EXPECT_EQ(Call("move", {"shop", "savings", 5, 1, "rent"}), Value(true));
    // 2.5 received less 5 moved out. The minimum of 1 passed to move does not stop it, though the
    // 2.5 have no confirmation yet.
    EXPECT_EQ(write_string(Call("getbalance", {"shop", 0})), "-2.50000000");
    EXPECT_EQ(write_string(Call("getbalance", {"savings", 0})), "5.00000000");
    // Source and destination are the same, so the debit of 1 and the credit of 1 cancel out.
    EXPECT_EQ(Call("move", {"same", "same", 1}), Value(true));
    EXPECT_EQ(write_string(Call("getbalance", {"same"})), "0.00000000");
    EXPECT_EQ(ErrorOf("move", {"a", "b", 0}), std::make_pair(-3, std::string("Invalid amount")));
    EXPECT_EQ(ErrorOf("move", {"a", "*", 1}), std::make_pair(-11, std::string("Invalid account name")));
    EXPECT_EQ(ErrorOf("move", {"a", "b", 1, "1"}), std::make_pair(-1, std::string("value is type str, expected int")));
}

TEST_F(WalletCommandsTest, ListUnspentFiltersByDepthAndAddress) {
    const Array all = Call("listunspent").get_array();
    ASSERT_EQ(all.size(), 3u) << "the three mature coinbases";
    // There is no account member here, as this address has no label; the labelled one below does
    // get it.
    EXPECT_EQ(Names(all[0].get_obj()),
              (std::vector<std::string>{"txid", "vout", "address", "scriptPubKey", "amount", "confirmations"}));
    EXPECT_EQ(Call("listunspent", {5, 4}), Value(Array())) << "maxconf below minconf";
    // An empty address list means no filter, and not a filter that matches nothing.
    EXPECT_EQ(Call("listunspent", {0, 9999999, Array()}).get_array().size(), 3u);

    const std::string addrKey1 = KeyAddress(chain->Mined().Key(1));
    Call("setaccount", {addrKey1, "miner"});
    const Array one = Call("listunspent", {1, 9999999, Array{addrKey1}}).get_array();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(find_value(one[0].get_obj(), "address").get_str(), addrKey1);
    EXPECT_EQ(find_value(one[0].get_obj(), "account").get_str(), "miner");
    EXPECT_EQ(find_value(one[0].get_obj(), "confirmations").get_int(), 12);

    // Wrong types among the parameters themselves give -3, while a wrong type inside the address
    // list surfaces as -1 when the element is read as a string. An address given twice is an error
    // and is not merged.
    const struct { Array params; int code; std::string message; } errors[] = {
        {{"1"}, -3, "Expected type int, got str"},
        {{1, 2, "x"}, -3, "Expected type array, got str"},
        {{1, 2, Array{"bogus"}}, -5, "Invalid mosVantrel address: bogus"},
        {{1, 2, Array{addrKey1, addrKey1}}, -8, "Invalid parameter, duplicated address: " + addrKey1},
        {{1, 2, Array{5}}, -1, "value is type int, expected str"},
    };
    for (const auto& e : errors) EXPECT_EQ(ErrorOf("listunspent", e.params), std::make_pair(e.code, e.message));
}

TEST_F(WalletCommandsTest, AddressGroupingsCarryBalancesAndLabels) {
    const Array groupings = Call("listaddressgroupings").get_array();
    ASSERT_FALSE(groupings.empty());
    // Entries are counted across groups, so the total does not depend on how the addresses are
    // grouped.
    size_t nEntries = 0;
    for (const Value& g : groupings)
        for (const Value& entry : g.get_array()) {
            EXPECT_EQ(entry.get_array().size(), 2u) << "no labels yet";
            nEntries++;
        }
    // Immature coinbases are listed as well: 12 entries against the three outputs that listunspent
    // shows.
    EXPECT_EQ(nEntries, 12u) << "one own address per coinbase";
}

namespace {

// A payment of the given outputs placed by hand in block nHeight of the installed chain.
void AddPlacedPayment(CWallet& wallet, const InstalledChain& chain, const std::vector<CTxOut>& vout, int nHeight,
                      uint64_t nSalt) {
    CTransaction tx;
    tx.nTime = chain.Index(nHeight)->nTime;
    // The salt sets the input's hash, so payments with equal outputs in one block still have
    // different transaction hashes.
    tx.vin.push_back(CTxIn(COutPoint(uint256(nSalt), 0)));
    tx.vout = vout;
    CWalletTx wtx(&wallet, tx);
    // The block gives the transaction its depth: placed at height 10 under a tip at 12, it has 12
    // - 10 + 1 = 3 confirmations.
    wtx.hashBlock = chain.Index(nHeight)->GetBlockHash();
    wtx.nIndex = 1;
    wtx.fMerkleVerified = true;  // placed by hand, without a branch
    LOCK2(cs_main, wallet.cs_wallet);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on.
    ASSERT_TRUE(wallet.AddToWallet(wtx));
}

}  // namespace

TEST_F(WalletCommandsTest, EveryAccountsBalanceHonoursMinconfAndSendfromMaySpendAllOfAnAccount) {
    EnableAccounts();
    // Coinbases 1 to 3 are the mature ones, with 12, 11 and 10 confirmations.
    EXPECT_EQ(Call("getbalance", {"*", 1}), ValueFromAmount(Reward(1) + Reward(2) + Reward(3)));
    // A minimum of 11 drops coinbase 3, which has 10, and keeps coinbase 2, which has exactly 11.
    EXPECT_EQ(Call("getbalance", {"*", 11}), ValueFromAmount(Reward(1) + Reward(2)));
    EXPECT_EQ(Call("getbalance", {"*", 12}), ValueFromAmount(Reward(1)));

    // An account holding exactly what is sent from it.
    EXPECT_EQ(Call("move", {"", "shop", 5}), Value(true));
    CKey foreign;
    foreign.MakeNewKey(true);
    const std::string strForeign = CCaldrixAddress(CDestination(foreign.GetPubKey().GetID())).ToString();
    // The amount may equal the account's balance, here 5. The account is then used up, so a single
    // further unit is refused with -6.
    const Value txid = Call("sendfrom", {"shop", strForeign, 5});
    EXPECT_EQ(txid.type(), str_type);
    EXPECT_EQ(ErrorOf("sendfrom", {"shop", strForeign, 0.00000001}),
              std::make_pair(-6, std::string("Account has insufficient funds")));
}

TEST_F(WalletCommandsTest, TalliesCountOwnedAddressesWithTheirSmallestDepth) {
    const std::string strShop = NewAddress("shop");
    const std::string strEmpty = NewAddress("empty");
    CKey foreign;
    foreign.MakeNewKey(true);
    const CDestination destForeign = foreign.GetPubKey().GetID();
    {
        LOCK(wallet->cs_wallet);
        // An address-book entry without a key: known to the wallet by name, but not its own.
        wallet->SetAddressBookName(destForeign, "friend");
    }
    const CScript scriptShop = GetScriptForDestination(CCaldrixAddress(strShop).Get());
    // Two payments to the shop, three confirmations and one; the second also pays the friend.
    AddPlacedPayment(*wallet, *chain, {CTxOut(COIN, scriptShop)}, 10, 501);
    // The friend is paid inside a transaction that the wallet keeps, so those 4 coins are in its
    // records and still must not be tallied.
    AddPlacedPayment(*wallet, *chain, {CTxOut(2 * COIN, scriptShop), CTxOut(4 * COIN, GetScriptForDestination(destForeign))},
                     12, 502);

    std::map<std::string, std::pair<std::string, int>> seen;  // address -> (amount, confirmations)
    const Value list = Call("listreceivedbyaddress", {1, true});
    for (const Value& v : list.get_array()) {
        const Object& obj = v.get_obj();
        seen[find_value(obj, "address").get_str()] =
            std::make_pair(write_string(find_value(obj, "amount")), find_value(obj, "confirmations").get_int());
    }
    // 1 + 2 coins; the depths are 3 and 1, and the smaller one is reported.
    EXPECT_EQ(seen[strShop], std::make_pair(std::string("3.00000000"), 1));
    // An address absent from the reply would fail here too: operator[] would insert an empty
    // amount, which differs from 0.00000000.
    EXPECT_EQ(seen[strEmpty], std::make_pair(std::string("0.00000000"), 0));
    const std::string strForeign = CCaldrixAddress(destForeign).ToString();
    // Counted before the lookup below, since operator[] adds an entry that is not there.
    ASSERT_EQ(seen.count(strForeign), 1u) << "an address-book entry, listed with the empty ones";
    EXPECT_EQ(seen[strForeign], std::make_pair(std::string("0.00000000"), 0)) << "not the wallet's: not tallied";
}

TEST_F(WalletCommandsTest, SignrawtransactionWithoutAKeyListSignsWithTheWalletsKeys) {
    const CTransaction& cb = chain->Mined().Coinbase(1);
    CKey foreign;
    foreign.MakeNewKey(true);
    CTransaction tx;
    tx.nTime = cb.nTime;
    tx.vin.push_back(CTxIn(COutPoint(cb.GetHash(), 0)));
    tx.vout.push_back(CTxOut(cb.vout[0].nValue - CENT, GetScriptForDestination(foreign.GetPubKey().GetID())));
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << tx;
    const std::string strHex = HexStr(ss.begin(), ss.end());

    // Leaving the parameters out and passing null must mean the same: no key list was given, so
    // the wallet's keys sign.
    for (const Array& params : {Array{strHex}, Array{strHex, Value(), Value()}}) {
        const Value reply = Call("signrawtransaction", params);
        const Object& obj = reply.get_obj();
        EXPECT_EQ(find_value(obj, "complete"), Value(true)) << params.size();
        // The complete member is the command's own claim, so the returned transaction is decoded
        // and its signature verified against the coinbase.
        const std::vector<unsigned char> vch = ParseHex(find_value(obj, "hex").get_str());
        CDataStream ssSigned(vch, SERIAL_NETWORK, PROTOCOL_VERSION);
        CTransaction txSigned;
        ssSigned >> txSigned;
        EXPECT_TRUE(VerifySignature(cb, txSigned, 0, 0)) << params.size();
    }
    // An empty key list is a key list: nothing of the wallet's is used.
    const Value reply = Call("signrawtransaction", {strHex, Value(), Array()});
    EXPECT_EQ(find_value(reply.get_obj(), "complete"), Value(false));
}

namespace {

// Counts the memory pool's answers to FetchInputs, by transaction.
std::map<uint256, int> mapPoolLookups;
// The lookup that was in place, which CountedPoolLookup forwards to. It has to be set before that
// function is installed, or the first lookup would call a null pointer.
PoolTxLookup lookupCounted = nullptr;
bool CountedPoolLookup(const uint256& hash, CTransaction& txRet) {
    mapPoolLookups[hash]++;
    return lookupCounted(hash, txRet);
}

}  // namespace

TEST_F(WalletCommandsTest, SignrawtransactionFetchesEachPreviousTransactionOnceForAllItsInputs) {
    const CTransaction& cb = chain->Mined().Coinbase(1);
    CTransaction split;
    split.nTime = cb.nTime;
    split.vin.push_back(CTxIn(COutPoint(cb.GetHash(), 0)));
    for (int i = 0; i < 40; i++) split.vout.push_back(CTxOut(COIN, scriptMine));
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(split.GetHash(), split);
    }
    CKey foreign;
    foreign.MakeNewKey(true);
    CTransaction tx;
    tx.nTime = split.nTime;
    for (unsigned int n = 0; n < 30; n++) tx.vin.push_back(CTxIn(COutPoint(split.GetHash(), n)));
    // No transaction is known by this hash, so input 30 cannot be signed. It must not keep the 30
    // inputs before it from being signed.
    uint256 hashUnknown;
    hashUnknown.SetHex("0123");
    tx.vin.push_back(CTxIn(COutPoint(hashUnknown, 0)));
    tx.vout.push_back(CTxOut(29 * COIN, GetScriptForDestination(foreign.GetPubKey().GetID())));
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << tx;

    mapPoolLookups.clear();
    // Saved first, both for the wrapper to forward to and for putting back right after the one
    // call under test.
    lookupCounted = GetPoolTxLookup();
    SetPoolTxLookup(&CountedPoolLookup);
    const Value reply = Call("signrawtransaction", {HexStr(ss.begin(), ss.end())});
    SetPoolTxLookup(lookupCounted);
    EXPECT_EQ(mapPoolLookups[split.GetHash()], 1) << "the split is fetched once for its 30 inputs";
    EXPECT_EQ(find_value(reply.get_obj(), "complete"), Value(false)) << "the unknown input stays unsigned";
    const std::vector<unsigned char> vch = ParseHex(find_value(reply.get_obj(), "hex").get_str());
    CDataStream ssSigned(vch, SERIAL_NETWORK, PROTOCOL_VERSION);
    CTransaction txSigned;
    ssSigned >> txSigned;
    // Verified one by one, because complete is false for the whole transaction and says nothing
    // about these 30 inputs.
    for (unsigned int n = 0; n < 30; n++) EXPECT_TRUE(VerifySignature(split, txSigned, n, 0)) << n;
    EXPECT_TRUE(txSigned.vin[30].scriptSig.empty());
}

TEST_F(WalletCommandsTest, StakingNeedsASearchIntervalBesidesAWeight) {
    const int64_t nIntervalSaved = nLastCoinStakeSearchInterval;
    // 0 stands for a minter that is not searching. The weight stays above zero throughout, so the
    // interval alone decides the answer.
    nLastCoinStakeSearchInterval = 0;
    Value info = Call("getstakinginfo");
    ASSERT_GT(find_value(info.get_obj(), "Weight").get_int64(), 0) << "the mature coinbases weigh";
    EXPECT_EQ(find_value(info.get_obj(), "Staking"), Value(false)) << "an idle minter is not staking";
    EXPECT_EQ(find_value(info.get_obj(), "Expected Time"), Value(-1));
    nLastCoinStakeSearchInterval = 60;
    info = Call("getstakinginfo");
    EXPECT_EQ(find_value(info.get_obj(), "Staking"), Value(true));
    // The interval is a global and outlives this test, so its earlier value goes back.
    nLastCoinStakeSearchInterval = nIntervalSaved;
}

// move has no balance test, so moves can pile up past what 64 bits hold; a total that
// wrapped would read as a plausible balance of the wrong sign.
TEST_F(WalletCommandsTest, AccountTotalsNeverWrapPast64Bits) {
    EnableAccounts();
    // The largest amount, 263 times, is the most 64 bits hold; once more would wrap.
    for (int i = 0; i < 263; i++) ASSERT_EQ(Call("move", {"", "hoard", 350000000}), Value(true)) << i;
    // An amount of 350000000 coins is 3.5e16 units. 263 of them make 9.205e18, under the 64-bit
    // limit of about 9.223e18; a 264th would make 9.24e18.
    EXPECT_EQ(ErrorOf("move", {"", "hoard", 350000000}),
              std::make_pair(-8, std::string("Invalid amount: an account's moves would leave the range of amounts")));
    // The default account stands at -9.205e18 by now, so another such debit would fall below about
    // -9.223e18, even though the receiving account is empty.
    EXPECT_EQ(ErrorOf("move", {"", "fresh", 350000000}).first, -8) << "the debited side alone would pass the lower bound";
    // The refused moves left no trace: the account still holds 263 amounts.
    EXPECT_EQ(write_string(Call("getbalance", {"hoard", 0})), write_string(ValueFromAmount(263 * 35000000000000000LL)));
    // A move that brings the source's total nearer to zero stays within range, so a full account
    // is not stuck.
    EXPECT_EQ(Call("move", {"hoard", "spent", 1}), Value(true)) << "moving back is still possible";

    // Entries written by an older program may already hold such a total: the sums say so
    // instead of wrapping.
    CWalletDB walletdb(wallet->strFileName);
    for (int i = 0; i < 2; i++) {
        CAccountingEntry entry;
        entry.strAcctName = "stored";
        // Half the maximum plus one is 2^62. Two such entries make 2^63, one more than a signed
        // 64-bit integer holds, while either alone is in range.
        entry.nAcctDelta = INT64_MAX / 2 + 1;
        ASSERT_TRUE(walletdb.WriteAccountingEntry(entry));
    }
    const std::pair<int, std::string> outOfRange(-1, "CWalletDB::GetAccountCreditDebit() : value out of range");
    EXPECT_EQ(ErrorOf("getbalance", {"stored", 0}), outOfRange);
    // move has to sum the source's entries to judge the new total, so a stored sum out of range
    // stops it as well.
    EXPECT_EQ(ErrorOf("move", {"stored", "x", 1}), outOfRange);
    EXPECT_EQ(ErrorOf("listaccounts", {0}), std::make_pair(-1, std::string("listaccounts() : value out of range")));
}
