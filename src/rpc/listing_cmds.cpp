/*
 * Turns the wallet's transactions, address book and accounting entries into JSON for the history
 * commands. ListTransactions is the shared core: listtransactions, listsinceblock and
 * gettransaction take their per-output entries from it, and WalletTxToJSON supplies the fields
 * that belong to a transaction as a whole. listaccounts and ListReceived keep sums of their own
 * instead, the first from GetAmounts and the accounting entries, the second straight from the
 * transaction outputs. Depths come from the global block index and best-chain pointers, so the
 * locks must stay held through a whole command for its figures to agree with each other.
 */
#include "rpc/listing_cmds.h"

#include <algorithm>
#include <climits>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "rpc/addresstext.h"
#include "rpc/txjson.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

// Destination and amount pairs as GetAmounts fills them, one list for what was sent and one for
// what was received.
typedef std::list<std::pair<CDestination, int64_t>> AmountList;

// Such outputs are newly made coins that must mature, so listings give them categories of their
// own and ListReceived leaves them out.
bool IsGenerated(const CTransaction& tx) { return tx.IsCoinbaseTx() || tx.IsCoinstakeTx(); }

// The memo gives null for a destination it has no text for. The entry then has no "address" field
// at all, so readers of the JSON can't count on one.
void MaybePushAddress(Object& entry, const CDestination& dest, AddressTextMemo& addressTexts) {
    if (const std::string* pstrAddress = addressTexts.Of(dest)) entry.push_back(Pair("address", *pstrAddress));
}

// A destination missing from the address book yields the empty string, which callers use as an
// account name like any other: unlabelled receipts gather under it. The lookup uses find because
// operator[] would add a blank label and can't be called on a const wallet.
std::string LabelOf(const CWallet& wallet, const CDestination& dest) {
    const auto it = wallet.mapAddressBook.find(dest);
    return it != wallet.mapAddressBook.end() ? it->second : std::string();
}

}  // namespace

// Only appends, so gettransaction can run it after its own fields and ListTransactions can keep
// one result to copy into many entries. The block fields appear from one confirmation on; at depth
// 0 or below they are left out.
void WalletTxToJSON(const CWalletTx& wtx, Object& entry) {
    const int confirms = wtx.GetDepthInMainChain();
    entry.push_back(Pair("confirmations", confirms));
    if (IsGenerated(wtx)) entry.push_back(Pair("generated", true));
    if (confirms > 0) {
        entry.push_back(Pair("blockhash", wtx.hashBlock.GetHex()));
        entry.push_back(Pair("blockindex", wtx.nIndex));
        const auto mi = mapBlockIndex.find(wtx.hashBlock);  // present whenever the depth is above 0
        if (mi != mapBlockIndex.end()) entry.push_back(Pair("blocktime", (int64_t)mi->second->nTime));
    }
    entry.push_back(Pair("txid", wtx.GetHash().GetHex()));
    entry.push_back(Pair("time", (int64_t)wtx.GetTxTime()));
    entry.push_back(Pair("timereceived", (int64_t)wtx.nReceivedTime));
    for (const auto& [key, value] : wtx.mapTxInfo) entry.push_back(Pair(key, value));
}

