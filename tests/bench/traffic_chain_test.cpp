// The chain the sync benchmark has nodes import and download: written by the benchmark
// program (its "traffic-chain" entry), it must be one a node takes (every header meets the
// test network's own limit) and keep the shape of ordinary traffic the benchmark claims.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/targets.h"
#include "common/chain_fixture.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/streams.h"
#include "support/version.h"

namespace fs = boost::filesystem;

namespace {

fs::path BenchProgram() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return fs::path();
    buf[n] = 0;
    return fs::path(buf).parent_path() / "bench" / "mosvantrel_bench";
}

// The public key an input's script pushes last (a pay-to-key-hash spend: signature, key).
std::vector<unsigned char> InputKey(const CTxIn& txin) {
    std::vector<unsigned char> vchLast, vch;
    opcodetype opcode;
    CScript::const_iterator pc = txin.scriptSig.begin();
    while (txin.scriptSig.GetOp(pc, opcode, vch)) vchLast = vch;
    return vchLast;
}

}  // namespace

TEST(TrafficChain, ANodeTakesItAndEveryBlockSpendsThroughKeysOfItsOwn) {
    const fs::path program = BenchProgram();
    if (!fs::exists(program)) GTEST_SKIP() << "the benchmark program is not built beside the tests: " << program;
    const fs::path dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-trafficchain-test-%%%%-%%%%");
    fs::create_directories(dir);
    const fs::path file = dir / "chain.dat";
    const int nBlocks = 200;
    // The entry reports on the descriptor it is given; standard output serves.
    const std::string strCommand = "'" + program.string() + "' --bench-child traffic-chain 1 " + std::to_string(nBlocks) +
                                   " '" + file.string() + "' > /dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));

    TestNetScope testnet;
    CAutoFile in(fopen(file.string().c_str(), "rb"), SERIAL_DISK, CLIENT_VERSION);
    ASSERT_FALSE(in.IsNull());
    std::map<uint256, int> mapHeightOf;  // every transaction's block
    int nHeight = 0, nFullBlocks = 0, nFarSpends = 0;
    uint256 hashPrev = CreateGenesisBlock(true).GetHash();
    while (nHeight < nBlocks) {
        unsigned char magic[4];
        unsigned int nSize = 0;
        CBlock block;
        in.read((char*)magic, sizeof(magic));
        in >> nSize >> block;
        nHeight++;
        ASSERT_EQ(0, memcmp(magic, pchMessageStart, sizeof(magic)));
        EXPECT_EQ(hashPrev, block.hashPrevBlock) << "block " << nHeight;
        EXPECT_TRUE(CheckProofOfWork(block.GetHash(), block.nBits)) << "block " << nHeight;
        hashPrev = block.GetHash();
        std::set<std::vector<unsigned char>> setKeys;
        for (size_t i = 1; i < block.vtx.size(); i++) {
            ASSERT_EQ(1u, block.vtx[i].vin.size());
            EXPECT_EQ(2u, block.vtx[i].vout.size());
            const CTxIn& txin = block.vtx[i].vin[0];
            EXPECT_TRUE(setKeys.insert(InputKey(txin)).second) << "a key signs twice in block " << nHeight;
            ASSERT_TRUE(mapHeightOf.count(txin.prevout.hash)) << "block " << nHeight;
            if (nHeight - mapHeightOf[txin.prevout.hash] > 20) nFarSpends++;
        }
        if (block.vtx.size() == 6) nFullBlocks++;
        for (const CTransaction& tx : block.vtx) mapHeightOf[tx.GetHash()] = nHeight;
    }
    EXPECT_EQ(nBlocks, nHeight);
    // Payments start once the first coinbases mature; from then on every block is full.
    EXPECT_GT(nFullBlocks, nBlocks / 2);
    EXPECT_GT(nFarSpends, 10);
    boost::system::error_code ec;
    fs::remove_all(dir, ec);
}
