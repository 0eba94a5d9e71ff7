// Fixture for block-acceptance and sync-checkpoint tests: the chain-switch fixture plus the
// state those tests change (orphan pool and its bounds, sync-checkpoint state and policy,
// the master private key, peers in vNodes, asked-for items, bans), all restored afterwards.
// It mines blocks the acceptance rules take (the coinbase begins with the height push) on
// scratch index entries, so chains can be built ahead of the index and fed in any order.
#pragma once

#include <arpa/inet.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "chain/accept.h"
#include "chain/reward.h"
#include "chain/syncpoint.h"
#include "chain/targets.h"
#include "chain_switch_fixture.h"
#include "net/node.h"
#include "common/queued_messages.h"
#include "support/hash.h"
#include "support/strencodings.h"
#include "support/version.h"

// The private half of the built-in checkpoint master key; it exists only here.
static const char kCheckpointMasterPrivKeyHex[] =
    "3082011302010104208d1ee0b9132ee0523049c754f76d03f077b013fcf1265b2fb2455b5a11bf4db3a081a53081a2020101302c"
    "06072a8648ce3d0101022100fffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2f3006040100040107"
    "04410479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798483ada7726a3c4655da4fbfc0e1108a8fd"
    "17b448a68554199c47d08ffb10d4b8022100fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd03641410201"
    "01a1440342000490bf63079b3eaedc48b4a3fe80f947a24e5ab2e13bfe504b81fcf8414296327261920d50356e022fc95991b373"
    "46566b4c00040b197153c172fd3ec28289ba43";

inline CSecureText MasterKeyText() { return CSecureText(kCheckpointMasterPrivKeyHex); }

// A checkpoint for hash signed with the DER key given as hex.
inline CSyncCheckpoint SignedCheckpoint(const uint256& hash, const std::string& strPrivKeyHex = kCheckpointMasterPrivKeyHex) {
    CSyncCheckpoint checkpoint;
    checkpoint.hashCheckpoint = hash;
    CDataStream sMsg(SERIAL_NETWORK, PROTOCOL_VERSION);
    sMsg << static_cast<const CUnsignedSyncCheckpoint&>(checkpoint);
    checkpoint.vchMsg.assign(sMsg.begin(), sMsg.end());
    std::vector<unsigned char> vchKey = ParseHex(strPrivKeyHex);
    CKey key;
    EXPECT_TRUE(key.SetPrivKey(CPrivKey(vchKey.begin(), vchKey.end())));
    EXPECT_TRUE(key.Sign(Hash256(checkpoint.vchMsg.begin(), checkpoint.vchMsg.end()), checkpoint.vchSig));
    return checkpoint;
}

inline bool ScheduledFor(const CNode& node, const uint256& hash) {
    for (const auto& item : node.mapGetDataSchedule)
        if (item.second == CInv(MSG_BLOCK, hash)) return true;
    return false;
}

// How a block under test differs from one the acceptance rules take.
struct BlockShape {
    uint32_t nTime = 0;          // 0: parent's time + spacing
    int nVersion = CBlock::CURRENT_VERSION;
    uint32_t nBits = 0;          // 0: the required target
    int64_t nExtraReward = 0;    // added to the coinbase output
    bool fHeightFirst = true;    // coinbase script begins with the height push
};

// An IPv4 address and port, without name resolution.
inline CService IPv4Service(const char* pszAddress, unsigned short nPort = 56740) {
    struct in_addr addr;
    EXPECT_EQ(inet_pton(AF_INET, pszAddress, &addr), 1) << pszAddress;
    return CService(addr, nPort);
}

class AcceptFixture : public ChainSwitchTest {
protected:
    void SetUp() override {
        ChainSwitchTest::SetUp();
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        hashSyncSaved = Checkpoints::hashSyncCheckpoint;
        hashPendingSaved = Checkpoints::hashPendingCheckpoint;
        hashInvalidSaved = Checkpoints::hashInvalidCheckpoint;
        nModeSaved = CheckpointsMode;
        limitsSaved = SetOrphanBlockLimits(kDefaultOrphanBlockLimits);
    }

    void TearDown() override {
        {
            LOCK(cs_main);
            ClearOrphanBlocks();
            SetOrphanBlockLimits(limitsSaved);
            LOCK(Checkpoints::cs_hashSyncCheckpoint);
            Checkpoints::hashSyncCheckpoint = hashSyncSaved;
            Checkpoints::hashPendingCheckpoint = hashPendingSaved;
            Checkpoints::hashInvalidCheckpoint = hashInvalidSaved;
            Checkpoints::checkpointMessage.SetNull();
            Checkpoints::checkpointMessagePending.SetNull();
            CheckpointsMode = nModeSaved;
            CSyncCheckpoint::vchMasterPrivKey.clear();
            mapAlreadyAskedFor.clear();
        }
        {
            LOCK(cs_vNodes);
            vNodes.clear();
        }
        {
            LOCK(CNode::cs_setBanned);
            CNode::setBanned.clear();
        }
        peers.clear();
        scratch.clear();
        ChainSwitchTest::TearDown();
    }