// nMinDepth applies to the receive side alone; send entries are listed at any depth. nLimit counts
// everything already in ret, not just what this call adds, so a caller can pass the same array and
// limit for one transaction after another.
void ListTransactions(const CWalletTx& wtx, const std::string& strAccount, int nMinDepth, bool fLong, Array& ret,
                      AddressTextMemo* pAddressTexts, size_t nLimit) {
    const CWallet& wallet = RequireWallet();
    AddressTextMemo ownTexts;
    AddressTextMemo& addressTexts = pAddressTexts != nullptr ? *pAddressTexts : ownTexts;
    int64_t nFee;
    std::string strSentAccount;
    AmountList listReceived, listSent;
    wtx.GetAmounts(listReceived, listSent, nFee, strSentAccount);
    const bool fAllAccounts = strAccount == "*";
    // The transaction's own fields, the same in each of its entries, are made once: a
    // payment to thousands of addresses would otherwise hash its whole body again for
    // every entry.
    std::optional<Object> txFields;
    // Filled when the first entry needs it, so a transaction whose entries are all filtered out
    // never pays for the fields. Each entry gets a copy: moving the fields out would leave the
    // next entry without them.
    auto pushTxFields = [&](Object& entry) {
        if (!txFields) {
            txFields.emplace();
            WalletTxToJSON(wtx, *txFields);
        }
        entry.insert(entry.end(), txFields->begin(), txFields->end());
    };

    // A coinstake gets no send entries; its result is the one receive entry made below. The
    // account test covers the whole send side at once, since all sent outputs share
    // strSentAccount, while receipts are tested one by one by their label.
    if (!wtx.IsCoinstakeTx() && (!listSent.empty() || nFee != 0) && (fAllAccounts || strAccount == strSentAccount)) {
        for (const auto& [dest, nAmount] : listSent) {
            if (ret.size() >= nLimit) return;
            Object entry;
            entry.push_back(Pair("account", strSentAccount));
            MaybePushAddress(entry, dest, addressTexts);
            entry.push_back(Pair("category", "send"));
            // What leaves the wallet is shown as negative: a payment of 5 with a fee of 1 gives
            // amount -5 and fee -1. The fee is that of the whole transaction and stands in each of
            // its send entries, so summing it over them counts it repeatedly.
            entry.push_back(Pair("amount", ValueFromAmount(-nAmount)));
            entry.push_back(Pair("fee", ValueFromAmount(-nFee)));
            if (fLong) pushTxFields(entry);
            ret.push_back(std::move(entry));
        }
    }

    if (listReceived.empty()) return;
    const int nDepth = wtx.GetDepthInMainChain();
    // Even with nMinDepth 0 this drops receipts at a negative depth, though the send entries of
    // the same transaction are already in ret.
    if (nDepth < nMinDepth) return;
    for (const auto& [dest, nAmount] : listReceived) {
        const std::string strLabel = LabelOf(wallet, dest);
        if (!fAllAccounts && strAccount != strLabel) continue;
        if (ret.size() >= nLimit) return;
        Object entry;
        entry.push_back(Pair("account", strLabel));
        MaybePushAddress(entry, dest, addressTexts);
        // The order of the tests matters. A generated transaction at depth 0 still has blocks left
        // to maturity, so testing maturity first would call it immature instead of orphan.
        if (!IsGenerated(wtx)) entry.push_back(Pair("category", "receive"));
        else if (nDepth < 1) entry.push_back(Pair("category", "orphan"));
        else if (wtx.GetBlocksToMaturity() > 0) entry.push_back(Pair("category", "immature"));
        else entry.push_back(Pair("category", "generate"));
        // A coinstake's gain is its outputs less the staked inputs: the fee negated.
        entry.push_back(Pair("amount", ValueFromAmount(wtx.IsCoinstakeTx() ? -nFee : nAmount)));
        if (fLong) pushTxFields(entry);
        ret.push_back(std::move(entry));
        // The amount is the gain of the whole transaction, so a second entry would report it
        // twice. Staking 100 into outputs of 60 and 43 makes nFee -3 and gives one entry of 3,
        // under the label of the first output that passes the filter.
        if (wtx.IsCoinstakeTx()) break;
    }
}

// Adds at most one entry and takes no limit; listtransactions tests the size of ret after each
// call. The amount keeps the sign of nAcctDelta.
void AcentryToJSON(const CAccountingEntry& acentry, const std::string& strAccount, Array& ret) {
    if (strAccount != "*" && strAccount != acentry.strAcctName) return;
    Object entry;
    entry.push_back(Pair("account", acentry.strAcctName));
    entry.push_back(Pair("category", "move"));
    entry.push_back(Pair("time", acentry.nAcctTime));
    entry.push_back(Pair("amount", ValueFromAmount(acentry.nAcctDelta)));
    entry.push_back(Pair("otheraccount", acentry.strOtherAcct));
    entry.push_back(Pair("comment", acentry.strAcctComment));
    ret.push_back(std::move(entry));
}

