#include "chain/reward.h"

#include "chain/chainstate.h"
#include "chain/txdb.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"

namespace {

const int64_t COIN = 100000000;
const int64_t CENT = 1000000;

// Interest of 2.5 % of a coin per 365 + 8/33 coin-days, as the pair 82,500,000 / 12,053.
const uint64_t nStakeRewardNumerator = 82500000;
const int64_t nStakeRewardDenominator = 12053;

bool PrintCreation() { return fDebug && GetBoolArg("-printcreation"); }
bool PrintCoinAge() { return fDebug && GetBoolArg("-printcoinage"); }

struct MultiplierBand {
    int nLastHeight;  // inclusive upper bound of the band
    int64_t nMultiplier;
};
const MultiplierBand kMultiplierBands[] = {
    {87600, 80},    {175200, 40},   {350400, 2},   {403800, 1},
    {614040, 48},   {824280, 24},   {1034520, 12}, {1244760, 6},
    {1455000, 3},   {1665240, 2},
};

}  // namespace

int64_t GetProofOfStakeMultiplier(int nHeight) {
    for (const MultiplierBand& band : kMultiplierBands)
        if (nHeight <= band.nLastHeight) return band.nMultiplier;
    return 1;
}

int64_t GetProofOfWorkReward(int64_t nFees) {
    // Without a best block the next one is the genesis block's successor at the latest.
    const int nNextHeight = pindexBest ? pindexBest->nHeight + 1 : 0;
    const int64_t nSubsidy = nNextHeight < 5 ? 25000000 * COIN : 1 * COIN;
    if (PrintCreation())
        OutputDebugStringF("GetProofOfWorkReward() : create=%s nSubsidy=%lld\n",
                           FormatMoney(nSubsidy).c_str(), (long long)nSubsidy);
    return nSubsidy + nFees;
}

int64_t GetProofOfStakeReward(int /*nHeight*/, int64_t nCoinAge, int64_t /*nFees*/) {
    // The product is defined as a 64-bit two's-complement value; it wraps for coin ages
    // beyond about 1.1e11 coin-days. Unsigned arithmetic gives that value without the
    // undefined behaviour of a signed overflow.
    const int64_t nProduct = (int64_t)((uint64_t)nCoinAge * nStakeRewardNumerator);
    // Truncate before scaling; |nProduct / 12053| * 80 stays far inside 64 bits.
    const int64_t nSubsidy =
        (nProduct / nStakeRewardDenominator) * GetProofOfStakeMultiplier(nBestHeight);
    if (PrintCreation())
        OutputDebugStringF("GetProofOfStakeReward(): create=%s nCoinAge=%lld\n",
                           FormatMoney(nSubsidy).c_str(), (long long)nCoinAge);
    return nSubsidy;
}

bool CTransaction::GetCoinAge(CTxDB& txdb, uint64_t& nCoinAge) const {
    CBigNum bnCentSecond = 0;  // value in cents times seconds rested; never overflows
    nCoinAge = 0;
    if (IsCoinbaseTx()) return true;

    for (const CTxIn& txin : vin) {
        // Inputs that cannot be found add no age; whether they may be spent at all is
        // decided by the input checks, not here.
        CTxIndex txindex;
        if (!txdb.ReadTxIndex(txin.prevout.hash, txindex)) continue;
        CTransaction txPrev;
        if (!txPrev.ReadFromDisk(txindex.pos)) continue;
        if (txin.prevout.n >= txPrev.vout.size()) continue;
        if (nTime < txPrev.nTime) return false;  // transaction timestamp violation

        CBlock block;
        if (!block.ReadFromDisk(txindex.pos.nFile, txindex.pos.nBlockPos, false)) return false;
        // The minimum age runs from the time of the block that holds the spent output,
        // while the age itself is measured from the spent transaction's own time.
        if ((int64_t)block.nTime + nStakeMinAge > (int64_t)nTime) continue;

        const int64_t nValueIn = txPrev.vout[txin.prevout.n].nValue;
        const uint32_t nTimeDiff = nTime - txPrev.nTime;
        bnCentSecond += CBigNum((long long)nValueIn) * CBigNum(nTimeDiff) / CBigNum((long long)CENT);
        if (PrintCoinAge())
            OutputDebugStringF("coin age nValueIn=%lld nTimeDiff=%d bnCentSecond=%s\n",
                               (long long)nValueIn, (int)nTimeDiff, bnCentSecond.ToString().c_str());
    }

    const CBigNum bnCoinDay = bnCentSecond * CBigNum((long long)CENT) / CBigNum((long long)COIN) /
                              CBigNum(24 * 60 * 60);
    if (PrintCoinAge()) OutputDebugStringF("coin age bnCoinDay=%s\n", bnCoinDay.ToString().c_str());
    nCoinAge = bnCoinDay.getuint64();
    return true;
}

bool CBlock::GetCoinAge(uint64_t& nCoinAge) const {
    nCoinAge = 0;
    CTxDB txdb("r");
    for (const CTransaction& tx : vtx) {
        uint64_t nTxCoinAge = 0;
        if (!tx.GetCoinAge(txdb, nTxCoinAge)) return false;
        nCoinAge += nTxCoinAge;
    }
    if (nCoinAge == 0) nCoinAge = 1;  // a block always counts as consuming some age
    if (PrintCoinAge())
        OutputDebugStringF("block coin age total nCoinDays=%lld\n", (long long)nCoinAge);
    return true;
}
