// The commands of external miners: getwork and getworkex hand out work units and take
// solutions; getblocktemplate describes a block to build and submitblock takes one.
// The kept state of each command lives until the process ends and is touched only under
// the dispatcher's cs_main and wallet lock; a solution is checked on a copy of its unit's
// block, so the kept blocks change only when work is handed out.
#include "rpc/mining.h"

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/txcheck.h"
#include "mining/blocktemplate.h"
#include "mining/getwork.h"
#include "net/node.h"
#include "node/init.h"
#include "primitives/block.h"
#include "rpc/values.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

// Work is handed out only to a node that is part of the network and up to date, and only
// while the chain still takes proof-of-work blocks.
void CheckMiningAllowed() {
    bool fNoPeers;
    {
        LOCK(cs_vNodes);
        fNoPeers = vNodes.empty();
    }
    if (fNoPeers) throw JSONRPCError(RPC_CLIENT_NOT_CONNECTED, "mosVantrel is not connected!");
    if (IsInitialBlockDownload())
        throw JSONRPCError(RPC_CLIENT_IN_INITIAL_DOWNLOAD, "mosVantrel is downloading blocks...");
    if (pindexBest->nHeight >= nLastProofOfWorkHeight) throw JSONRPCError(RPC_MISC_ERROR, "No more PoW blocks");
}

// A command's units: every block built since the best block last changed, and for each
// unit's merkle root the block and the coinbase script the unit was made with.
struct WorkUnits {
    std::map<uint256, std::pair<CBlock*, CScript>> mapNewBlock;
    std::vector<std::unique_ptr<CBlock>> vNewBlock;
    std::unique_ptr<CReserveKey> reservekey;
    const CBlockIndex* pindexPrev = nullptr;
    unsigned int nTransactionsUpdatedLast = 0;
    int64_t nStart = 0;
    CBlock* pblock = nullptr;
    unsigned int nExtraNonce = 0;
};

WorkUnits& GetworkUnits() {
    static WorkUnits units;
    return units;
}

WorkUnits& GetworkexUnits() {
    static WorkUnits units;
    return units;
}

// Builds a new block when the tip changed, or the pool changed and the block is older than
// nRebuildSeconds, then gives the current block a fresh extra nonce and registers the unit.
CBlock* NextWorkUnit(WorkUnits& units, bool fMedianTime) {
    // A clock set back past the build also needs a new block: the kept one's time only
    // moves forward, so it stays where the clock was, too far ahead for any node to take,
    // until the clock has made up the step.
    if (units.pindexPrev != pindexBest || GetTime() < units.nStart ||
        (nTransactionsUpdated != units.nTransactionsUpdatedLast && GetTime() - units.nStart > 60)) {
        if (units.pindexPrev != pindexBest) {
            // Units of an older tip can never be solved usefully again.
            units.mapNewBlock.clear();
            units.vNewBlock.clear();
            units.pblock = nullptr;
        }
        units.pindexPrev = nullptr;
        units.nTransactionsUpdatedLast = nTransactionsUpdated;
        const CBlockIndex* pindexPrevNew = pindexBest;
        units.nStart = GetTime();

        std::unique_ptr<CBlock> pblockNew = CreateNewBlock(pwalletMain, false);
        if (!pblockNew) throw JSONRPCError(RPC_OUT_OF_MEMORY, "Out of memory");
        units.pblock = pblockNew.get();
        units.vNewBlock.push_back(std::move(pblockNew));
        units.pindexPrev = pindexPrevNew;
    }
    CBlock* pblock = units.pblock;
    if (fMedianTime)
        pblock->nTime = (uint32_t)std::max(units.pindexPrev->MedianTimePast() + 1, GetAdjustedTime());
    else
        pblock->UpdateTime(units.pindexPrev);
    pblock->nNonce = 0;

    IncrementExtraNonce(pblock, units.pindexPrev, units.nExtraNonce);
    units.mapNewBlock[pblock->hashMerkleRoot] = std::make_pair(pblock, pblock->vtx[0].vin[0].scriptSig);
    return pblock;
}

