#include "rpc/chain_cmds.h"

#include <mutex>

#include <stdexcept>
#include <vector>

#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/mempool.h"
#include "chain/merkletx.h"
#include "chain/status.h"
#include "chain/syncpoint.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "primitives/block.h"
#include "rpc/txjson.h"
#include "rpc/values.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/version.h"

static const int64_t kCent = 1000000;  // 0.01 coins: the step settxfee keeps

static double DifficultyOfBits(unsigned int nBits) {
    int nShift = (nBits >> 24) & 0xff;
    double dDiff = (double)0x0000ffff / (double)(nBits & 0x00ffffff);
    while (nShift < 29) {
        dDiff *= 256.0;
        nShift++;
    }
    while (nShift > 29) {
        dDiff /= 256.0;
        nShift--;
    }
    return dDiff;
}

namespace {

// The targets of the newest block of each kind on the best chain, for the tip they were
// found from. Past the last proof-of-work height the newest such block lies ever deeper
// below the tip, and the status commands would walk to it on every call. A tip's hash
// fixes its whole ancestry, so what is kept for a hash holds for as long as that hash is
// the tip, whichever entry stands for it; the entry itself is only the quick test.
struct LastTargets {
    std::mutex mutex;  // leaf; the walk itself runs under cs_main, held by the callers
    const CBlockIndex* pindexTip = nullptr;
    uint256 hashTip;
    unsigned int nBits[2] = {0, 0};  // [fProofOfStake]
};

LastTargets lastTargets;

bool IsKeptTip(const CBlockIndex* pindex) {
    return pindex == lastTargets.pindexTip && pindex->GetBlockHash() == lastTargets.hashTip;
}

// The target of GetLastBlockIndex(pindexTip, fProofOfStake): the same walk, which stops
// early where it meets the tip of the last call, whose answer it then takes.
unsigned int LastTargetOfKind(const CBlockIndex* pindexTip, bool fProofOfStake) {
    std::lock_guard<std::mutex> lock(lastTargets.mutex);
    if (lastTargets.pindexTip != nullptr && IsKeptTip(pindexTip)) return lastTargets.nBits[fProofOfStake];
    unsigned int nBits[2];
    for (int nKind = 0; nKind < 2; ++nKind) {
        const CBlockIndex* pindex = pindexTip;
        while (true) {
            if (lastTargets.pindexTip != nullptr && IsKeptTip(pindex)) {
                nBits[nKind] = lastTargets.nBits[nKind];
                break;
            }
            if (pindex->pprev == nullptr || pindex->IsStakeBlock() == (nKind == 1)) {
                nBits[nKind] = pindex->nBits;
                break;
            }
            pindex = pindex->pprev;
        }
    }
    lastTargets.pindexTip = pindexTip;
    lastTargets.hashTip = pindexTip->GetBlockHash();
    lastTargets.nBits[0] = nBits[0];
    lastTargets.nBits[1] = nBits[1];
    return nBits[fProofOfStake];
}

}  // namespace

double GetDifficulty(const CBlockIndex* blockindex) {
    if (blockindex == nullptr) return GetLastDifficulty(false);
    return DifficultyOfBits(blockindex->nBits);
}

double GetLastDifficulty(bool fProofOfStake) {
    const CBlockIndex* pindexTip = pindexBest;
    if (pindexTip == nullptr) return 1.0;
    return DifficultyOfBits(LastTargetOfKind(pindexTip, fProofOfStake));
}

// The 64-digit hash text without its leading zeros; empty for a trust of zero.
static std::string TrustText(const uint256& trust) {
    const std::string hex = trust.GetHex();
    const size_t first = hex.find_first_not_of('0');
    return first == std::string::npos ? std::string() : hex.substr(first);
}

static size_t BlockSerializedSize(const CBlock& block) {
    size_t nSize = CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());
    for (const CTransaction& tx : block.vtx) nSize += ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
    return nSize + GetSizeOfCompactSize(block.vchBlockSig.size()) + block.vchBlockSig.size();
}

