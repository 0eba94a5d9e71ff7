// Block templates: a new block on top of the best block with its coinbase, the memory-pool
// transactions chosen first by priority and then by fee rate, the target and the header
// times. The caller owns the returned block and adds what its kind needs: the stake
// minter the coinstake and signature, the mining commands the extra nonce and the nonce.
// CreateNewBlock takes cs_main and then the memory pool's lock for the whole selection;
// the coinbase and the target are prepared before. A build reads each confirmed
// transaction that pooled transactions spend from disk once, however many spend it. The
// bounded lines that judging the pooled transactions logs (support/logging.h) are at most
// 20 a minute across all templates. It throws only what opening the index database throws
// (std::runtime_error).
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

class CBlock;
class CTransaction;
class CWallet;

// Template sizes in bytes without -blockmaxsize, -blockprioritysize and -blockminsize.
inline constexpr unsigned int kDefaultBlockMaxSize = 1000000;
inline constexpr unsigned int kDefaultBlockPrioritySize = 27000;
inline constexpr unsigned int kDefaultBlockMinSize = 0;

// One rated pool transaction: its priority (base units x confirmations per byte), its
// fee per 1,000 bytes and the pooled transaction itself.
typedef std::tuple<double, double, const CTransaction*> TxPriority;

// The order of the selection heap. With fByFee the higher fee rate comes first and equal
// rates fall back to priority; otherwise the other way round. As a "less than" for
// std::make_heap, so the heap's front is the best entry.
class TxPriorityCompare {
public:
    explicit TxPriorityCompare(bool fByFeeIn) : fByFee(fByFeeIn) {}
    bool operator()(const TxPriority& a, const TxPriority& b) const;

private:
    bool fByFee;
};

// What the build worked out for one transaction of the template, from the outputs it
// spends, so that describing a kept template needs no fetch of them again.
struct BlockTemplateTx {
    int64_t nFee = 0;          // value in less value out less burned value
    unsigned int nSigOps = 0;  // legacy count plus pay-to-script-hash count
    // Positions in the block (the coinbase is 0) of the transactions it spends, in the
    // order of their hashes; only transactions of the template, which all come before it.
    std::vector<int64_t> vDepends;
};

// What a template build saw besides the block, for callers that keep a template while
// nothing it depends on has changed.
struct BlockTemplateInfo {
    int64_t nFees = 0;  // fees of the chosen transactions
    // The earliest nTime of a pooled transaction left out only because it lay in the
    // future; 0 when none was. A kept template is stale once the clock reaches it.
    int64_t nEarliestFutureTxTime = 0;
    // One entry per transaction of the block as built, the coinbase's first (fee 0, no
    // dependencies, its legacy count). A caller that inserts a transaction (the stake
    // minter's coinstake) has entries that no longer line up with the block.
    std::vector<BlockTemplateTx> vTx;
};

// A template on top of pindexBest: proof of stake (an empty coinbase output, height push in
// the coinbase script) or proof of work (a coinbase paying a key reserved from pwallet's
// key pool and returned at once, input script left for the extra nonce). Null when no key
// can be had for a proof-of-work coinbase. pFees, when given, receives the chosen
// transactions' fees; pInfo, when given, what the build saw.
std::unique_ptr<CBlock> CreateNewBlock(CWallet* pwallet, bool fProofOfStake = false,
                                       int64_t* pFees = nullptr, BlockTemplateInfo* pInfo = nullptr);

// Transaction count and size in bytes (with the 1,000-byte start) of the last template
// built; both 0 before the first. Written by CreateNewBlock under cs_main, read by the
// mining status commands.
extern uint64_t nLastBlockTx;
extern uint64_t nLastBlockSize;