struct HashBuffers {
    explicit HashBuffers(const CBlock* pblock) { FormatHashBuffers(pblock, midstate, data, hash1); }
    char midstate[32];
    char data[128];
    char hash1[64];
};

std::string HexOf(const char* p, size_t n) { return HexStr((const unsigned char*)p, (const unsigned char*)p + n); }
std::string HexOf(const uint256& hash) { return HexStr(hash.begin(), hash.end()); }

uint256 TargetOf(unsigned int nBits) { return CBigNum().SetCompact(nBits).getuint256(); }

// The block of a solved unit: a copy of the kept block the unit was made from, with the
// submitted time and nonce and the unit's coinbase script put in; null when the unit's
// merkle root was never handed out (or was discarded since). The kept block stays as it
// was handed out, since later units, for every miner, are made from it: a time rolled far
// ahead or a coinbase of one miner's own must not reach them.
std::unique_ptr<CBlock> BlockOfSolution(WorkUnits& units, const Array& params) {
    std::vector<unsigned char> vchData = ParseHex(params[0].get_str());
    if (vchData.size() != 128) throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter");
    for (size_t i = 0; i < vchData.size(); i += 4) {
        std::swap(vchData[i], vchData[i + 3]);
        std::swap(vchData[i + 1], vchData[i + 2]);
    }
    uint256 hashMerkleRoot;
    memcpy(hashMerkleRoot.begin(), &vchData[36], 32);
    const auto it = units.mapNewBlock.find(hashMerkleRoot);
    if (it == units.mapNewBlock.end()) return nullptr;
    std::unique_ptr<CBlock> pblock(new CBlock(*it->second.first));
    uint32_t nTime, nNonce;
    memcpy(&nTime, &vchData[68], 4);
    memcpy(&nNonce, &vchData[76], 4);
    pblock->nTime = le32toh(nTime);
    pblock->nNonce = le32toh(nNonce);
    pblock->vtx[0].vin[0].scriptSig = it->second.second;
    return pblock;
}

CReserveKey& ReserveKeyOf(WorkUnits& units) {
    if (!units.reservekey) units.reservekey.reset(new CReserveKey(pwalletMain));
    return *units.reservekey;
}

}  // namespace

Value getwork(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error(
            "getwork [data]\n"
            "If [data] is not specified, returns formatted hash data to work on:\n"
            "  \"midstate\" : precomputed hash state after hashing the first half of the data (DEPRECATED)\n"
            "  \"data\" : block data\n"
            "  \"hash1\" : formatted hash buffer for second hash (DEPRECATED)\n"
            "  \"target\" : little endian hash target\n"
            "If [data] is specified, tries to solve the block and returns true if it was successful.");
    CheckMiningAllowed();
    WorkUnits& units = GetworkUnits();
    CReserveKey& reservekey = ReserveKeyOf(units);
    if (params.empty()) {
        CBlock* pblock = NextWorkUnit(units, false);
        const HashBuffers buffers(pblock);
        Object result;
        result.push_back(Pair("midstate", HexOf(buffers.midstate, sizeof(buffers.midstate))));
        result.push_back(Pair("data", HexOf(buffers.data, sizeof(buffers.data))));
        result.push_back(Pair("hash1", HexOf(buffers.hash1, sizeof(buffers.hash1))));
        result.push_back(Pair("target", HexOf(TargetOf(pblock->nBits))));
        return result;
    }

    const std::unique_ptr<CBlock> pblock = BlockOfSolution(units, params);
    if (!pblock) return false;
    pblock->hashMerkleRoot = pblock->BuildMerkleTree();
    return CheckWork(pblock.get(), *pwalletMain, reservekey);
}

