/*
 * Exercises the chain and raw transaction commands, mostly through the dispatcher, and compares
 * names, values and error texts with a mined chain whose tip is at height 12. The difficulty tests
 * instead link index entries by hand and move the global tip among them. Blocks that a normal
 * chain would not offer, such as a side block or one that cannot be read back, are made as extra
 * index entries. Several tests change globals like the tip, the options, the fee or the pool; each
 * puts them back, since later tests read the same ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/mempool.h"
#include "chain/syncpoint.h"
#include "chain/targets.h"
#include "common/chain_fixture.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "rpc/chain_cmds.h"
#include "rpc/rawtx_cmds.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "support/options.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

// Keeps order and repeats, so comparing with a list checks the order of the keys and also finds a
// key that appears twice.
std::vector<std::string> Names(const Object& obj) {
    std::vector<std::string> names;
    for (const Pair& p : obj) names.push_back(p.name_);
    return names;
}

// (code, message) of what a command throws: the dispatcher's form, so runtime errors are -1.
std::pair<int, std::string> ErrorOf(const std::string& method, const Array& params) {
    // Only an error object is caught. Any other exception passes through and fails the test, so a
    // command that bypasses the dispatcher's error form is noticed.
    try {
        tableRPC.execute(method, params);
    } catch (const Object& err) {
        return {find_value(err, "code").get_int(), find_value(err, "message").get_str()};
    }
    return {0, ""};
}

// The keys in the order the block object holds them, for a proof-of-work block with neighbours on
// both sides. Tests take away or append what differs for their block.
const std::vector<std::string> kBlockKeys{
    "hash", "confirmations", "size", "height", "version", "merkleroot", "mint", "time", "nonce", "bits",
    "difficulty", "blocktrust", "chaintrust", "previousblockhash", "nextblockhash", "flags", "proofhash",
    "entropybit", "modifier", "modifierchecksum", "tx"};

// Works on its own copy, so the shared key list stays whole. A name that is not there leaves the
// list as it is.
std::vector<std::string> Without(std::vector<std::string> v, const std::string& name) {
    std::erase(v, name);
    return v;
}

}  // namespace

TEST(Difficulty, FromTheCompactTarget) {
    // The first byte of the compact form is the target's length in bytes: one less makes the
    // target 256 times smaller and the difficulty 256 times larger. Within one length the
    // difficulty follows the mantissa, so 0x7fff in place of 0xffff gives 65535 / 32767, slightly
    // over 2.
    const struct { uint32_t nBits; double d; } cases[] = {
        {0x1d00ffff, 1.0}, {0x1c00ffff, 256.0}, {0x1e00ffff, 1.0 / 256}, {0x1d007fff, 65535.0 / 0x7fff},
        {0x1f00ffff, 1.0 / 65536},
    };
    for (const auto& c : cases) {
        CBlockIndex index;
        index.nBits = c.nBits;
        EXPECT_DOUBLE_EQ(GetDifficulty(&index), c.d) << std::hex << c.nBits;
    }
}

namespace {

// Index entries linked by hand: a trunk and a fork, each entry of a kind and a target of
// its own, so that every answer names the one entry it came from. The entries live in
// slots that the next chain made over them reuses, as freed entries' memory may be.
class HandMadeChain {
public:
    // One round of the test below uses 1 + 4 + 3 + 4 = 12 entries. Branch does not check the
    // bound, so longer branches need more slots.
    static const size_t kSlots = 16;
    // Kept outside the chain object, because the entries must stay at the same addresses when a
    // second chain is made over them.
    struct Slots {
        CBlockIndex entries[kSlots];
        uint256 hashes[kSlots];
    };

    // Hashes and targets start past nFirst, so that two chains never share a hash.
    HandMadeChain(Slots& slotsIn, uint64_t nFirst) : slots(slotsIn), nNext(nFirst) {}

    // kinds: 'W' proof of work, 'S' proof of stake, from pindexFrom (null: a genesis) up.
    CBlockIndex* Branch(CBlockIndex* pindexFrom, const std::string& kinds) {
        CBlockIndex* pindexPrev = pindexFrom;
        for (char kind : kinds) {
            CBlockIndex& entry = slots.entries[nUsed];
            // Clears what an earlier chain left in the slot; otherwise an old stake flag would
            // survive, since flags are only ever added below.
            entry = CBlockIndex();
            // Counts up before use: a chain made with nFirst 0 starts at hash 1, one made with
            // 1000 starts at 1001.
            slots.hashes[nUsed] = uint256(++nNext);
            // The entry holds only a pointer to its hash, so the hash needs a slot that lives as
            // long as the entry.
            entry.phashBlock = &slots.hashes[nUsed];
            entry.pprev = pindexPrev;
            entry.nHeight = pindexPrev ? pindexPrev->nHeight + 1 : 0;
            // The first entry of a chain from 0 gets 0x1d000101, the first of a chain from 1000
            // gets 0x1d0004e9. As no two entries share a target, a difficulty taken from the wrong
            // entry cannot match by chance.
            entry.nBits = 0x1d000000 | static_cast<uint32_t>(0x100 + nNext);  // a target per entry
            if (kind == 'S') entry.nFlags |= CBlockIndex::INDEX_FLAG_STAKE;
            pindexPrev = &entry;
            ++nUsed;
        }
        return pindexPrev;
    }

private:
    Slots& slots;
    uint64_t nNext;
    size_t nUsed = 0;
};

// Restores the global tip on leaving the scope, also when a failed assertion returns early.
// Without it later tests would find the tip inside the hand-made entries.
class ScopedTip {
public:
    ScopedTip() : pindexSaved(pindexBest) {}
    ~ScopedTip() { pindexBest = pindexSaved; }
    void Set(CBlockIndex* pindex) { pindexBest = pindex; }

private:
    CBlockIndex* const pindexSaved;
};

}  // namespace

// The newest block of each kind is remembered per tip; as the tip moves on, to a fork and
// back, or to a new chain whose entries may sit where the old ones were, the difficulties
// stay those of the walk from the tip itself.
TEST(Difficulty, OfTheNewestBlockOfEachKindFollowsTheTip) {
    ScopedTip tip;
    // The expected side walks back from the current tip each time, so it depends on nothing
    // remembered from earlier calls. The form without arguments has to agree with the
    // proof-of-work one.
    auto expectWalk = [](const char* what) {
        EXPECT_DOUBLE_EQ(GetLastDifficulty(false), GetDifficulty(GetLastBlockIndex(pindexBest, false))) << what;
        EXPECT_DOUBLE_EQ(GetLastDifficulty(true), GetDifficulty(GetLastBlockIndex(pindexBest, true))) << what;
        EXPECT_DOUBLE_EQ(GetDifficulty(), GetDifficulty(GetLastBlockIndex(pindexBest, false))) << what;
    };
    // Without a tip there is no entry to take a target from, and both kinds answer 1.
    tip.Set(nullptr);
    EXPECT_EQ(GetLastDifficulty(false), 1.0);
    EXPECT_EQ(GetLastDifficulty(true), 1.0);

    // Static storage gives both rounds the same addresses and keeps the entries valid memory after
    // the test returns, in case one of their addresses is still remembered.
    static HandMadeChain::Slots slots;
    for (int nRound = 0; nRound < 2; ++nRound) {
        // The second chain's entries are made where the first one's were, with other
        // hashes, targets and kinds.
        HandMadeChain chain(slots, nRound * 1000);
        CBlockIndex* pindexGenesis = chain.Branch(nullptr, nRound == 0 ? "W" : "S");
        CBlockIndex* pindexTrunk = chain.Branch(pindexGenesis, nRound == 0 ? "WWSW" : "SWSS");
        // The trunk ends at height 4, so this is height 2. Both rounds put it in the third slot,
        // with hash 3 in the first round and 1003 in the second.
        CBlockIndex* pindexForkBase = pindexTrunk->pprev->pprev;
        // First the entry where the last round ended: the same place, another block.
        tip.Set(pindexForkBase);
        expectWalk("a new entry where the old tip was");
        // A walk that finds no block of the wanted kind stops at genesis, whatever kind genesis
        // is. In the first round a proof-of-work genesis therefore also answers for stake.
        tip.Set(pindexGenesis);
        expectWalk("genesis alone: both kinds end at it");
        std::vector<CBlockIndex*> vTrunk;
        // The entries link only backwards, so each one is put in front to get the order from
        // genesis up.
        for (CBlockIndex* pindex = pindexTrunk; pindex; pindex = pindex->pprev) vTrunk.insert(vTrunk.begin(), pindex);
        for (CBlockIndex* pindex : vTrunk) {
            tip.Set(pindex);
            expectWalk("up the trunk");
        }
        CBlockIndex* pindexLonger = chain.Branch(pindexTrunk, "SSS");
        tip.Set(pindexLonger->pprev);
        expectWalk("one stake on top");
        // From height 7 the walk for work goes down to height 4 in the first round and to height 2
        // in the second.
        tip.Set(pindexLonger);
        expectWalk("stakes on top: the work entry lies deeper");
        // The fork ends at height 6, below the longer branch's 7, and has its own work entry at
        // height 5. An answer kept from the trunk would be wrong here although the two branches
        // share their first three entries.
        CBlockIndex* pindexFork = chain.Branch(pindexForkBase, "SSWS");
        tip.Set(pindexFork);
        expectWalk("fork");
        tip.Set(pindexLonger);
        expectWalk("back to the trunk");
        // Moves the tip back to an ancestor: newer entries of either kind must no longer count.
        tip.Set(pindexForkBase);
        expectWalk("down to the fork's base");
    }
}

class ChainCommandsTest : public ChainFixture {};

TEST_F(ChainCommandsTest, BlocksByHeightAndHashAgree) {
    for (int h = 0; h <= chain->TipHeight(); ++h) {
        const Value byNumber = tableRPC.execute("getblockbynumber", {h});
        const Value byHash = tableRPC.execute("getblock", {chain->Index(h)->GetBlockHash().GetHex()});
        // Compares the whole text, so the two commands must agree in values and in key order.
        EXPECT_EQ(write_string(byNumber), write_string(byHash)) << h;
        EXPECT_EQ(tableRPC.execute("getblockhash", {h}).get_str(), chain->Index(h)->GetBlockHash().GetHex());
        const Object& block = byNumber.get_obj();
        std::vector<std::string> keys = kBlockKeys;
        // At the ends of the chain the neighbour's key is left out altogether, not given as null.
        if (h == 0) keys = Without(keys, "previousblockhash");
        if (h == chain->TipHeight()) keys = Without(keys, "nextblockhash");
        EXPECT_EQ(Names(block), keys) << h;
        // The tip itself counts as one confirmation, so with the tip at 12 genesis has 13.
        EXPECT_EQ(find_value(block, "confirmations").get_int(), chain->TipHeight() + 1 - h);
        // The modifier and its checksum are padded to their full width of 64 and 32 bits, while
        // the trust below loses its leading zeros.
        EXPECT_EQ(find_value(block, "modifier").get_str().size(), 16u);
        EXPECT_EQ(find_value(block, "modifierchecksum").get_str().size(), 8u);
        EXPECT_NE(find_value(block, "blocktrust").get_str().front(), '0');
        // A prefix test, because further words can follow the kind in the flags.
        EXPECT_EQ(find_value(block, "flags").get_str().rfind("proof-of-work", 0), 0u);
    }
    EXPECT_EQ(tableRPC.execute("getblockcount", {}).get_int(), chain->TipHeight());
    EXPECT_EQ(tableRPC.execute("getbestblockhash", {}).get_str(), chain->Tip()->GetBlockHash().GetHex());
}

TEST_F(ChainCommandsTest, TransactionDetailRepeatsTheTxid) {
    const Object block = tableRPC.execute("getblock", {chain->Index(5)->GetBlockHash().GetHex(), true}).get_obj();
    const Array& txs = find_value(block, "tx").get_array();
    ASSERT_EQ(txs.size(), 1u);
    // The list is compared as it stands, so dropping the repeated txid would fail here even though
    // a look-up by name would still succeed.
    EXPECT_EQ(Names(txs[0].get_obj()),
              (std::vector<std::string>{"txid", "txid", "version", "time", "locktime", "vin", "vout"}));
    const Object plain = tableRPC.execute("getblock", {chain->Index(5)->GetBlockHash().GetHex(), false}).get_obj();
    EXPECT_EQ(write_string(find_value(plain, "tx")), "[\"" + chain->Mined().Coinbase(5).GetHash().GetHex() + "\"]");
}

TEST_F(ChainCommandsTest, ErrorsOfTheQueries) {
    // The code 0 with no message stands for a call that succeeds. The height 13 is the first one
    // past the tip.
    const struct { const char* method; Array params; int code; std::string message; } cases[] = {
        {"getblockhash", {-1}, -1, "Block number out of range."},
        {"getblockhash", {13}, -1, "Block number out of range."},
        {"getblockbynumber", {13}, -1, "Block number out of range."},
        {"getblockbynumber", {int64_t(1) << 32}, 0, ""},  // the low 32 bits: height 0
        {"getblock", {"00zz"}, -5, "Block not found"},
        {"getblock", {5}, -1, "value is type int, expected str"},
        {"getblock", {chain->Index(1)->GetBlockHash().GetHex(), 1}, -1, "value is type int, expected bool"},
        {"getblockcount", {1}, -1, "getblockcount\nReturns the number of blocks in the longest block chain."},
        {"settxfee", {0}, -3, "Invalid amount"},
        {"settxfee", {0.00009}, -1, "settxfee <amount>\n<amount> is a real and is rounded to the nearest 0.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.method, c.params), std::make_pair(c.code, c.message)) << c.method << write_string(c.params);
}

TEST_F(ChainCommandsTest, SideBlockAndProofOfStakeForm) {
    // A block beside the best chain: the tip's sibling, never connected.
    CBlock side = MinedChain::MineBlock(chain->Index(11), chain->Mined().Key(3), {}, chain->Tip()->nTime + 1);
    // Shaped as a stake block: a second transaction that is a coinstake, and a signature.
    CTransaction coinstake;
    coinstake.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    // The empty first output, with a second one after it, is what makes this transaction a
    // coinstake.
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(5, CScript() << OP_2));
    side.vtx.push_back(coinstake);
    side.vchBlockSig = {0x30, 0x01, 0xab};
    // The added transaction changes the merkle root, and the root is part of what the block hash
    // covers. The hash below must therefore be taken after this step.
    side.hashMerkleRoot = side.BuildMerkleTree();

    const uint256 hash = side.GetHash();
    CBlockIndex index(0, 0, side);
    // The entry only points at the hash, so the local variable has to outlive it. The entry is
    // never put into the block map; blockToJSON gets it directly.
    index.phashBlock = &hash;
    index.pprev = chain->Index(11);
    index.nHeight = 12;
    // The first flag gives the words proof-of-stake, the second appends stake-modifier.
    index.nFlags = CBlockIndex::INDEX_FLAG_STAKE | CBlockIndex::INDEX_FLAG_MODIFIER;
    index.nStakeModifier = 0;
    index.nStakeModifierChecksum = 0xab;
    const Object o = blockToJSON(side, &index, false);
    // Nothing follows the side block, so it has no next hash, and the signature comes after all
    // other keys.
    std::vector<std::string> keys = Without(kBlockKeys, "nextblockhash");
    keys.push_back("signature");
    EXPECT_EQ(Names(o), keys);
    // A block outside the best chain reports -1, not 0 or a count from its height.
    EXPECT_EQ(find_value(o, "confirmations").get_int(), -1);
    EXPECT_EQ(find_value(o, "flags").get_str(), "proof-of-stake stake-modifier");
    EXPECT_EQ(find_value(o, "modifier").get_str(), "0000000000000000");
    EXPECT_EQ(find_value(o, "modifierchecksum").get_str(), "000000ab");
    EXPECT_EQ(find_value(o, "signature").get_str(), "3001ab");
    EXPECT_EQ(find_value(o, "size").get_int(), (int)::GetSerializeSize(side, SERIAL_NETWORK, PROTOCOL_VERSION));
}

TEST_F(ChainCommandsTest, ABlockThatDoesNotReadBackIsAnError) {
    // An index entry whose stored position holds no block (the files were damaged).
    CBlockIndex* pindex = new CBlockIndex(*chain->Index(4));
    const uint256 hash = 777;
    // The entry's hash pointer is set to the map's own key, which stays in place as long as the
    // map entry does.
    const auto mi = mapBlockIndex.insert({hash, pindex}).first;
    pindex->phashBlock = &mi->first;
    // A position far past the end of the small test file, so the read itself fails.
    pindex->nBlockPos = 1 << 30;
    EXPECT_EQ(ErrorOf("getblock", {hash.GetHex()}), std::make_pair(-1, std::string("Can't read block from disk")));
    // Readable, but another block than the entry names.
    pindex->nBlockPos = chain->Index(4)->nBlockPos;
    EXPECT_EQ(ErrorOf("getblock", {hash.GetHex()}), std::make_pair(-1, std::string("Can't read block from disk")));
    // Out of the map before it is deleted, so the map never holds a freed entry. The hash pointer
    // dangles from here on and is not used again.
    mapBlockIndex.erase(mi);
    delete pindex;
}

TEST_F(ChainCommandsTest, CheckpointWithPolicyAndMasterFlag) {
    // Taken before any look-up, to show at the end that asking for an unknown checkpoint adds
    // nothing.
    const size_t nEntries = mapBlockIndex.size();
    const int nModeSaved = CheckpointsMode;
    const auto argsSaved = mapArgs;
    {
        // The inner scope releases the lock before the command runs.
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = chain->Index(2)->GetBlockHash();
    }
    CheckpointsMode = CHECKPOINTS_ADVISORY;
    mapArgs["-checkpointkey"] = "";
    Object o = tableRPC.execute("getcheckpoint", {}).get_obj();
    EXPECT_EQ(Names(o), (std::vector<std::string>{"synccheckpoint", "height", "timestamp", "policy", "checkpointmaster"}));
    EXPECT_EQ(find_value(o, "height").get_int(), 2);
    EXPECT_EQ(find_value(o, "timestamp").get_str(),
              DateTimeStrFormat("%Y-%m-%d %H:%M:%S UTC", chain->Index(2)->nTime));
    // Taking away the option drops the checkpointmaster key, and a mode that has no policy name
    // drops the policy key. The other three remain.
    mapArgs.erase("-checkpointkey");
    CheckpointsMode = 7;
    o = tableRPC.execute("getcheckpoint", {}).get_obj();
    EXPECT_EQ(Names(o), (std::vector<std::string>{"synccheckpoint", "height", "timestamp"}));

    // A checkpoint the index lacks is reported, and the look-up adds no entry.
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = 4242;
    }
    EXPECT_EQ(ErrorOf("getcheckpoint", {}).first, -5);
    // Indexing the map with [] would have inserted a null entry for the unknown hash, and the
    // count would be one higher.
    EXPECT_EQ(mapBlockIndex.size(), nEntries);
    CheckpointsMode = nModeSaved;
    mapArgs = argsSaved;
    LOCK(Checkpoints::cs_hashSyncCheckpoint);
    Checkpoints::hashSyncCheckpoint = 0;
}

TEST_F(ChainCommandsTest, SetTxFeeCutsToWholeCents) {
    const int64_t nSaved = nTransactionFee;
    // The amount is cut, not rounded: 0.019 is 1900000 units and becomes 1000000, and 0.005
    // becomes 0. 0.0001 is still accepted, while 0.00009 is refused in the error table above.
    const struct { double amount; int64_t fee; } cases[] = {{0.019, 1000000}, {0.005, 0}, {0.0001, 0}, {2.5, 250000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(tableRPC.execute("settxfee", {c.amount}), Value(true));
        EXPECT_EQ(nTransactionFee, c.fee) << c.amount;
    }
    // Not a whole cent, so no accepted amount could produce it and any write by the refused call
    // would show.
    nTransactionFee = 12345;
    ErrorOf("settxfee", {0.00009});
    EXPECT_EQ(nTransactionFee, 12345) << "a refused fee changes nothing";
    nTransactionFee = nSaved;
}

TEST_F(ChainCommandsTest, SendRawTransactionAdmitsRelaysAndRefuses) {
    // Spends the first block's coinbase to another key and leaves 1000000 units as the fee.
    const CTransaction spend = MakeSignedSpend(chain->Mined().Coinbase(1), 0, chain->Mined().Key(1),
                                               {CTxOut(chain->Mined().Coinbase(1).vout[0].nValue - 1000000,
                                                       PayToKeyHash(chain->Mined().Key(2)))});
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << spend;
    const std::string hex = HexStr(ss.begin(), ss.end());
    const std::string txid = spend.GetHash().GetHex();

    EXPECT_EQ(tableRPC.execute("getrawmempool", {}), Value(Array()));
    EXPECT_EQ(tableRPC.execute("sendrawtransaction", {hex}).get_str(), txid);
    EXPECT_EQ(write_string(tableRPC.execute("getrawmempool", {})), "[\"" + txid + "\"]");
    // Already pooled: the id again, no error.
    EXPECT_EQ(tableRPC.execute("sendrawtransaction", {hex}).get_str(), txid);
    // From the pool: the hex, and no block keys in the verbose form.
    EXPECT_EQ(tableRPC.execute("getrawtransaction", {txid}).get_str(), hex);
    const Object verbose = tableRPC.execute("getrawtransaction", {txid, 1}).get_obj();
    EXPECT_EQ(Names(verbose), (std::vector<std::string>{"hex", "txid", "version", "time", "locktime", "vin", "vout"}));
    // Empties the pool again, so that the refusals below and the final check start from nothing.
    mempool.remove(spend);

    CDataStream ssCoinbase(SERIAL_NETWORK, PROTOCOL_VERSION);
    ssCoinbase << chain->Mined().Coinbase(3);
    // A transaction already in the chain is refused with the hash of its block. Cutting two hex
    // digits removes the last byte of the lock time, so decoding runs out of data.
    const struct { std::string hex; int code; std::string message; } cases[] = {
        {HexStr(ssCoinbase.begin(), ssCoinbase.end()), -5,
         "transaction already in block " + chain->Index(3)->GetBlockHash().GetHex()},
        {"", -22, "TX decode failed"},
        {hex.substr(0, hex.size() - 2), -22, "TX decode failed"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf("sendrawtransaction", {c.hex}), std::make_pair(c.code, c.message));
    // A spend of an output that does not exist is refused by the pool.
    CTransaction orphan = spend;
    // The transaction still decodes, so the refusal comes from the pool and has another message
    // than the broken hex.
    orphan.vin[0].prevout.hash = 99;
    CDataStream ssOrphan(SERIAL_NETWORK, PROTOCOL_VERSION);
    ssOrphan << orphan;
    EXPECT_EQ(ErrorOf("sendrawtransaction", {HexStr(ssOrphan.begin(), ssOrphan.end())}),
              std::make_pair(-22, std::string("TX rejected")));
    EXPECT_EQ(tableRPC.execute("getrawmempool", {}), Value(Array()));
}
