// Chain parameters and the process-wide chain state.
// The parameters hold main-network values from static initialisation on; the test network
// replaces a few once, through ApplyTestNetParameters, before the block index is loaded and
// before other threads run. The state starts empty and is guarded by cs_main unless its
// comment names another lock. Block index entries and orphan blocks are never freed.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "chain/blockmap.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/sync.h"
#include "support/timedata.h"
#include "support/uint256.h"

class CWallet;

// ---- Chain parameters (main-network values) ----

// Network magic: starts every peer message and every block-file record.
extern unsigned char pchMessageStart[4];
extern const uint256 hashGenesisBlock;
extern const uint256 hashGenesisBlockTestNet;
// Easiest proof-of-work target in force (2^232 - 1; the test network's once selected).
extern CBigNum bnProofOfWorkLimit;
extern CBigNum bnProofOfStakeLimit;        // 2^236 - 1
extern CBigNum bnProofOfWorkLimitTestNet;  // 2^240 - 1
extern const unsigned int nTargetSpacing;        // seconds between blocks
extern unsigned int nStakeMinAge;                // a coin's age before it may stake
extern const unsigned int nStakeMaxAge;          // age cap in stake weight
extern const unsigned int nModifierInterval;     // stake modifier interval, seconds
extern int nCoinbaseMaturity;                    // confirmations before minted coins spend
// Retarget interval in blocks of the first retarget rule (300 s / nTargetSpacing);
// for the chain's own target code only.
extern const int64_t nInterval;
// Pushes appended to the coinbase script of new block templates (empty).
extern CScript COINBASE_FLAGS;
// Prefix hashed in front of a message signed with a wallet key.
extern const std::string strMessageMagic;

// Switches the parameters to the test network: message start, proof-of-work limit and
// minimum stake age. Idempotent; call before the block index is loaded.
void ApplyTestNetParameters();

// The genesis hash of the selected network (fTestNet).
const uint256& GetGenesisHash();

// ---- Chain state ----

// Guards every item below unless its comment says otherwise; first in the lock order.
extern CCriticalSection cs_main;
// Every known block by hash; owns its entries, whose phashBlock points at their key.
extern BlockMap mapBlockIndex;
extern CBlockIndex* pindexGenesisBlock;
extern CBlockIndex* pindexBest;          // tip of the best chain; stored atomically (BestIndexWithoutLock)
extern std::atomic<int> nBestHeight;    // its height; -1 while there is no chain (read without cs_main by the GUI)
extern uint256 hashBestChain;
extern uint256 nBestChainTrust;
extern uint256 nBestInvalidTrust;        // highest trust seen on a chain found invalid
extern int64_t nTimeBestReceived;        // GetTime when the current tip was set
extern unsigned int nTransactionsUpdated;  // bumped on every pool or best-chain change

// The tip for a thread that does not hold cs_main (the stake minter, the desktop's timers,
// the download test): SetBestChain stores pindexBest atomically, so this sees the old tip or
// the new one, either an entry that lives as long as the process.
inline CBlockIndex* BestIndexWithoutLock() { return std::atomic_ref<CBlockIndex*>(pindexBest).load(); }

// Stakes (outpoint, coinstake time) of the proof-of-stake blocks in the index.
extern std::set<std::pair<COutPoint, unsigned int>> setStakeSeen;
// Blocks whose predecessor is unknown, by hash (owning) and by previous hash.
extern std::map<uint256, CBlock*> mapOrphanBlocks;
extern std::multimap<uint256, CBlock*> mapOrphanBlocksByPrev;
extern std::set<std::pair<COutPoint, unsigned int>> setStakeSeenOrphan;
// Transactions with missing inputs, by id, and their ids by each missing parent.
extern std::map<uint256, CTransaction> mapOrphanTransactions;
extern std::map<uint256, std::set<uint256>> mapOrphanTransactionsByPrev;

// Start heights announced by peers; its median is the peers' chain height.
extern CMedianFilter<int> cPeerBlockCounts;

// Block file that new blocks are appended to; for the block-file code only.
extern unsigned int nCurrentBlockFile;

// The wallets the chain notifies; guarded by cs_setpwalletRegistered, taken after cs_main.
extern std::set<CWallet*> setpwalletRegistered;
extern CCriticalSection cs_setpwalletRegistered;

// ---- Settings made at start-up ----

// -fastindex: trust the block hash cached in stored index records older than a day.
extern bool fUseFastIndex;
// -minersleep: milliseconds the stake minter pauses after a search that found nothing.
extern unsigned int nMinerSleep;

// Wallet parameters kept with the chain's globals; they change at run time through
// commands and settings.
extern int64_t nTransactionFee;     // fee per started 1,000 bytes
// Kept out of staking; set by a command or a setting while the minter reads it.
extern std::atomic<int64_t> nReserveBalance;
extern int64_t nMinimumInputValue;  // smallest output coin selection uses
static const int64_t DEFAULT_MINIMUM_INPUT_VALUE = 0;  // without -mininput
// Length in seconds of the stake minter's last coinstake search window; 0 while it waits
// (locked wallet, initial download). Written by the minter thread, read without a lock.
extern std::atomic<int64_t> nLastCoinStakeSearchInterval;

