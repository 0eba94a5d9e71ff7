// Writes a test-network block file for the whole-node tests: proof-of-work blocks on the
// test-network genesis, 600 s apart, each framed as in "blk0001.dat" (network magic,
// 4-byte size, block). The genesis block is left out, since every node already has it. The
// file is written to a temporary name and renamed, so a reader never sees a half-written file.
//
//     make_test_blocks <count> <output file>
//         the mined chain of the test fixture, each coinbase paying a key of its own;
//     make_test_blocks <count> <output file> <public key hex> [<transaction hex>...]
//         every coinbase pays that key, and the last block also carries the transactions
//         (its time then no earlier than theirs). Mining is deterministic, so the same count
//         and key give the same blocks: a longer run extends a shorter one.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "common/chain_fixture.h"
#include "crypto/key.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

// Blocks 1 .. nBlocks paying scriptCoinbase, the last one carrying vtxLast.
std::vector<CBlock> MinePaying(int nBlocks, const CScript& scriptCoinbase, const std::vector<CTransaction>& vtxLast) {
    struct LocalEntry {
        uint256 hash;
        CBlockIndex index;
    };
    std::deque<LocalEntry> entries;
    auto addEntry = [&](const CBlock& block) {
        entries.push_back(LocalEntry{block.GetHash(), CBlockIndex(0, 0, block)});
        LocalEntry& entry = entries.back();
        entry.index.phashBlock = &entry.hash;
        entry.index.nHeight = entries.size() > 1 ? entries[entries.size() - 2].index.nHeight + 1 : 0;
        if (entries.size() > 1) entry.index.pprev = &entries[entries.size() - 2].index;
    };
    addEntry(CreateGenesisBlock(true));
    std::vector<CBlock> blocks;
    for (int h = 1; h <= nBlocks; h++) {
        const bool fLast = h == nBlocks;
        uint32_t nTime = entries.back().index.nTime + MinedChain::kDefaultSpacing;
        if (fLast)
            for (const CTransaction& tx : vtxLast) nTime = std::max(nTime, tx.nTime);
        blocks.push_back(MinedChain::MineBlockPaying(&entries.back().index, scriptCoinbase,
                                                     fLast ? vtxLast : std::vector<CTransaction>(), nTime));
        addEntry(blocks.back());
    }
    return blocks;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: make_test_blocks <count> <output file> [<public key hex> [<transaction hex>...]]\n");
        return 2;
    }
    const int nBlocks = atoi(argv[1]);
    const std::string strOut = argv[2];
    const std::string strTemp = strOut + ".part";

    std::vector<CBlock> blocks;
    if (argc == 3) {
        const MinedChain& mined = MinedChain::Get(nBlocks, MinedChain::kDefaultSpacing);
        for (int h = 1; h <= mined.Height(); h++) blocks.push_back(mined.Block(h));
    }

    // The test network's message start frames the records.
    TestNetScope testnet;
    if (argc > 3) {
        const CPubKey pubkey(ParseHex(argv[3]));
        if (!pubkey.IsValid()) {
            fprintf(stderr, "make_test_blocks: not a public key: %s\n", argv[3]);
            return 2;
        }
        std::vector<CTransaction> vtx;
        for (int i = 4; i < argc; i++) {
            CDataStream ss(ParseHex(argv[i]), SERIAL_NETWORK, PROTOCOL_VERSION);
            CTransaction tx;
            ss >> tx;
            vtx.push_back(tx);
        }
        blocks = MinePaying(nBlocks, CScript() << pubkey << OP_CHECKSIG, vtx);
    }

    FILE* file = fopen(strTemp.c_str(), "wb");
    if (file == nullptr) {
        perror(strTemp.c_str());
        return 1;
    }
    CAutoFile out(file, SERIAL_DISK, CLIENT_VERSION);
    for (const CBlock& block : blocks) {
        const unsigned int nSize = out.GetSerializeSize(block);
        out << FLATDATA(pchMessageStart) << nSize << block;
    }
    FileCommit(out.Get());
    out.fclose();
    if (!RenameOver(strTemp, strOut)) {
        perror(strOut.c_str());
        return 1;
    }
    return 0;
}
