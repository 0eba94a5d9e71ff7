/*
 * Holds what the wallet knows about one of its transactions beyond the transaction itself, and
 * works out its amounts, trust and request count. Some fields travel as text inside mapTxInfo,
 * packed before writing and taken out again after reading. Results that are costly to compute are
 * cached in two ways: amounts behind flags that a change must clear, depth and ownership behind
 * counters that the owning wallet advances. Much of the code follows pwalletOwner without a check,
 * so Init or its like must have set the owner first.
 */
#include "wallet/wallettx.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

// The keys the packed fields travel under; never left in mapTxInfo outside serialisation.
const char* const kPackedKeys[] = {"fromaccount", "version", "spent", "n", "timesmart"};

}  // namespace

// Leaves the transaction's own inputs and outputs alone and resets only the wallet's additions.
// The emptied vfOutputSpent reads as all outputs unspent, because IsSpent treats a missing entry
// as false.
void CWalletTx::Init(const CWallet* pwalletIn) {
    pwalletOwner = pwalletIn;
    vtxSupporting.clear();
    mapTxInfo.clear();
    vOrderInfo.clear();
    fTimeIsTxTime = 0;
    nReceivedTime = 0;
    nSmartTime = 0;
    fSentByMe = 0;
    strSourceAccount.clear();
    vfOutputSpent.clear();
    nOrderPosition = -1;
    fCacheDebit = fCacheCredit = fCacheAvailable = fCacheChange = false;
    nCacheDebit = nCacheCredit = nCacheAvailable = nCacheChange = 0;
    nDepthEpoch = 0;
    nCachedDepth = 0;
    nMineGeneration = 0;
    nMineMask = 0;
    nCoinViewSlot = UINT32_MAX;
}

// Flags {1, 0, 1} become the string "101", and the return value is 1 because at least one output
// is spent. The keys stay in mapTxInfo until DropPackedKeys takes them out.
char CWalletTx::PackInfo() {
    char fSpent = 0;
    mapTxInfo["fromaccount"] = strSourceAccount;
    std::string str;
    for (char f : vfOutputSpent) {
        str += (f ? '1' : '0');
        if (f) fSpent = 1;
    }
    mapTxInfo["spent"] = str;
    WriteOrderPos(nOrderPosition, mapTxInfo);
    if (nSmartTime) mapTxInfo["timesmart"] = strprintf("%u", nSmartTime);
    return fSpent;
}

void CWalletTx::DropPackedKeys() {
    for (const char* pszKey : kPackedKeys) mapTxInfo.erase(pszKey);
}

// Reads back what PackInfo wrote. The keys are dropped last, since each field is still being read
// from the map until then; that also removes the empty "fromaccount" entry which operator[]
// creates when there was none.
void CWalletTx::UnpackInfo(char fSpent) {
    strSourceAccount = mapTxInfo["fromaccount"];
    auto mi = mapTxInfo.find("spent");
    if (mi != mapTxInfo.end()) {
        for (char c : mi->second) vfOutputSpent.push_back(c != '0');
    } else {
        // Without a string of flags the single fSpent stands for all outputs: 1 with three outputs
        // gives {1, 1, 1}.
        vfOutputSpent.assign(vout.size(), fSpent);
    }
    ReadOrderPos(nOrderPosition, mapTxInfo);
    mi = mapTxInfo.find("timesmart");
    nSmartTime = mi != mapTxInfo.end() ? (unsigned int)atoi64(mi->second) : 0;
    DropPackedKeys();
}

// Serialises into a scratch stream and measures it, so the size always agrees with what Serialize
// writes, at the cost of one full serialisation per call.
unsigned int CWalletTx::GetSerializeSize(int nType, int nVersion) const {
    CDataStream ss(nType, nVersion);
    Serialize(ss, nType, nVersion);
    return (unsigned int)ss.size();
}

bool CWalletTx::IsSpent(unsigned int nOut) const {
    if (nOut >= vout.size()) throw std::runtime_error("CWalletTx::IsSpent() : nOut out of range");
    // The flags may be fewer than the outputs until a Mark call resizes them; an output without a
    // flag counts as unspent.
    if (nOut >= vfOutputSpent.size()) return false;
    return vfOutputSpent[nOut] != 0;
}