Value getworkex(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 2)
        throw std::runtime_error("getworkex [data, coinbase]\n"
                                 "If [data, coinbase] is not specified, returns extended work data.\n");
    CheckMiningAllowed();
    WorkUnits& units = GetworkexUnits();
    CReserveKey& reservekey = ReserveKeyOf(units);

    if (params.empty()) {
        CBlock* pblock = NextWorkUnit(units, true);
        const HashBuffers buffers(pblock);

        CTransaction coinbaseTx = pblock->vtx[0];
        CDataStream ssTx(SERIAL_NETWORK, PROTOCOL_VERSION);
        ssTx << coinbaseTx;
        Array merkle;
        for (const uint256& hash : pblock->GetMerkleBranch(0)) merkle.push_back(HexOf(hash));

        Object result;
        result.push_back(Pair("data", HexOf(buffers.data, sizeof(buffers.data))));
        result.push_back(Pair("target", HexOf(TargetOf(pblock->nBits))));
        result.push_back(Pair("coinbase", HexStr(ssTx.begin(), ssTx.end())));
        result.push_back(Pair("merkle", merkle));
        return result;
    }

    std::vector<unsigned char> vchCoinbase;
    if (params.size() > 1) vchCoinbase = ParseHex(params[1].get_str());
    const std::unique_ptr<CBlock> pblock = BlockOfSolution(units, params);
    if (!pblock) return false;

    if (!vchCoinbase.empty()) {
        CTransaction txCoinbase;
        CDataStream ssCoinbase(vchCoinbase, SERIAL_NETWORK, PROTOCOL_VERSION);
        ssCoinbase >> txCoinbase;
        // The chain refuses a block led by anything else, and the check of the work reads
        // the coinbase's first output.
        if (!txCoinbase.IsCoinbaseTx()) return error("getworkex : the coinbase given is not a coinbase");
        pblock->vtx[0] = std::move(txCoinbase);
    }
    pblock->hashMerkleRoot = pblock->BuildMerkleTree();
    return CheckWork(pblock.get(), *pwalletMain, reservekey);
}

Array TemplateTransactions(const CBlock& block, const BlockTemplateInfo& info) {
    Array transactions;
    for (size_t i = 0; i < block.vtx.size(); i++) {
        const CTransaction& tx = block.vtx[i];
        if (tx.IsCoinbaseTx() || tx.IsCoinstakeTx()) continue;

        Object entry;
        CDataStream ssTx(SERIAL_NETWORK, PROTOCOL_VERSION);
        ssTx << tx;
        entry.push_back(Pair("data", HexStr(ssTx.begin(), ssTx.end())));
        entry.push_back(Pair("hash", tx.GetHash().GetHex()));
        // The build judged every transaction it chose against the outputs it spends; what it
        // worked out describes the kept block without fetching those outputs again.
        if (i < info.vTx.size()) {
            const BlockTemplateTx& built = info.vTx[i];
            entry.push_back(Pair("fee", built.nFee));
            Array deps;
            for (int64_t nPosition : built.vDepends) deps.push_back(nPosition);
            entry.push_back(Pair("depends", deps));
            entry.push_back(Pair("sigops", (int64_t)built.nSigOps));
        }
        transactions.push_back(entry);
    }
    return transactions;
}