Value listtransactions(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 3)
        throw std::runtime_error("listtransactions [account] [count=10] [from=0]\n"
                                 "Returns up to [count] most recent transactions skipping the first [from] "
                                 "transactions for account [account].");
    CWallet& wallet = RequireWallet();
    const std::string strAccount = params.size() > 0 ? params[0].get_str() : std::string("*");
    const int nCount = params.size() > 1 ? params[1].get_int() : 10;
    const int nFrom = params.size() > 2 ? params[2].get_int() : 0;
    // Both numbers must be refused before the casts below, as -1 turned into a size_t would be an
    // enormous count.
    if (nCount < 0) throw JSONRPCError(RPC_INVALID_PARAMETER, "Negative count");
    if (nFrom < 0) throw JSONRPCError(RPC_INVALID_PARAMETER, "Negative from");

    // Newest first until from + count entries are in; then the slice, oldest first.
    const size_t nWanted = (size_t)nFrom + (size_t)nCount;
    Array ret;
    std::list<CAccountingEntry> acentries;
    // The items hold pointers, either to a wallet transaction or to an entry in acentries, so
    // acentries must outlive txOrdered.
    const TxItems txOrdered = wallet.OrderedTxItems(acentries, strAccount);
    AddressTextMemo addressTexts;
    for (auto it = txOrdered.rbegin(); it != txOrdered.rend(); ++it) {
        // Entries past from + count would be dropped below: a payment to thousands makes
        // no more of them than are kept.
        if (const CWalletTx* pwtx = it->second.first)
            ListTransactions(*pwtx, strAccount, 0, true, ret, &addressTexts, nWanted);
        if (const CAccountingEntry* pacentry = it->second.second) AcentryToJSON(*pacentry, strAccount, ret);
        if (ret.size() >= nWanted) break;
    }
    // Clamping both ends keeps the slice inside ret. With from 2 and count 3, five entries give
    // positions 2 to 4, four entries give positions 2 and 3, and a single entry gives nFirst 1 and
    // nKept 0, an empty result.
    const size_t nFirst = std::min((size_t)nFrom, ret.size());
    const size_t nKept = std::min((size_t)nCount, ret.size() - nFirst);
    Array sliced(std::make_move_iterator(ret.begin() + nFirst), std::make_move_iterator(ret.begin() + nFirst + nKept));
    // This also turns round the entries within one transaction, so its receipts come before its
    // sends in the result.
    std::reverse(sliced.begin(), sliced.end());
    return sliced;
}