// Changes memory only; storing the new flag takes a separate WriteToDisk. The cache is dropped and
// the wallet told only when the flag really flips, so marking twice costs nothing more.
void CWalletTx::MarkSpent(unsigned int nOut) {
    if (nOut >= vout.size()) throw std::runtime_error("CWalletTx::MarkSpent() : nOut out of range");
    // Has to come before the flag is read: it adds zeros for missing entries, so the index below
    // is in range.
    vfOutputSpent.resize(vout.size());
    if (!vfOutputSpent[nOut]) {
        vfOutputSpent[nOut] = 1;
        // The cached credit can stay, as GetCredit does not look at the spent flags.
        fCacheAvailable = false;
        if (pwalletOwner) pwalletOwner->NoteTransactionChanged(this);
    }
}

void CWalletTx::MarkUnspent(unsigned int nOut) {
    if (nOut >= vout.size()) throw std::runtime_error("CWalletTx::MarkUnspent() : nOut out of range");
    vfOutputSpent.resize(vout.size());
    if (vfOutputSpent[nOut]) {
        vfOutputSpent[nOut] = 0;
        fCacheAvailable = false;
        if (pwalletOwner) pwalletOwner->NoteTransactionChanged(this);
    }
}

// Zeroing the two counters makes depth and ownership be worked out anew at the next call; the old
// nMineMask may stay, because it is not read until its generation matches.
void CWalletTx::MarkDirty() {
    fCacheDebit = fCacheCredit = fCacheAvailable = fCacheChange = false;
    nDepthEpoch = 0;
    nMineGeneration = 0;
    if (pwalletOwner) pwalletOwner->NoteTransactionChanged(this);
}

// Depth is computed at most once per status epoch of the wallet. Without an owner there is no
// epoch to compare with, so it is computed on each call.
int CWalletTx::GetCachedDepth() const {
    if (!pwalletOwner) return GetDepthInMainChain();
    const uint64_t nEpoch = pwalletOwner->StatusEpoch();
    if (nDepthEpoch != nEpoch) {
        nCachedDepth = GetDepthInMainChain();
        nDepthEpoch = nEpoch;
    }
    return nCachedDepth;
}

int CWalletTx::GetCachedBlocksToMaturity() const {
    if (!(IsCoinbaseTx() || IsCoinstakeTx())) return 0;
    // With nCoinbaseMaturity at 100, for example, a depth of 30 leaves 80 blocks, and from 110 on
    // the result stays 0.
    return std::max(0, (nCoinbaseMaturity + 10) - GetCachedDepth());
}

// Answers for the first 64 outputs from a bit mask rebuilt whenever the wallet's key generation
// changes. If outputs 0 and 2 are the wallet's, the mask is 5, and asking for output 2 gives 5 >>
// 2 = 1. The caller must keep nOut below vout.size().
bool CWalletTx::IsOutputMine(unsigned int nOut) const {
    if (!pwalletOwner) return false;
    // The mask has no bit for these, and shifting a 64-bit value by 64 or more is undefined.
    if (nOut >= 64) return pwalletOwner->IsMine(vout[nOut]);
    const uint64_t nGeneration = pwalletOwner->KeyGeneration();
    if (nMineGeneration != nGeneration) {
        uint64_t nMask = 0;
        for (unsigned int i = 0; i < vout.size() && i < 64; i++)
            if (pwalletOwner->IsMine(vout[i])) nMask |= uint64_t(1) << i;
        nMineMask = nMask;
        nMineGeneration = nGeneration;
    }
    return ((nMineMask >> nOut) & 1) != 0;
}

bool CWalletTx::WriteToDisk() {
    // While a bulk handle is open the write goes through it; otherwise a database object is opened
    // for this one write.
    CWalletDB* pbulk = pwalletOwner->GetBulkHandle();
    if (pbulk) return pbulk->WriteTx(GetHash(), *this);
    return CWalletDB(pwalletOwner->strFileName).WriteTx(GetHash(), *this);
}

// ---- Amounts and trust ----

int64_t CWalletTx::GetCachedDebit() const {
    if (vin.empty()) return 0;
    if (fCacheDebit) return nCacheDebit;
    nCacheDebit = pwalletOwner->GetDebit(*this);
    fCacheDebit = true;
    return nCacheDebit;
}

