// Writes a test-network block file for the whole-node tests: the mined chain of the test
// fixture (proof-of-work blocks on the test-network genesis, 600 s apart), each block
// framed as in "blk0001.dat" (network magic, 4-byte size, block). The genesis block is
// left out, since every node already has it. The file is written to a temporary name and
// renamed, so a reader never sees a half-written file.
//
//     make_test_blocks <count> <output file>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        fprintf(stderr, "usage: make_test_blocks <count> <output file>\n");
        return 2;
    }
    const int nBlocks = atoi(argv[1]);
    const std::string strOut = argv[2];
    const std::string strTemp = strOut + ".part";

    const MinedChain& mined = MinedChain::Get(nBlocks, MinedChain::kDefaultSpacing);

    // The test network's message start frames the records.
    TestNetScope testnet;
    FILE* file = fopen(strTemp.c_str(), "wb");
    if (file == nullptr) {
        perror(strTemp.c_str());
        return 1;
    }
    CAutoFile out(file, SERIAL_DISK, CLIENT_VERSION);
    for (int h = 1; h <= mined.Height(); h++) {
        const CBlock& block = mined.Block(h);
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