Object blockToJSON(const CBlock& block, const CBlockIndex* blockindex, bool fTxDetails) {
    Object result;
    result.push_back(Pair("hash", block.GetHash().GetHex()));
    // The depth of the block's coinbase placed in this very block: -1 off the best chain.
    CMerkleTx txGen(block.vtx[0]);
    txGen.SetMerkleBranch(&block);
    result.push_back(Pair("confirmations", txGen.GetDepthInMainChain()));
    result.push_back(Pair("size", (int64_t)BlockSerializedSize(block)));
    result.push_back(Pair("height", blockindex->nHeight));
    result.push_back(Pair("version", block.nVersion));
    result.push_back(Pair("merkleroot", block.hashMerkleRoot.GetHex()));
    result.push_back(Pair("mint", ValueFromAmount(blockindex->nMint)));
    result.push_back(Pair("time", (int64_t)block.nTime));
    result.push_back(Pair("nonce", (int64_t)block.nNonce));
    result.push_back(Pair("bits", HexBits(block.nBits)));
    result.push_back(Pair("difficulty", GetDifficulty(blockindex)));
    result.push_back(Pair("blocktrust", TrustText(blockindex->GetBlockTrust())));
    result.push_back(Pair("chaintrust", TrustText(blockindex->nChainTrust)));
    if (blockindex->pprev) result.push_back(Pair("previousblockhash", blockindex->pprev->GetBlockHash().GetHex()));
    if (blockindex->pnext) result.push_back(Pair("nextblockhash", blockindex->pnext->GetBlockHash().GetHex()));
    result.push_back(Pair("flags", strprintf("%s%s", blockindex->IsStakeBlock() ? "proof-of-stake" : "proof-of-work",
                                             blockindex->HasGeneratedModifier() ? " stake-modifier" : "")));
    result.push_back(Pair("proofhash", blockindex->hashProof.GetHex()));
    result.push_back(Pair("entropybit", (int)blockindex->GetStakeEntropyBit()));
    result.push_back(Pair("modifier", strprintf("%016llx", (unsigned long long)blockindex->nStakeModifier)));
    result.push_back(Pair("modifierchecksum", strprintf("%08x", (unsigned int)blockindex->nStakeModifierChecksum)));

    Array txinfo;
    for (const CTransaction& tx : block.vtx) {
        if (fTxDetails) {
            Object entry;
            entry.push_back(Pair("txid", tx.GetHash().GetHex()));
            TxToJSON(tx, 0, entry);
            txinfo.push_back(std::move(entry));
        } else {
            txinfo.push_back(tx.GetHash().GetHex());
        }
    }
    result.push_back(Pair("tx", std::move(txinfo)));
    if (block.IsStakeBlock()) result.push_back(Pair("signature", HexStr(block.vchBlockSig.begin(), block.vchBlockSig.end())));
    return result;
}

Value getbestblockhash(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getbestblockhash\nReturns the hash of the best block in the longest block chain.");
    return hashBestChain.GetHex();
}

Value getblockcount(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getblockcount\nReturns the number of blocks in the longest block chain.");
    return nBestHeight.load();
}

Value getdifficulty(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getdifficulty\nReturns the difficulty as a multiple of the minimum difficulty.");
    Object obj;
    obj.push_back(Pair("proof-of-work", GetDifficulty()));
    obj.push_back(Pair("proof-of-stake", GetLastDifficulty(true)));
    obj.push_back(Pair("search-interval", (int)nLastCoinStakeSearchInterval.load()));
    return obj;
}

Value settxfee(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 1 || AmountFromValue(params[0]) < MIN_TX_FEE)
        throw std::runtime_error("settxfee <amount>\n<amount> is a real and is rounded to the nearest 0.01");
    // Cut to whole cents: the rounding is downward, whatever the usage text says.
    nTransactionFee = AmountFromValue(params[0]);
    nTransactionFee = (nTransactionFee / kCent) * kCent;
    return true;
}

Value getrawmempool(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getrawmempool\nReturns all transaction ids in memory pool.");
    std::vector<uint256> vtxid;
    mempool.queryHashes(vtxid);
    Array a;
    for (const uint256& hash : vtxid) a.push_back(hash.GetHex());
    return a;
}