// The maturity test comes before the cache, and its 0 is not stored, so the full credit appears as
// soon as the coins mature. With fUseCache false the sum is made afresh, but it still replaces the
// cached one.
int64_t CWalletTx::GetCredit(bool fUseCache) const {
    // Minted coins count only once they can be spent.
    if ((IsCoinbaseTx() || IsCoinstakeTx()) && GetCachedBlocksToMaturity() > 0) return 0;
    if (fUseCache && fCacheCredit) return nCacheCredit;
    // CWallet::GetCredit of the transaction, with the ownership mask answering IsMine: the
    // history's rows and the available credit ask the same outputs again.
    int64_t nCredit = 0;
    for (unsigned int i = 0; i < vout.size(); i++) {
        if (!MoneyRange(vout[i].nValue)) throw std::runtime_error("CWallet::GetCredit() : value out of range");
        if (IsOutputMine(i)) nCredit += vout[i].nValue;
        // Checked after each addition, so the running sum stays within the money range and cannot
        // overflow on the next one.
        if (!MoneyRange(nCredit)) throw std::runtime_error("CWallet::GetCredit() : value out of range");
    }
    nCacheCredit = nCredit;
    fCacheCredit = true;
    return nCacheCredit;
}

int64_t CWalletTx::GetCachedChange() const {
    if (fCacheChange) return nCacheChange;
    nCacheChange = pwalletOwner->GetChange(*this);
    fCacheChange = true;
    return nCacheChange;
}

void CWalletTx::GetAmounts(std::list<std::pair<CDestination, int64_t>>& listReceived,
                           std::list<std::pair<CDestination, int64_t>>& listSent, int64_t& nFee,
                           std::string& strSentAccount) const {
    nFee = 0;
    listReceived.clear();
    listSent.clear();
    strSentAccount = strSourceAccount;

    // A debit above zero means the wallet paid for this transaction, and that decides below which
    // outputs are listed.
    int64_t nDebit = GetCachedDebit();
    if (nDebit > 0) {
        int64_t nValueOut = GetValueOut();
        int64_t nBurned = GetBurnedValue();
        // A debit of 100 with 95 paid out and 2 burned leaves a fee of 3.
        nFee = nDebit - nValueOut - nBurned;
        OutputDebugStringF("OutValue: %lld, fee: %lld, burned: %lld\n", (long long)nValueOut,
                           (long long)nFee, (long long)nBurned);
    }

    for (const CTxOut& txout : vout) {
        if (txout.scriptPubKey.empty()) continue;
        bool fIsMine;
        if (nDebit > 0) {
            // Change goes into neither list, or money coming back would show as both sent and
            // received.
            if (pwalletOwner->IsChange(txout)) continue;
            fIsMine = pwalletOwner->IsMine(txout);
        } else {
            fIsMine = pwalletOwner->IsMine(txout);
            if (!fIsMine) continue;
        }
        CDestination address;
        if (!ExtractDestination(txout.scriptPubKey, address)) {
            OutputDebugStringF("CWalletTx::GetAmounts: Unknown transaction type found, txid %s\n",
                               GetHash().ToString().c_str());
            // An output whose script is not understood is still listed, so its amount is not lost
            // from the totals.
            address = CNoDestination();
        }
        // A payment from the wallet to one of its own addresses that is not change lands in both
        // lists.
        if (nDebit > 0) listSent.push_back(std::make_pair(address, txout.nValue));
        if (fIsMine) listReceived.push_back(std::make_pair(address, txout.nValue));
    }
}

// Sent amounts and the fee go to the account the transaction was made from, received ones to the
// account its address is filed under. An address missing from the book counts for the account with
// the empty name.
void CWalletTx::GetAccountAmounts(const std::string& strAccount, int64_t& nReceived, int64_t& nSent,
                                  int64_t& nFee) const {
    nReceived = nSent = nFee = 0;
    int64_t allFee;
    std::string strSentAccount;
    std::list<std::pair<CDestination, int64_t>> listReceived, listSent;
    GetAmounts(listReceived, listSent, allFee, strSentAccount);

    if (strAccount == strSentAccount) {
        for (const auto& s : listSent) nSent += s.second;
        nFee = allFee;
    }
    LOCK(pwalletOwner->cs_wallet);
    for (const auto& r : listReceived) {
        auto mi = pwalletOwner->mapAddressBook.find(r.first);
        if (mi != pwalletOwner->mapAddressBook.end()) {
            if (mi->second == strAccount) nReceived += r.second;
        } else if (strAccount.empty()) {
            nReceived += r.second;
        }
    }
}

