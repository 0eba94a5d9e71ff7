// The stake minter: the thread that turns the wallet's coins into proof-of-stake blocks.
// Each pass takes a proof-of-stake template (kept while the tip, the memory pool and the
// clock leave it unchanged), lets CBlock::SignBlock (defined here) search a coinstake
// through the wallet and sign the block, and submits a signed block with CheckStake.
// The thread holds no lock while it waits or searches; CheckStake takes cs_main and, inside
// it, the wallet's lock.
#pragma once

#include <cstdint>
#include <memory>

#include "support/uint256.h"

class CBlock;
class CBlockIndex;
class CWallet;

// The minter writes nLastCoinStakeSearchInterval (chain/chainstate.h) after each search.

// Checks a signed proof-of-stake block and the current tip, records the block with the
// wallet and submits it. True when the chain accepted it.
bool CheckStake(CBlock* pblock, CWallet& wallet);

// One pass of the minter after its waits: a proof-of-stake template on the current tip and
// a coinstake search on it. The template is rebuilt only when the best block or the memory
// pool changed, or a pooled transaction it left out for lying in the future has come due;
// otherwise a copy of the kept one serves, which is what a rebuild would give.
class StakeMinterPass {
public:
    // False when no template could be built (the minter then ends). pblockSigned receives
    // the signed block when the search found a kernel, else stays null.
    bool Run(CWallet& wallet, std::unique_ptr<CBlock>& pblockSigned);
    // Forgets the kept template.
    void Reset();
    // Templates built so far; for tests and benchmarks.
    uint64_t TemplatesBuilt() const { return nTemplatesBuilt; }

private:
    std::unique_ptr<CBlock> pblockKept;
    const CBlockIndex* pindexKept = nullptr;
    uint256 hashKept;  // the kept tip's hash: an entry's address alone could be reused
    unsigned int nTransactionsUpdatedKept = 0;
    int64_t nFutureTxTimeKept = 0;
    int64_t nFeesKept = 0;
    uint64_t nTemplatesBuilt = 0;
};

// The minter loop for the life of the node; returns once fShutdown is set or no template
// can be built.
void StakeMiner(CWallet* pwallet);

// Starts the minter thread on the wallet (start-up, unless -staking=0), counted in the
// network's thread counter of the minter; StopStakeMiner waits until it has ended
// (shutdown, with fShutdown already set, before the wallet goes). Both are no-ops when
// there is nothing to start or stop. Called on the main thread only.
void StartStakeMiner(CWallet* pwallet);
void StopStakeMiner();
