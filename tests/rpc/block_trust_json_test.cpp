// The trust fields of a block's JSON: the hash text of the trust without its leading zeros,
// so that a trust of zero (an entry whose trust was never computed) is the empty string,
// not "0".
#include <gtest/gtest.h>

#include <string>

#include "common/chain_fixture.h"
#include "primitives/block.h"
#include "rpc/chain_cmds.h"
#include "rpc/values.h"

namespace {

class BlockTrustJsonTest : public ChainFixture {};

}  // namespace

TEST_F(BlockTrustJsonTest, ChainTrustIsItsHashTextWithoutLeadingZeros) {
    const CBlock side = MinedChain::MineBlock(chain->Index(11), chain->Mined().Key(3), {}, chain->Tip()->nTime + 1);
    const uint256 hash = side.GetHash();
    const struct {
        uint256 nChainTrust;
        std::string strExpected;
    } kCases[] = {
        {uint256(0), ""},
        {uint256(1), "1"},
        {uint256(0x100), "100"},
        {~uint256(0), std::string(64, 'f')},
    };
    for (const auto& c : kCases) {
        CBlockIndex index(0, 0, side);
        index.phashBlock = &hash;
        index.pprev = chain->Index(11);
        index.nHeight = 12;
        index.nChainTrust = c.nChainTrust;
        const Object o = blockToJSON(side, &index, false);
        EXPECT_EQ(find_value(o, "chaintrust").get_str(), c.strExpected) << c.nChainTrust.GetHex();
    }
}
