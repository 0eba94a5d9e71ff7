/*
 * Runs the wallet's sending, listing and account commands against a wallet that starts with twelve
 * mined coinbases, three of them mature. Call returns a command's result, ErrorOf the code and
 * message of its refusal, with code 0 where there is none. Within a test the steps build on each
 * other: payments change the listings that follow, and locking the wallet or setting -staking
 * comes last because it shuts off commands used before it. Incoming payments, a stake and a burn
 * are put into the wallet by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chain/mempool.h"
#include "crypto/base58.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/standard.h"
#include "wallet_rpc_fixture.h"

using namespace wallet_rpc_test;

namespace {

// Each call makes a fresh key that the wallet is not given, so a payment to it really leaves the
// wallet. Repeated calls give different addresses, which sendmany needs because it refuses
// duplicates.
std::string ForeignAddress() {
    CKey key;
    key.MakeNewKey(true);
    return KeyAddress(key);
}

std::vector<std::string> Categories(const Array& entries) {
    std::vector<std::string> v;
    for (const Value& e : entries) v.push_back(find_value(e.get_obj(), "category").get_str());
    return v;
}

}  // namespace

TEST_F(WalletCommandsTest, SendingAndItsRefusals) {
    const std::string foreign = ForeignAddress();
    const std::string txid = Call("sendtoaddress", {foreign, 1.5, "for the books", "Bob"}).get_str();
    ASSERT_TRUE(wallet->mapWallet.count(uint256(txid)));
    const CWalletTx& wtx = wallet->mapWallet.at(uint256(txid));
    EXPECT_EQ(wtx.mapTxInfo.at("comment"), "for the books");
    EXPECT_EQ(wtx.mapTxInfo.at("to"), "Bob");
    EXPECT_TRUE(mempool.exists(uint256(txid)));
    // An empty comment stores nothing; a null one with a comment-to stores only "to".
    const std::string txid2 = Call("sendtoaddress", {foreign, 0.25, Value(), "Carol"}).get_str();
    EXPECT_EQ(wallet->mapWallet.at(uint256(txid2)).mapTxInfo.count("comment"), 0u);
    EXPECT_EQ(wallet->mapWallet.at(uint256(txid2)).mapTxInfo.at("to"), "Carol");

    EnableAccounts();
    // Where two faults meet, the order of the checks decides: the zero amount is reported before
    // the repeated address after it is reached, and the repeated address before its amount "x" is
    // read. 0.0000000049 is above zero, so it escapes the -3, but it is 0.49 of the smallest unit,
    // rounds to 0 and is refused with -4 instead.
    const struct { const char* method; Array params; int code; std::string message; } cases[] = {
        {"sendtoaddress", {"nonsense", 1}, -5, "Invalid mosVantrel address"},
        {"sendtoaddress", {foreign, 0}, -3, "Invalid amount"},
        {"sendtoaddress", {foreign, 0.0000000049}, -4, "Invalid amount"},
        {"sendtoaddress", {foreign, 350000000}, -4, "Insufficient funds"},
        {"sendfrom", {"poor", foreign, 1}, -6, "Account has insufficient funds"},
        {"sendfrom", {"*", foreign, 1}, -11, "Invalid account name"},
        {"sendmany", {"", Object{{foreign, 0}, {foreign, 1}}}, -3, "Invalid amount"},
        {"sendmany", {"", Object{{foreign, 1}, {foreign, "x"}}}, -8, "Invalid parameter, duplicated address: " + foreign},
        {"sendmany", {"", Object{{"bogus", 1}}}, -5, "Invalid mosVantrel address: bogus"},
        {"sendmany", {"poor", Object{{foreign, 1}}, 0}, -6, "Account has insufficient funds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.method, c.params), std::make_pair(c.code, c.message)) << c.method << write_string(c.params);

    // Amounts of the whole money range to enough addresses that their sum passes 64 bits.
    Object overflowing;
    // Each amount is 3.5e16 units, so 300 of them make 1.05e19, above the signed 64-bit limit of
    // about 9.22e18. A wrapped sum would be negative and look covered by the balance.
    for (int i = 0; i < 300; i++) overflowing.push_back(Pair(ForeignAddress(), 350000000));
    EXPECT_EQ(ErrorOf("sendmany", {"", overflowing, 0}), std::make_pair(-6, std::string("Account has insufficient funds")));

    // The default account holds the mature coinbases at depth 0 and more.
    const std::string many = Call("sendmany", {"", Object{{foreign, 1}, {ForeignAddress(), 2}}, 0, "two"}).get_str();
    EXPECT_EQ(wallet->mapWallet.at(uint256(many)).mapTxInfo.at("comment"), "two");
    EXPECT_EQ(Call("sendfrom", {"", foreign, 0.5, 0}).get_str().size(), 64u);

    // Locked: sendtoaddress tests the lock itself, sendfrom and sendmany through the shared rule.
    EncryptAndLock();
    const std::string locked = "Error: Please enter the wallet passphrase with walletpassphrase first.";
    EXPECT_EQ(ErrorOf("sendtoaddress", {foreign, 1}), std::make_pair(-13, locked));
    EXPECT_EQ(ErrorOf("sendfrom", {"", foreign, 1}), std::make_pair(-13, locked));
    EXPECT_EQ(ErrorOf("sendmany", {"", Object{{foreign, 1}}}), std::make_pair(-13, locked));
    EXPECT_NE(tableRPC.help("sendtoaddress").find("requires wallet passphrase"), std::string::npos);
}

TEST_F(WalletCommandsTest, ListTransactionsSlicesNewestAndReturnsOldestFirst) {
    // Twelve coinbases, oldest first: 9 immature, 3 mature ("generate"), one entry each.
    const Array all = Call("listtransactions", {"*", 100}).get_array();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(find_value(all[0].get_obj(), "category").get_str(), "generate");
    EXPECT_EQ(find_value(all[11].get_obj(), "category").get_str(), "immature");
    EXPECT_EQ(find_value(all[11].get_obj(), "generated").get_bool(), true);
    EXPECT_EQ(find_value(all[11].get_obj(), "confirmations").get_int(), 1);

    // Every coinbase has its own id, so the ids show which entries came back and in what order.
    auto txids = [](const Array& a) {
        std::vector<std::string> v;
        for (const Value& e : a) v.push_back(find_value(e.get_obj(), "txid").get_str());
        return v;
    };
    const std::vector<std::string> allIds = txids(all);
    // The newest "from" entries are skipped and "count" entries before them taken, so a slice
    // starts at 12 - from - count, or at 0 when fewer are left. {3, 2} gives 12 - 2 - 3 = 7,
    // entries 7 to 9; {5, 10} finds just entries 0 and 1.
    const struct { int count, from; size_t first, n; } cases[] = {
        {10, 0, 2, 10}, {3, 0, 9, 3}, {3, 2, 7, 3}, {0, 0, 0, 0}, {5, 12, 0, 0}, {5, 10, 0, 2}, {100, 11, 0, 1},
    };
    for (const auto& c : cases) {
        const Array got = Call("listtransactions", {"*", c.count, c.from}).get_array();
        EXPECT_EQ(txids(got), std::vector<std::string>(allIds.begin() + c.first, allIds.begin() + c.first + c.n))
            << "count " << c.count << " from " << c.from;
    }
    EXPECT_EQ(Call("listtransactions", {"nobody"}), Value(Array()));
    EXPECT_EQ(ErrorOf("listtransactions", {"*", -1}), std::make_pair(-8, std::string("Negative count")));
    EXPECT_EQ(ErrorOf("listtransactions", {"*", 1, -1}), std::make_pair(-8, std::string("Negative from")));

    // A payment to an own labelled address: receive then send in the listing (the final
    // reversal), send then receive in gettransaction's details; amount 0 and the fee negated.
    const std::string own = NewAddress("self");
    const std::string txid = Call("sendtoaddress", {own, 2}).get_str();
    const Array last = Call("listtransactions", {"*", 2}).get_array();
    EXPECT_EQ(Categories(last), (std::vector<std::string>{"receive", "send"}));
    EXPECT_EQ(find_value(last[0].get_obj(), "account").get_str(), "self");
    EXPECT_EQ(Names(last[1].get_obj())[0], "account");
    EXPECT_EQ(find_value(last[1].get_obj(), "confirmations").get_int(), 0);
    const Object tx = Call("gettransaction", {txid}).get_obj();
    EXPECT_EQ(Categories(find_value(tx, "details").get_array()), (std::vector<std::string>{"send", "receive"}));
    EXPECT_EQ(write_string(find_value(tx, "amount")), "0.00000000");
    EXPECT_LT(find_value(tx, "fee").get_real(), 0);
    const std::vector<std::string> names = Names(tx);
    // The first eight names and the last are fixed in their order; what stands between them is
    // left open.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
              (std::vector<std::string>{"txid", "version", "time", "locktime", "vin", "vout", "amount", "fee"}));
    EXPECT_EQ(names.back(), "details");

    // The moves of accounts are listed with the transactions.
    EnableAccounts();
    // One move makes two entries, the debit of "self" and the credit of "other", so the listing of
    // "other" alone holds one. Neither entry has a txid.
    Call("move", {"self", "other", 1, 1, "why"});
    const Array moves = Call("listtransactions", {"*", 2}).get_array();
    EXPECT_EQ(Categories(moves), (std::vector<std::string>{"move", "move"}));
    EXPECT_EQ(Names(moves[0].get_obj()),
              (std::vector<std::string>{"account", "category", "time", "amount", "otheraccount", "comment"}));
    EXPECT_EQ(Call("listtransactions", {"other"}).get_array().size(), 1u);
}

// A payment whose entries outnumber the slice asked for (the listing stops making entries
// once it holds from + count), and entries that share an address (whose text is made once
// per listing): every slice is the same part of the whole listing, with every address.
TEST_F(WalletCommandsTest, ListTransactionsSlicesWithinAPaymentOfManyEntries) {
    std::set<std::string> recipients;
    Object sendTo;
    for (int i = 0; i < 20; i++) {
        // Fourteen addresses are foreign; those for i = 14 to 19 are the wallet's own, three
        // labelled "even" (14, 16, 18) and three "odd". The amounts all differ, which tells apart
        // entries that share one txid.
        const std::string address = i < 14 ? ForeignAddress() : NewAddress(i % 2 ? "odd" : "even");
        recipients.insert(address);
        sendTo.push_back(Pair(address, 0.5 + i));
    }
    Call("sendmany", {"", sendTo, 0});
    const std::string own = NewAddress("again");
    Call("sendtoaddress", {own, 1});
    Call("sendtoaddress", {own, 2});

    const Array all = Call("listtransactions", {"*", 1000}).get_array();
    // Twelve coinbases; the payment's 20 sends and 6 receives; two payments to self, 2 each.
    ASSERT_EQ(all.size(), 12u + 26u + 4u);
    std::set<std::string> sentTo;
    // The sends to the address paid twice are left out, so what remains must be the big payment's
    // recipients, its own addresses included.
    for (const Value& e : all)
        if (find_value(e.get_obj(), "category").get_str() == "send" && find_value(e.get_obj(), "address").get_str() != own)
            sentTo.insert(find_value(e.get_obj(), "address").get_str());
    EXPECT_EQ(sentTo, recipients);

    const size_t n = all.size();
    // Counted from the newest end, entries 0 to 3 are the payments to self, 4 to 29 the big
    // payment and 30 to 41 the coinbases. The values of from lie on and beside these edges and
    // past the end.
    for (int count : {0, 1, 2, 5, 9, 25, 26, 40, 100})
        for (int from : {0, 1, 3, 4, 5, 20, 29, 30, 41, 42, 60}) {
            // Here first counts the newest entries skipped. Both numbers are cut to what exists,
            // which keeps the iterators inside the array: count 5 from 41 gives 41 and 1, the
            // oldest entry; from 60 gives 42 and 0.
            const size_t first = std::min<size_t>(from, n);
            const size_t kept = std::min<size_t>(count, n - first);
            const Array expected(all.end() - first - kept, all.end() - first);
            // Whole entries are compared as text, because ids alone cannot tell the payment's 26
            // entries apart.
            EXPECT_EQ(write_string(Call("listtransactions", {"*", count, from})), write_string(Value(expected)))
                << "count " << count << " from " << from;
        }
    // The same for one account, whose entries are the payment's receive side.
    const Array even = Call("listtransactions", {"even", 100}).get_array();
    ASSERT_EQ(even.size(), 3u);
    EXPECT_EQ(write_string(Call("listtransactions", {"even", 1, 1})), write_string(Value(Array{even[1]})));
}

TEST_F(WalletCommandsTest, GetTransactionOfOthersAndErrors) {
    const Object coinbase = Call("gettransaction", {chain->Mined().Coinbase(1).GetHash().GetHex()}).get_obj();
    EXPECT_EQ(find_value(coinbase, "generated").get_bool(), true);
    EXPECT_EQ(find_value(coinbase, "blockindex").get_int(), 0);
    EXPECT_EQ(ErrorOf("gettransaction", {"00"}),
              std::make_pair(-5, std::string("No information available about transaction")));
    EXPECT_EQ(ErrorOf("gettransaction", {}).first, -1);
}

TEST_F(WalletCommandsTest, ListSinceBlockAndLastBlock) {
    const std::string tip = chain->Tip()->GetBlockHash().GetHex();
    const Object sinceTip = Call("listsinceblock", {tip}).get_obj();
    EXPECT_EQ(Names(sinceTip), (std::vector<std::string>{"transactions", "lastblock"}));
    EXPECT_EQ(find_value(sinceTip, "transactions"), Value(Array())) << "nothing newer than the tip";
    EXPECT_EQ(find_value(sinceTip, "lastblock").get_str(), tip);

    // The named block itself is excluded, so the coinbase of block 10 is not among the results.
    const Object since10 = Call("listsinceblock", {chain->Index(10)->GetBlockHash().GetHex()}).get_obj();
    EXPECT_EQ(find_value(since10, "transactions").get_array().size(), 2u) << "blocks 11 and 12";
    const Object unknown = Call("listsinceblock", {"1234"}).get_obj();
    EXPECT_EQ(find_value(unknown, "transactions").get_array().size(), 12u) << "from the genesis block on";
    EXPECT_EQ(find_value(Call("listsinceblock").get_obj(), "transactions").get_array().size(), 12u);

    // The tip has one confirmation, so lastblock for a target of n lies at height 12 + 1 - n: 3
    // gives block 10, while 14 gives -1, below the genesis block, and yields the zero hash.
    EXPECT_EQ(find_value(Call("listsinceblock", {tip, 3}).get_obj(), "lastblock").get_str(),
              chain->Index(10)->GetBlockHash().GetHex());
    EXPECT_EQ(find_value(Call("listsinceblock", {tip, 14}).get_obj(), "lastblock").get_str(), std::string(64, '0'));
    EXPECT_EQ(ErrorOf("listsinceblock", {tip, 0}), std::make_pair(-8, std::string("Invalid parameter")));
}

TEST_F(WalletCommandsTest, AccountsAndReceivedTallies) {
    EnableAccounts();
    const std::string a1 = NewAddress("shop"), a2 = NewAddress("shop"), unused = NewAddress("idle");
    const std::string foreign = ForeignAddress();
    // Labels an address the wallet has no key for, so that address-book entries and owned accounts
    // differ in the listings below.
    Call("setaccount", {foreign, "payee"});

    // Two incoming payments, waiting in the pool: depth 0.
    for (const auto& [address, nValue] : std::vector<std::pair<std::string, int64_t>>{{a1, 100000000}, {a2, 50000000}}) {
        CTransaction pay;
        // The amount doubles as a made-up previous transaction id: the two inputs differ and spend
        // nothing of the wallet's, so the payments are purely incoming.
        pay.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(nValue)), 0)));
        pay.vout.push_back(CTxOut(nValue, GetScriptForDestination(CCaldrixAddress(address).Get())));
        {
            LOCK(cs_main);
            mempool.addUnchecked(pay.GetHash(), pay);
        }
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(pay, nullptr, true));
    }
    EXPECT_EQ(Call("listreceivedbyaddress"), Value(Array())) << "coinbases never count, nothing confirmed";
    // Depth 0 lets the pool's payments count. The "idle" address is missing because empty entries
    // were not asked for.
    const Array byAddress = Call("listreceivedbyaddress", {0}).get_array();
    ASSERT_EQ(byAddress.size(), 2u);
    EXPECT_EQ(Names(byAddress[0].get_obj()), (std::vector<std::string>{"address", "account", "amount", "confirmations"}));
    const Array byAccount = Call("listreceivedbyaccount", {0}).get_array();
    // Both "shop" addresses fold into one entry: 1 + 0.5 = 1.5.
    ASSERT_EQ(byAccount.size(), 1u);
    EXPECT_EQ(write_string(byAccount[0]), R"({"account":"shop","amount":1.50000000,"confirmations":0})");

    // includeempty: every address-book entry, foreign ones too, and every label.
    const Array everyAddress = Call("listreceivedbyaddress", {0, true}).get_array();
    EXPECT_EQ(everyAddress.size(), wallet->mapAddressBook.size());
    std::set<std::string> accounts;
    // At depth 1 the pool's payments do not count, so even "shop" shows zero. The Value is given a
    // name because the array belongs to it and must last as long as the loop.
    const Value emptyAccounts = Call("listreceivedbyaccount", {1, true});
    for (const Value& v : emptyAccounts.get_array()) {
        accounts.insert(find_value(v.get_obj(), "account").get_str());
        EXPECT_EQ(write_string(find_value(v.get_obj(), "amount")), "0.00000000");
    }
    EXPECT_EQ(accounts, (std::set<std::string>{"shop", "idle", "payee"}));

    // listaccounts: every owned label, the default account with the mature coinbases, moves.
    Call("move", {"idle", "shop", 3});
    const Object balances = Call("listaccounts", {0}).get_obj();
    // "payee" is absent because its address is not the wallet's. A move may take an account below
    // zero: "idle" goes from 0 to -3, "shop" from 1.5 to 4.5.
    EXPECT_EQ(Names(balances), (std::vector<std::string>{"", "idle", "shop"}));
    EXPECT_EQ(write_string(find_value(balances, "idle")), "-3.00000000");
    EXPECT_EQ(write_string(find_value(balances, "shop")), "4.50000000");
    EXPECT_EQ(find_value(balances, ""), ValueFromAmount(Reward(1) + Reward(2) + Reward(3)));
    // With this set, listaccounts and listreceivedbyaccount are refused, so it has to follow the
    // account checks above.
    mapArgs["-staking"] = "1";
    EXPECT_EQ(ErrorOf("listaccounts", {}).first, -1);
    EXPECT_EQ(ErrorOf("listreceivedbyaccount", {}).first, -1);
    EXPECT_EQ(ErrorOf("listreceivedbyaddress", {}).first, 0) << "not gated";
}

TEST_F(WalletCommandsTest, ListingsOfAStakeABurnAndAnAccountsSend) {
    EnableAccounts();
    CKey foreign;
    foreign.MakeNewKey(true);
    const CScript scriptForeign = GetScriptForDestination(foreign.GetPubKey().GetID());
    // A labelled address of the wallet: its payments are no change.
    const CScript scriptLabelled = GetScriptForDestination(CCaldrixAddress(NewAddress("")).Get());
    // The key of coinbase 1 is the wallet's but carries no label, so an output to it counts as
    // change.
    const CScript scriptChange = GetScriptForDestination(chain->Mined().Key(1).GetPubKey().GetID());
    // Adds a transaction as if the block at nHeight held it, at index 1 because the coinbase has
    // index 0. A failing ASSERT leaves this lambda, not the test, and requires it to return void.
    auto add = [&](const CTransaction& tx, int nHeight, const std::string& strFromAccount) {
        CWalletTx wtx(wallet.get(), tx);
        wtx.strSourceAccount = strFromAccount;
        if (nHeight > 0) {
            wtx.hashBlock = chain->Index(nHeight)->GetBlockHash();
            wtx.nIndex = 1;
            wtx.fMerkleVerified = true;  // placed by hand, without a branch
        }
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddToWallet(wtx));
    };

    // A split coinstake of coinbase 1 in the tip: one entry, the net gain, immature.
    CTransaction stake;
    stake.nTime = chain->Tip()->nTime;
    stake.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    // An empty first output marks a coinstake; without it the IsCoinstakeTx check below would
    // fail.
    stake.vout.push_back(CTxOut(0, CScript()));
    stake.vout.push_back(CTxOut(Reward(1) / 2, scriptLabelled));
    // Subtracting the half, instead of adding it twice, keeps a unit the division may drop: the
    // outputs total exactly Reward(1) + 3 coins, a gain of 3.
    stake.vout.push_back(CTxOut(Reward(1) - Reward(1) / 2 + 3 * COIN, scriptLabelled));
    ASSERT_TRUE(stake.IsCoinstakeTx());
    add(stake, 12, "");
    // A payment from coinbase 2 with a burned output, sent from the account "shop":
    // 5 coins out, 1 burned, a fee of 0.01, the rest back.
    CTransaction pay;
    pay.nTime = chain->Tip()->nTime;
    pay.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(2).GetHash(), 0)));
    pay.vout.push_back(CTxOut(5 * COIN, scriptForeign));
    pay.vout.push_back(CTxOut(COIN, CScript() << OP_RETURN));
    // The outputs add up to 5 + 1 + (Reward(2) - 6.01) = Reward(2) - 0.01, which leaves the fee.
    pay.vout.push_back(CTxOut(Reward(2) - 6 * COIN - CENT, scriptChange));
    add(pay, 11, "shop");

    const Value list = Call("listtransactions", {"*", 100});
    size_t nStakeEntries = 0;
    for (const Value& v : list.get_array()) {
        const Object& obj = v.get_obj();
        // Counting by id catches each entry the stake produces; one entry per output would give
        // two.
        if (find_value(obj, "txid").get_str() != stake.GetHash().GetHex()) continue;
        nStakeEntries++;
        EXPECT_EQ(find_value(obj, "category").get_str(), "immature");
        EXPECT_EQ(find_value(obj, "amount"), ValueFromAmount(3 * COIN));
    }
    EXPECT_EQ(nStakeEntries, 1u) << "a split stake is still one entry";

    const Value tx = Call("gettransaction", {pay.GetHash().GetHex()});
    // Were the burned output left out of the sum, the fee would come out as 1.01.
    EXPECT_EQ(find_value(tx.get_obj(), "fee"), ValueFromAmount(-CENT)) << "the burned coin is no fee";

    // The fee leaves the sending account, not the default one.
    const Value accounts = Call("listaccounts", {0});
    const Value shop = find_value(accounts.get_obj(), "shop");
    // find_value gives a null Value for a missing name, so the type is tested before the amount.
    ASSERT_EQ(shop.type(), real_type);
    // 5 sent, 1 burned and 0.01 in fees make -6.01; the change is not credited to "shop".
    EXPECT_EQ(shop, ValueFromAmount(-(5 * COIN + COIN) - CENT)) << write_string(accounts);
}