// One confirmation is enough. An unconfirmed transaction is trusted only if fConfChange is off and
// it, like each unconfirmed ancestor the walk reaches, is final and spends the wallet's own coins.
bool CWalletTx::IsTrusted() const {
    if (!IsFinal()) return false;
    int nDepth = GetCachedDepth();
    if (nDepth >= 1) return true;
    if (nDepth < 0) return false;
    if (fConfChange || GetCachedDebit() <= 0) return false;

    // Walks the unconfirmed ancestry breadth first. An ancestor reached along several
    // paths (a diamond of spends) is examined once: its answer cannot differ the second
    // time, and re-walking it would cost time exponential in the depth of the diamonds.
    std::map<uint256, const CMerkleTx*> mapPrev;
    // Each entry with its hash (the supporting ones' keys in mapPrev); null for this one.
    std::deque<std::pair<const CMerkleTx*, const uint256*>> vWorkQueue;
    std::set<uint256> setSeen;
    vWorkQueue.emplace_back(this, nullptr);
    setSeen.insert(GetHash());
    while (!vWorkQueue.empty()) {
        const auto [ptx, phash] = vWorkQueue.front();
        vWorkQueue.pop_front();
        if (!ptx->IsFinal()) return false;
        int nPDepth = ptx->GetDepthInMainChain();
        if (nPDepth < 0 && phash != nullptr) {
            // A copy carried along from before its transaction got into a block knows no
            // block, and once the transaction has left the memory pool for one it reads as
            // in neither: the wallet's own entry of it knows the block. (This wallet's next
            // payment made from a change would otherwise stop counting when the payment
            // before it is confirmed.) A copy still in the pool reads as its entry would.
            LOCK(pwalletOwner->cs_wallet);
            const auto mi = pwalletOwner->mapWallet.find(*phash);
            if (mi != pwalletOwner->mapWallet.end()) nPDepth = std::max(nPDepth, mi->second.GetDepthInMainChain());
        }
        // A confirmed ancestor ends its branch: what it spent no longer matters.
        if (nPDepth >= 1) continue;
        if (nPDepth < 0) return false;
        if (pwalletOwner->GetDebit(*ptx) <= 0) return false;

        if (mapPrev.empty()) {
            // The map and the queue point into vtxSupporting, so that list must not change during
            // the walk.
            for (const CMerkleTx& tx : vtxSupporting) mapPrev[tx.GetHash()] = &tx;
        }
        for (const CTxIn& txin : ptx->vin) {
            auto mi = mapPrev.find(txin.prevout.hash);
            // An unknown parent cannot be judged, so the answer is no. This holds for confirmed
            // parents too, which is why AddSupportingTransactions stores them as well.
            if (mi == mapPrev.end()) return false;
            if (setSeen.insert(txin.prevout.hash).second) vWorkQueue.emplace_back(mi->second, &mi->first);
        }
    }
    return true;
}

int CWalletTx::GetRequestCount() const { return RequestCount(nullptr); }

int CWalletTx::GetRequestCount(const uint256& hashTx) const { return RequestCount(&hashTx); }

// Returns -1 when the wallet keeps no count. Minted transactions are counted by their block,
// others by their own hash; passing that hash in saves computing it.
int CWalletTx::RequestCount(const uint256* phashTx) const {
    LOCK(pwalletOwner->cs_wallet);
    int nRequests = -1;
    if (IsCoinbaseTx() || IsCoinstakeTx()) {
        if (hashBlock != 0) {
            auto mi = pwalletOwner->mapRequests.find(hashBlock);
            if (mi != pwalletOwner->mapRequests.end()) nRequests = mi->second;
        }
    } else {
        auto mi = pwalletOwner->mapRequests.find(phashTx ? *phashTx : GetHash());
        if (mi != pwalletOwner->mapRequests.end()) {
            nRequests = mi->second;
            if (nRequests == 0 && hashBlock != 0) {
                auto mib = pwalletOwner->mapRequests.find(hashBlock);
                // Nobody asked for the transaction itself, but it is in a block: the block's count
                // is used, or 1 if the block has none.
                nRequests = mib != pwalletOwner->mapRequests.end() ? mib->second : 1;
            }
        }
    }
    return nRequests;
}