    // Installs the mined chain up to nTipHeight with the genesis block as sync checkpoint.
    void InstallChain(int nTipHeight) {
        Install(nTipHeight);
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = chain->Index(0)->GetBlockHash();
    }

    // A peer on a routable address (loopback peers are never scored), listed in vNodes
    // when fListed.
    CNode* AddPeer(const std::string& strAddress, int nStartHeight = -1, bool fListed = true) {
        peers.emplace_back(new CNode(IPv4Service(strAddress.c_str())));
        CNode* pnode = peers.back().get();
        pnode->nPeerStartHeight = nStartHeight;
        if (fListed) {
            LOCK(cs_vNodes);
            vNodes.push_back(pnode);
        }
        return pnode;
    }

    // Mines a proof-of-work block on pindexPrev (an indexed or a scratch entry).
    static CBlock MineOn(const CBlockIndex* pindexPrev, const BlockShape& shape = BlockShape()) {
        CBlock block;
        block.nVersion = shape.nVersion;
        block.hashPrevBlock = pindexPrev->GetBlockHash();
        block.nTime = shape.nTime ? shape.nTime : pindexPrev->nTime + MinedChain::kDefaultSpacing;
        block.nBits = shape.nBits ? shape.nBits : GetNextTargetRequired(pindexPrev, false);

        CKey key;
        key.MakeNewKey(true);
        CTransaction coinbase;
        coinbase.nTime = block.nTime;
        coinbase.vin.resize(1);
        const int64_t nHeight = pindexPrev->nHeight + 1;
        coinbase.vin[0].scriptSig = shape.fHeightFirst ? CScript() << nHeight << OP_0 : CScript() << OP_0 << nHeight;
        coinbase.vout.push_back(CTxOut(ProofOfWorkRewardOn(pindexPrev) + shape.nExtraReward,
                                       CScript() << key.GetPubKey() << OP_CHECKSIG));
        block.vtx.push_back(coinbase);
        SolveProofOfWork(block);
        return block;
    }

    // Mines nCount blocks in a row on pindexFrom without indexing them.
    std::vector<CBlock> MineAhead(const CBlockIndex* pindexFrom, int nCount) {
        std::vector<CBlock> vBlocks;
        const CBlockIndex* pindexPrev = pindexFrom;
        for (int i = 0; i < nCount; i++) {
            vBlocks.push_back(MineOn(pindexPrev));
            pindexPrev = Scratch(vBlocks.back(), pindexPrev);
        }
        return vBlocks;
    }

    // A scratch entry for block on pindexPrev, for mining further blocks on it.
    const CBlockIndex* Scratch(const CBlock& block, const CBlockIndex* pindexPrev) {
        scratch.emplace_back(new ScratchEntry{block.GetHash(), CBlockIndex(0, 0, block)});
        ScratchEntry& entry = *scratch.back();
        entry.index.phashBlock = &entry.hash;
        entry.index.pprev = const_cast<CBlockIndex*>(pindexPrev);
        entry.index.nHeight = pindexPrev ? pindexPrev->nHeight + 1 : 0;
        return &entry.index;
    }

    // A block whose parent nobody knows, mined at the easiest target.
    CBlock MineOrphan(uint32_t nTime) {
        CBlock parent;
        parent.nTime = nTime - MinedChain::kDefaultSpacing;
        parent.nBits = bnProofOfWorkLimit.GetCompact();
        parent.hashMerkleRoot = GetRandHash();
        const CBlockIndex* pindexParent = Scratch(parent, nullptr);
        const_cast<CBlockIndex*>(pindexParent)->nHeight = 20;
        return MineOn(pindexParent);
    }

    bool Process(CNode* pfrom, const CBlock& blockIn) {
        CBlock block = blockIn;
        LOCK(cs_main);
        return ProcessBlock(pfrom, &block);
    }

    std::vector<std::unique_ptr<CNode>> peers;

private:
    struct ScratchEntry {
        uint256 hash;
        CBlockIndex index;
    };
    std::deque<std::unique_ptr<ScratchEntry>> scratch;
    uint256 hashSyncSaved, hashPendingSaved, hashInvalidSaved;
    int nModeSaved = 0;
    OrphanBlockLimits limitsSaved = kDefaultOrphanBlockLimits;
};