Value listsinceblock(const Array& params, bool fHelp) {
    if (fHelp)
        throw std::runtime_error("listsinceblock [blockhash] [target-confirmations]\n"
                                 "Get all transactions in blocks since block [blockhash], or all transactions if omitted");
    CWallet& wallet = RequireWallet();
    // -1 stands for no limit: without a block hash every wallet transaction is visited, whatever
    // its depth.
    int nDepthLimit = -1;
    if (params.size() > 0) {
        uint256 blockId;
        blockId.SetHex(params[0].get_str());
        CBlockLocator locator;
        const auto mi = mapBlockIndex.find(blockId);
        // An unknown hash is no error. The locator stays empty, the search below finds nothing and
        // the genesis block remains the reference.
        if (mi != mapBlockIndex.end() && mi->second != nullptr) locator.Set(mi->second);
        const CBlockIndex* pindexRef = pindexGenesisBlock;
        // The locator names the block first and then ancestors of it. A block is on the best chain
        // if it has a successor link or is the tip, which has none. For a block on a side branch
        // the first listed ancestor on the best chain becomes the reference, so transactions after
        // the fork are included.
        for (const uint256& hash : locator.vHave) {
            const auto it = mapBlockIndex.find(hash);
            if (it != mapBlockIndex.end() && it->second != nullptr &&
                (it->second->pnext != nullptr || it->second == pindexBest)) {
                pindexRef = it->second;
                break;
            }
        }
        // This is the depth of the reference block itself, and the listing takes only smaller
        // depths. With the tip at 100 and the reference at 90 the limit is 11: block 90 has depth
        // 11 and is left out, block 91 has depth 10 and is listed. With the tip as reference the
        // limit is 1, which still lets unconfirmed transactions through.
        nDepthLimit = pindexRef ? nBestHeight + 1 - pindexRef->nHeight : -1;
    }
    int nTarget = 1;
    if (params.size() > 1) {
        nTarget = params[1].get_int();
        if (nTarget < 1) throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter");
    }

    Array transactions;
    AddressTextMemo addressTexts;
    for (const auto& [hash, wtx] : wallet.mapWallet)
        if (nDepthLimit == -1 || wtx.GetDepthInMainChain() < nDepthLimit)
            ListTransactions(wtx, "*", 0, true, transactions, &addressTexts);

    uint256 lastblock;
    if (nTarget == 1) {
        lastblock = hashBestChain;
    } else {
        // The newest block with at least nTarget confirmations. With the tip at 100 and a target
        // of 6 this is height 95, so a caller who passes lastblock back next time gets the
        // transactions of blocks 96 to 100 again, with their new depths.
        const int nTargetHeight = (pindexBest ? pindexBest->nHeight : -1) + 1 - nTarget;
        // Remains zero if the chain is shorter than nTarget, since the walk then ends without a
        // match.
        lastblock = 0;
        for (const CBlockIndex* p = pindexBest; p != nullptr; p = p->pprev)
            if (p->nHeight <= nTargetHeight) {
                lastblock = p->GetBlockHash();
                break;
            }
    }
    Object ret;
    ret.push_back(Pair("transactions", std::move(transactions)));
    ret.push_back(Pair("lastblock", lastblock.GetHex()));
    return ret;
}

Value gettransaction(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("gettransaction <txid>\nGet detailed information about <txid>");
    CWallet& wallet = RequireWallet();
    uint256 hash;
    hash.SetHex(params[0].get_str());

    Object entry;
    const auto mi = wallet.mapWallet.find(hash);
    if (mi != wallet.mapWallet.end()) {
        const CWalletTx& wtx = mi->second;
        // Block hash 0 is passed because WalletTxToJSON adds the block fields further down.
        TxToJSON(wtx, 0, entry);
        const int64_t nCredit = wtx.GetCredit();
        const int64_t nDebit = wtx.GetCachedDebit();
        // The fee is negative for an ordinary spend, and is worked out only if the wallet paid
        // inputs. Spending 100 into a payment of 39 and change of 60 gives 99 - 100 = -1, and the
        // amount is then 60 - 100 + 1 = -39, the payment without its fee.
        const int64_t nFee = nDebit > 0 ? wtx.GetValueOut() - nDebit + wtx.GetBurnedValue() : 0;
        entry.push_back(Pair("amount", ValueFromAmount(nCredit - nDebit - nFee)));
        if (nDebit > 0) entry.push_back(Pair("fee", ValueFromAmount(nFee)));
        WalletTxToJSON(wtx, entry);
        Array details;
        // fLong is false because the wallet fields already stand in the outer entry and would only
        // be repeated in each detail.
        ListTransactions(wtx, "*", 0, false, details);
        entry.push_back(Pair("details", std::move(details)));
        return entry;
    }

    CTransaction tx;
    uint256 hashBlock = 0;
    if (!GetTransaction(hash, tx, hashBlock))
        throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "No information available about transaction");
    // Damaged in the block file, it reads back as another transaction.
    if (tx.GetHash() != hash) throw JSONRPCError(RPC_MISC_ERROR, "Can't read transaction from disk");
    TxToJSON(tx, 0, entry);
    // A transaction found outside any block leaves hashBlock at zero, so there is no block to
    // report.
    if (hashBlock == 0) {
        entry.push_back(Pair("confirmations", 0));
    } else {
        entry.push_back(Pair("blockhash", hashBlock.GetHex()));
        const auto bi = mapBlockIndex.find(hashBlock);
        if (bi != mapBlockIndex.end() && bi->second != nullptr) {
            const CBlockIndex* pindex = bi->second;
            // A block on a side branch counts as 0 confirmations, although its hash is still
            // shown. On the best chain the block itself counts: with the tip at 100, height 98
            // gives 1 + 100 - 98 = 3.
            const bool fMain = pindex->pnext != nullptr || pindex == pindexBest;
            entry.push_back(Pair("confirmations", fMain ? 1 + nBestHeight - pindex->nHeight : 0));
        }
    }
    return entry;
}

