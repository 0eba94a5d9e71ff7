#include "chain/chainstate.h"

#include "support/globals.h"

// ---- Chain parameters ----

unsigned char pchMessageStart[4] = {0xb1, 0xc5, 0xf5, 0xb2};

const uint256 hashGenesisBlock("0x00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de");
// The test network has a genesis block of its own: the main block's content with the
// test-network limit as its bits (0x1f00ffff) and a nonce (175309) mined once to meet it.
// The test-network checkpoint table holds this hash at height 0.
const uint256 hashGenesisBlockTestNet("0x0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30");

CBigNum bnProofOfWorkLimit(~uint256(0) >> 24);
CBigNum bnProofOfStakeLimit(~uint256(0) >> 20);
CBigNum bnProofOfWorkLimitTestNet(~uint256(0) >> 16);

const unsigned int nTargetSpacing = 90;
const int64_t nInterval = 300 / nTargetSpacing;
unsigned int nStakeMinAge = 60 * 60 * 24;
const unsigned int nStakeMaxAge = (unsigned int)-1;
const unsigned int nModifierInterval = 10 * 60;
int nCoinbaseMaturity = 10;

CScript COINBASE_FLAGS;
const std::string strMessageMagic = "mosVantrel Signed Message:\n";

void ApplyTestNetParameters() {
    static const unsigned char pchTestNetMessageStart[4] = {0xc1, 0xc6, 0xc1, 0xc6};
    for (int i = 0; i < 4; i++) pchMessageStart[i] = pchTestNetMessageStart[i];
    bnProofOfWorkLimit = bnProofOfWorkLimitTestNet;
    nStakeMinAge = 60 * 60;
    nCoinbaseMaturity = 10;
}

const uint256& GetGenesisHash() { return fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock; }

// ---- Chain state ----

CCriticalSection cs_main;
BlockMap mapBlockIndex;
CBlockIndex* pindexGenesisBlock = nullptr;
CBlockIndex* pindexBest = nullptr;
std::atomic<int> nBestHeight{-1};
uint256 hashBestChain = 0;
uint256 nBestChainTrust = 0;
uint256 nBestInvalidTrust = 0;
int64_t nTimeBestReceived = 0;
unsigned int nTransactionsUpdated = 0;

std::set<std::pair<COutPoint, unsigned int>> setStakeSeen;
std::map<uint256, CBlock*> mapOrphanBlocks;
std::multimap<uint256, CBlock*> mapOrphanBlocksByPrev;
std::set<std::pair<COutPoint, unsigned int>> setStakeSeenOrphan;
std::map<uint256, CTransaction> mapOrphanTransactions;
std::map<uint256, std::set<uint256>> mapOrphanTransactionsByPrev;

CMedianFilter<int> cPeerBlockCounts(5, 0);

unsigned int nCurrentBlockFile = 1;

std::set<CWallet*> setpwalletRegistered;
CCriticalSection cs_setpwalletRegistered;

// ---- Settings made at start-up ----

bool fUseFastIndex = true;
unsigned int nMinerSleep = 500;

int64_t nTransactionFee = 10000;
std::atomic<int64_t> nReserveBalance{0};
int64_t nMinimumInputValue = DEFAULT_MINIMUM_INPUT_VALUE;
std::atomic<int64_t> nLastCoinStakeSearchInterval{0};
