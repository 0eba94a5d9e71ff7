#include "chain/reward.h"

#include "chain/block.h"
#include "chain/chainstate.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"

namespace {

const int64_t COIN = 100000000;

// Interest of 2.5 % of a coin per 365 + 8/33 coin-days, as the pair 82,500,000 / 12,053.
const uint64_t nStakeRewardNumerator = 82500000;
const int64_t nStakeRewardDenominator = 12053;

bool PrintCreation() { return fDebug && GetBoolArg("-printcreation"); }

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