Value listaccounts(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("listaccounts [minconf=1]\n"
                                 "Returns Object that has account names as keys, account balances as values.");
    accountingDeprecationCheck();
    CWallet& wallet = RequireWallet();
    const int nMinDepth = params.size() > 0 ? params[0].get_int() : 1;

    // Wide sums: moves have no balance test and can carry a total past 64 bits.
    std::map<std::string, __int128> mapAccountBalances;
    // Seeds the wallet's own labels so that accounts without any movement are listed with 0. This
    // has to come before the sums, because the assignment would wipe them.
    for (const auto& [dest, strName] : wallet.mapAddressBook)
        if (IsMine(wallet, dest)) mapAccountBalances[strName] = 0;

    for (const auto& [hash, wtx] : wallet.mapWallet) {
        const int nDepth = wtx.GetDepthInMainChain();
        if (nDepth < 0) continue;
        int64_t nFee;
        std::string strSentAccount;
        AmountList listReceived, listSent;
        wtx.GetAmounts(listReceived, listSent, nFee, strSentAccount);
        // Fees and sends are deducted at any depth from 0 up, while receipts must first reach
        // nMinDepth and maturity, so spending shows at once and income later. The map lookup also
        // creates the account, which is thus listed even if nothing is deducted.
        mapAccountBalances[strSentAccount] -= nFee;
        for (const auto& s : listSent) mapAccountBalances[strSentAccount] -= s.second;
        if (nDepth >= nMinDepth && wtx.GetBlocksToMaturity() == 0)
            for (const auto& r : listReceived) mapAccountBalances[LabelOf(wallet, r.first)] += r.second;
    }

    std::list<CAccountingEntry> acentries;
    // Accounting entries have no depth, so they count in full whatever nMinDepth is.
    CWalletDB(wallet.strFileName).ListAccountCreditDebit("*", acentries);
    for (const CAccountingEntry& entry : acentries) mapAccountBalances[entry.strAcctName] += entry.nAcctDelta;

    Object ret;
    for (const auto& [strName, nBalance] : mapAccountBalances) {
        // Only the final totals are tested. A sum may pass the 64-bit range on the way and come
        // back, but one that ends outside it fails the whole command, as the cast below would
        // change its value.
        if (nBalance < INT64_MIN || nBalance > INT64_MAX) throw std::runtime_error("listaccounts() : value out of range");
        ret.push_back(Pair(strName, ValueFromAmount(static_cast<int64_t>(nBalance))));
    }
    return ret;
}