Value getblocktemplate(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error(
            "getblocktemplate [params]\n"
            "Returns data needed to construct a block to work on:\n"
            "  \"version\" : block version\n"
            "  \"previousblockhash\" : hash of current highest block\n"
            "  \"transactions\" : contents of non-coinbase transactions that should be included in the next block\n"
            "  \"coinbaseaux\" : data that should be included in coinbase\n"
            "  \"coinbasevalue\" : maximum allowable input to coinbase transaction, including the generation award and transaction fees\n"
            "  \"target\" : hash target\n"
            "  \"mintime\" : minimum timestamp appropriate for next block\n"
            "  \"curtime\" : current timestamp\n"
            "  \"mutable\" : list of ways the block template may be changed\n"
            "  \"noncerange\" : range of valid nonces\n"
            "  \"sigoplimit\" : limit of sigops in blocks\n"
            "  \"sizelimit\" : limit of block size\n"
            "  \"bits\" : compressed target of next block\n"
            "  \"height\" : height of the next block\n"
            "See the block template interface of the mining protocol (BIP 22) for the full description.");

    std::string strMode = "template";
    if (params.size() > 0) {
        const Object& oparam = params[0].get_obj();
        const Value& modeval = find_value(oparam, "mode");
        if (modeval.type() == str_type)
            strMode = modeval.get_str();
        else if (modeval.type() != null_type)
            throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid mode");
    }
    if (strMode != "template") throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid mode");

    CheckMiningAllowed();

    static std::unique_ptr<CBlock> pblock;
    static BlockTemplateInfo info;  // what the build of pblock worked out for its transactions
    static const CBlockIndex* pindexPrev = nullptr;
    static unsigned int nTransactionsUpdatedLast = 0;
    static int64_t nStart = 0;
    // As for getwork: a clock set back past the build needs a new block.
    if (pindexPrev != pindexBest || GetTime() < nStart ||
        (nTransactionsUpdated != nTransactionsUpdatedLast && GetTime() - nStart > 5)) {
        pindexPrev = nullptr;
        nTransactionsUpdatedLast = nTransactionsUpdated;
        const CBlockIndex* pindexPrevNew = pindexBest;
        nStart = GetTime();
        pblock.reset();
        info = BlockTemplateInfo();
        pblock = CreateNewBlock(pwalletMain, false, nullptr, &info);
        if (!pblock) throw JSONRPCError(RPC_OUT_OF_MEMORY, "Out of memory");
        pindexPrev = pindexPrevNew;
    }

    pblock->UpdateTime(pindexPrev);
    pblock->nNonce = 0;

    const Array transactions = TemplateTransactions(*pblock, info);

    Object aux;
    aux.push_back(Pair("flags", HexStr(COINBASE_FLAGS.begin(), COINBASE_FLAGS.end())));

    static Array aMutable;
    if (aMutable.empty()) {
        aMutable.push_back("time");
        aMutable.push_back("transactions");
        aMutable.push_back("prevblock");
    }

    Object result;
    result.push_back(Pair("version", pblock->nVersion));
    result.push_back(Pair("previousblockhash", pblock->hashPrevBlock.GetHex()));
    result.push_back(Pair("transactions", transactions));
    result.push_back(Pair("coinbaseaux", aux));
    result.push_back(Pair("coinbasevalue", (int64_t)pblock->vtx[0].vout[0].nValue));
    result.push_back(Pair("target", TargetOf(pblock->nBits).GetHex()));
    result.push_back(Pair("mintime", (int64_t)pindexPrev->MedianTimePast() + 1));
    result.push_back(Pair("mutable", aMutable));
    result.push_back(Pair("noncerange", "00000000ffffffff"));
    result.push_back(Pair("sigoplimit", (int64_t)80000));
    result.push_back(Pair("sizelimit", (int64_t)4000000));
    result.push_back(Pair("curtime", (int64_t)pblock->nTime));
    result.push_back(Pair("bits", HexBits(pblock->nBits)));
    result.push_back(Pair("height", (int64_t)(pindexPrev->nHeight + 1)));
    return result;
}

Value submitblock(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("submitblock <hex data> [optional-params-obj]\n"
                                 "[optional-params-obj] parameter is currently ignored.\n"
                                 "Attempts to submit new block to network.\n"
                                 "See the block template interface of the mining protocol (BIP 22) for the full description.");
    // At most the largest block the chain takes is read; what follows is ignored as any
    // trailing bytes are. The million empty transactions that fit in the 15 MB a request
    // can carry were otherwise decoded and hashed whole, for a block its size refuses.
    std::vector<unsigned char> blockData(ParseHex(params[0].get_str()));
    if (blockData.size() > MAX_BLOCK_SIZE) blockData.resize(MAX_BLOCK_SIZE);
    CDataStream ssBlock(blockData, SERIAL_NETWORK, PROTOCOL_VERSION);
    CBlock block;
    try {
        ssBlock >> block;
    } catch (const std::exception&) {
        throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "Block decode failed");
    }
    if (!ProcessBlock(nullptr, &block)) return "rejected";
    return Value();
}