Value getblockhash(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("getblockhash <index>\nReturns hash of block in best-block-chain at <index>.");
    const int nHeight = params[0].get_int();
    if (nHeight < 0 || nHeight > nBestHeight) throw std::runtime_error("Block number out of range.");
    const CBlockIndex* pblockindex = FindBlockByHeight(nHeight);
    // Null only if the best chain in memory lost a height; an error, never a crash.
    if (pblockindex == nullptr) throw JSONRPCError(RPC_MISC_ERROR, "Block not found in the best chain");
    return pblockindex->GetBlockHash().GetHex();
}

// Reads the entry's block with its transactions. A block that does not read back whole, or
// reads back as another block, is reported instead of being shown half-empty; so is one whose
// transactions were damaged in the block file beneath an intact header, which was shown with
// those transactions as its own and "confirmations" -1, as if off the best chain. The tree
// built for the check is the one the block's confirmations are then read from.
static CBlock ReadBlockForJSON(const CBlockIndex* pindex) {
    CBlock block;
    if (!block.ReadFromDisk(pindex, true) || block.vtx.empty() || block.BuildMerkleTree() != block.hashMerkleRoot)
        throw JSONRPCError(RPC_MISC_ERROR, "Can't read block from disk");
    return block;
}

Value getblock(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("getblock <hash> [txinfo]\n"
                                 "txinfo optional to print more detailed tx info\n"
                                 "Returns details of a block with given block-hash.");
    uint256 hash;
    hash.SetHex(params[0].get_str());
    const auto mi = mapBlockIndex.find(hash);
    if (mi == mapBlockIndex.end()) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Block not found");
    const CBlockIndex* pblockindex = mi->second;
    const bool fTxDetails = params.size() > 1 ? params[1].get_bool() : false;
    const CBlock block = ReadBlockForJSON(pblockindex);
    return blockToJSON(block, pblockindex, fTxDetails);
}

Value getblockbynumber(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("getblockbynumber <number> [txinfo]\n"
                                 "txinfo optional to print more detailed tx info\n"
                                 "Returns details of a block with given block-number.");
    const int nHeight = params[0].get_int();
    if (nHeight < 0 || nHeight > nBestHeight) throw std::runtime_error("Block number out of range.");
    const CBlockIndex* pblockindex = BestChainEntryAtHeight(nHeight);
    if (pblockindex == nullptr) throw JSONRPCError(RPC_MISC_ERROR, "Block not found in the best chain");
    const bool fTxDetails = params.size() > 1 ? params[1].get_bool() : false;
    const CBlock block = ReadBlockForJSON(pblockindex);
    return blockToJSON(block, pblockindex, fTxDetails);
}

Value getcheckpoint(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getcheckpoint\nShow info of synchronized checkpoint.\n");
    uint256 hashCheckpoint;
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        hashCheckpoint = Checkpoints::hashSyncCheckpoint;
    }
    // find, not operator[]: a look-up must never add an entry to the block index.
    const auto mi = mapBlockIndex.find(hashCheckpoint);
    if (mi == mapBlockIndex.end() || mi->second == nullptr)
        throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Sync checkpoint block not in the block index");
    const CBlockIndex* pindexCheckpoint = mi->second;

    Object result;
    result.push_back(Pair("synccheckpoint", hashCheckpoint.GetHex()));
    result.push_back(Pair("height", pindexCheckpoint->nHeight));
    result.push_back(Pair("timestamp", DateTimeStrFormat(strTimestampFormat, pindexCheckpoint->BlockTime())));
    switch (CheckpointsMode) {
    case CHECKPOINTS_STRICT: result.push_back(Pair("policy", "strict")); break;
    case CHECKPOINTS_ADVISORY: result.push_back(Pair("policy", "advisory")); break;
    case CHECKPOINTS_PERMISSIVE: result.push_back(Pair("policy", "permissive")); break;
    default: break;
    }
    if (mapArgs.count("-checkpointkey")) result.push_back(Pair("checkpointmaster", true));
    return result;
}