namespace {

// INT_MAX means nothing received yet. It lets std::min take the first real depth without a special
// case, and is shown as 0 confirmations.
struct tallyitem {
    int64_t nAmount = 0;
    int nConf = INT_MAX;
};

// Works in two passes: first it tallies the wallet's outputs by address, then it walks the address
// book and looks each address up. An address that received coins but has no address book entry
// therefore doesn't appear.
Value ListReceived(const Array& params, bool fByAccounts) {
    CWallet& wallet = RequireWallet();
    const int nMinDepth = params.size() > 0 ? params[0].get_int() : 1;
    const bool fIncludeEmpty = params.size() > 1 ? params[1].get_bool() : false;

    std::map<CCaldrixAddress, tallyitem> mapTally;
    for (const auto& [hash, wtx] : wallet.mapWallet) {
        if (IsGenerated(wtx) || !wtx.IsFinal()) continue;
        const int nDepth = wtx.GetDepthInMainChain();
        if (nDepth < nMinDepth) continue;
        for (const CTxOut& txout : wtx.vout) {
            CDestination address;
            if (!ExtractDestination(txout.scriptPubKey, address) || !IsMine(wallet, address)) continue;
            tallyitem& item = mapTally[CCaldrixAddress(address)];
            item.nAmount += txout.nValue;
            // The smallest depth is that of the most recent payment.
            item.nConf = std::min(item.nConf, nDepth);
        }
    }

    Array ret;
    std::map<std::string, tallyitem> mapAccountTally;
    for (const auto& [dest, strAccount] : wallet.mapAddressBook) {
        const CCaldrixAddress address(dest);
        const auto it = mapTally.find(address);
        if (it == mapTally.end() && !fIncludeEmpty) continue;
        const int64_t nAmount = it == mapTally.end() ? 0 : it->second.nAmount;
        const int nConf = it == mapTally.end() ? INT_MAX : it->second.nConf;
        if (fByAccounts) {
            // Addresses sharing a label are merged. One with 5 at 12 confirmations and one with 2
            // at 3 give the account 7 at 3; an empty address adds 0 and INT_MAX and so changes
            // neither figure.
            tallyitem& item = mapAccountTally[strAccount];
            item.nAmount += nAmount;
            item.nConf = std::min(item.nConf, nConf);
        } else {
            Object obj;
            obj.push_back(Pair("address", address.ToString()));
            obj.push_back(Pair("account", strAccount));
            obj.push_back(Pair("amount", ValueFromAmount(nAmount)));
            obj.push_back(Pair("confirmations", nConf == INT_MAX ? 0 : nConf));
            ret.push_back(std::move(obj));
        }
    }
    if (fByAccounts) {
        // Accounts can be written only now, since any later address book entry might still have
        // added to them.
        for (const auto& [strAccount, item] : mapAccountTally) {
            Object obj;
            obj.push_back(Pair("account", strAccount));
            obj.push_back(Pair("amount", ValueFromAmount(item.nAmount)));
            obj.push_back(Pair("confirmations", item.nConf == INT_MAX ? 0 : item.nConf));
            ret.push_back(std::move(obj));
        }
    }
    return ret;
}

}  // namespace

Value listreceivedbyaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 2)
        throw std::runtime_error(
            "listreceivedbyaddress [minconf=1] [includeempty=false]\n"
            "[minconf] is the minimum number of confirmations before payments are included.\n"
            "[includeempty] whether to include addresses that haven't received any payments.\n"
            "Returns an array of objects containing:\n"
            "  \"address\" : receiving address\n"
            "  \"account\" : the account of the receiving address\n"
            "  \"amount\" : total amount received by the address\n"
            "  \"confirmations\" : number of confirmations of the most recent transaction included");
    return ListReceived(params, false);
}

Value listreceivedbyaccount(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 2)
        throw std::runtime_error(
            "listreceivedbyaccount [minconf=1] [includeempty=false]\n"
            "[minconf] is the minimum number of confirmations before payments are included.\n"
            "[includeempty] whether to include accounts that haven't received any payments.\n"
            "Returns an array of objects containing:\n"
            "  \"account\" : the account of the receiving addresses\n"
            "  \"amount\" : total amount received by addresses with this account\n"
            "  \"confirmations\" : number of confirmations of the most recent transaction included");
    // The account-based commands make this check before touching the wallet; listreceivedbyaddress
    // shares the tally code but does not make it.
    accountingDeprecationCheck();
    return ListReceived(params, true);
}
