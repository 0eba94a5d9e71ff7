// The stake minter: the thread that turns the wallet's coins into proof-of-stake blocks.
// Each pass takes a proof-of-stake template (kept while the tip, the memory pool and the
// clock leave it unchanged), lets CBlock::SignBlock (defined here) search a coinstake
// through the wallet and sign the block, and submits a signed block with CheckStake.
// The thread holds no lock while it waits or searches; CheckStake takes cs_main and, inside
// it, the wallet's lock. The node thread runs StakeMiner on the minter thread it counts.
#pragma once

#include <cstdint>
#include <memory>

#include "support/uint256.h"

class CBlock;
class CBlockIndex;
class CWallet;

// Length in seconds of the last coinstake search window; 0 while the minter waits.
// Written by the minter thread, read by the status commands and the GUI.
extern int64_t nLastCoinStakeSearchInterval;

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

// Waits until the minter thread (counted by the network's thread counters) has ended;
// shutdown calls it, with fShutdown set, before the wallet goes.
void WaitForStakeMiner();
