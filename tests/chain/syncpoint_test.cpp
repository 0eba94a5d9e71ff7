/*
 * Takes synchronized checkpoints through their life: checking the signature, validating against
 * the current checkpoint, waiting for a block that has not arrived, becoming current, relaying to
 * peers, and signing by a node that holds the master key. Tests built on the fixture start with a
 * chain of height 12 whose checkpoint is at height 5. Messages go in through Receive, and Snapshot
 * reads the current, pending and invalid hashes to show what changed. Peers' queued messages and
 * the captured log give the remaining evidence, so several tests depend on exact log text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ios>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "accept_fixture.h"
#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/timedata.h"

namespace {

// Log lines name a block by the first 20 characters of its hash, so expected texts are built the
// same way.
std::string Short(const uint256& hash) { return hash.ToString().substr(0, 20); }

// A DER key other than the master key.
std::string OtherKeyHex() {
    // A new key on every call. It signs properly, so a message made with it fails on the identity
    // of the signer and not on its form.
    CKey key;
    key.MakeNewKey(false);
    CPrivKey vch = key.GetPrivKey();
    return HexStr(vch.begin(), vch.end());
}

class SyncCheckpointTest : public AcceptFixture {
protected:
    void SetUp() override {
        AcceptFixture::SetUp();
        // Height 5 of 12 leaves blocks below, at and above the checkpoint, with room for side
        // branches on either side of it.
        Start(12, 5);
    }

    // Installs the chain up to nTip with the sync checkpoint at nCheckpointHeight.
    void Start(int nTip, int nCheckpointHeight) {
        chain.reset();  // the old chain must be gone before the new one is installed
        Install(nTip);
        // Written straight into the global, with no signature, validation or database record, so a
        // test can begin from any checkpoint.
        SetCurrent(chain->Index(nCheckpointHeight)->GetBlockHash());
        // Puts the clock a minute past the tip. Tests that mine on top move it again to suit the
        // new block's time.
        SetMockTime((int64_t)chain->Tip()->nTime + 60);
    }

    static void SetCurrent(const uint256& hash) {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = hash;
    }

    // The state a refused checkpoint must leave alone.
    struct State {
        uint256 hashSync, hashPending, hashInvalid;
        bool operator==(const State& o) const {
            return hashSync == o.hashSync && hashPending == o.hashPending && hashInvalid == o.hashInvalid;
        }
    };
    static State Snapshot() {
        // One lock covers all three reads, so the values belong to the same moment.
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        return State{Checkpoints::hashSyncCheckpoint, Checkpoints::hashPendingCheckpoint,
                     Checkpoints::hashInvalidCheckpoint};
    }

    // Takes the checkpoint by value: processing works on a copy, and the caller can still compare
    // its own message bytes afterwards. Without a pfrom there is no peer to ask for missing
    // blocks.
    static bool Receive(CSyncCheckpoint checkpoint, CNode* pfrom = nullptr) {
        LOCK(cs_main);
        return checkpoint.ProcessSyncCheckpoint(pfrom);
    }

    // A side-branch block added to the index (without becoming the tip).
    CBlockIndex* AddSide(const CBlockIndex* pindexPrev) {
        CBlockIndex* pindex = Add(Mine(pindexPrev));
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is recorded
        // here and null is returned. Callers assert the last entry of a branch before reading from
        // it.
        EXPECT_NE(pindex, nullptr);
        return pindex;
    }
};

TEST_F(SyncCheckpointTest, OnlyTheMasterKeysSignatureIsAccepted) {
    const uint256 hash = chain->Index(8)->GetBlockHash();
    CSyncCheckpoint good = SignedCheckpoint(hash);
    good.hashCheckpoint = 0;  // the decoded message decides, not what the object held
    EXPECT_TRUE(good.CheckSignature());
    EXPECT_EQ(good.hashCheckpoint, hash);

    const State before = Snapshot();
    CSyncCheckpoint forged = SignedCheckpoint(hash, OtherKeyHex());
    CSyncCheckpoint tampered = SignedCheckpoint(chain->Index(7)->GetBlockHash());
    // Pairs the signature made for height 7 with the message for height 8. Both parts are genuine,
    // but they do not belong together.
    tampered.vchMsg = good.vchMsg;
    for (const CSyncCheckpoint* p : {&forged, &tampered}) {
        LogCapture log;
        EXPECT_FALSE(Receive(*p));
        EXPECT_NE(log.Text().find("ERROR: CSyncCheckpoint::CheckSignature() : verify signature failed\n"),
                  std::string::npos);
        // A refusal at the signature must not even mark the checkpoint invalid, or a stranger's
        // message could raise the warning.
        EXPECT_TRUE(Snapshot() == before);
    }

    // A signed message too short for its fields ends in the stream's end-of-data failure.
    CSyncCheckpoint truncated = SignedCheckpoint(hash);
    // Leaves 20 of the message's 36 bytes.
    truncated.vchMsg.resize(20);
    std::vector<unsigned char> vchKey = ParseHex(kCheckpointMasterPrivKeyHex);
    CKey key;
    ASSERT_TRUE(key.SetPrivKey(CPrivKey(vchKey.begin(), vchKey.end())));
    // The shortened message is signed again with the master key. With the old signature the check
    // would fail before the decoding that this case is about.
    ASSERT_TRUE(key.Sign(Hash256(truncated.vchMsg.begin(), truncated.vchMsg.end()), truncated.vchSig));
    EXPECT_THROW(truncated.CheckSignature(), std::ios_base::failure);
}

TEST_F(SyncCheckpointTest, TheWireFormRoundTrips) {
    CSyncCheckpoint checkpoint = SignedCheckpoint(chain->Index(8)->GetBlockHash());
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << checkpoint;
    // A length byte, the 36 message bytes, another length byte and the signature. The decoded hash
    // is not sent separately.
    EXPECT_EQ(ss.size(), 1 + 36 + 1 + checkpoint.vchSig.size());
    CSyncCheckpoint read;
    ss >> read;
    EXPECT_EQ(read.vchMsg, checkpoint.vchMsg);
    EXPECT_EQ(read.vchSig, checkpoint.vchSig);
    EXPECT_TRUE(read.IsNull());  // nothing is trusted before the signature check
    EXPECT_TRUE(read.CheckSignature());
    EXPECT_EQ(read.hashCheckpoint, chain->Index(8)->GetBlockHash());
}

TEST_F(SyncCheckpointTest, AnAncestorOfTheCurrentCheckpointIsIgnoredSilently) {
    const State before = Snapshot();
    LogCapture log;
    EXPECT_FALSE(Receive(SignedCheckpoint(chain->Index(4)->GetBlockHash())));
    // The current checkpoint itself gets the same answer as its ancestor at height 4: false, with
    // no error logged and no state changed.
    EXPECT_FALSE(Receive(SignedCheckpoint(chain->Index(5)->GetBlockHash())));
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SyncCheckpointTest, AConflictingCheckpointMarksItInvalid) {
    CBlockIndex* pindexF5 = AddSide(chain->Index(4));  // height 5 beside the checkpoint
    CBlockIndex* pindexF6 = AddSide(pindexF5);
    ASSERT_NE(pindexF6, nullptr);
    const uint256 hashCurrent = chain->Index(5)->GetBlockHash();

    struct Case {
        const CBlockIndex* pindex;
        std::string strReason;
    };
    // The first lies at the checkpoint's own height, 5, but is a different block. The second is
    // higher, at 6, but its ancestor at height 5 is not the checkpoint, so the reason in the log
    // differs.
    const Case cases[] = {
        {pindexF5, "is conflicting with current sync-checkpoint"},
        {pindexF6, "is not a descendant of current sync-checkpoint"},
    };
    for (const Case& c : cases) {
        const uint256 hash = c.pindex->GetBlockHash();
        LogCapture log;
        EXPECT_FALSE(Receive(SignedCheckpoint(hash)));
        EXPECT_NE(log.Text().find("ERROR: ValidateSyncCheckpoint: new sync-checkpoint " + Short(hash) + " " +
                                  c.strReason + " " + Short(hashCurrent) + "\n"),
                  std::string::npos)
            << c.strReason;
        // Each refusal overwrites the invalid hash, so it names the latest one; the current
        // checkpoint stays at height 5.
        EXPECT_EQ(Snapshot().hashInvalid, hash);
        EXPECT_EQ(Snapshot().hashSync, hashCurrent);
    }
    // The recorded invalid hash is what GetWarnings reports, so the conflict reaches the user.
    EXPECT_NE(GetWarnings("statusbar").find("Invalid checkpoint found!"), std::string::npos);
}

TEST_F(SyncCheckpointTest, ADescendantOnASideBranchReorganisesTheChain) {
    // The branch leaves the main chain right at the checkpoint, so it descends from it. It ends at
    // height 7 while the best chain reaches 12: the checkpoint moves the tip, not the length of
    // the branch.
    CBlockIndex* pindexG6 = AddSide(chain->Index(5));
    CBlockIndex* pindexG7 = AddSide(pindexG6);
    ASSERT_NE(pindexG7, nullptr);
    const uint256 hash = pindexG7->GetBlockHash();
    // If the branch were already the best chain, the change of hashBestChain below would prove
    // nothing.
    ASSERT_FALSE(pindexG7->IsOnMainChain());

    LogCapture log;
    EXPECT_TRUE(Receive(SignedCheckpoint(hash)));
    EXPECT_NE(log.Text().find("ProcessSyncCheckpoint: sync-checkpoint at " + Short(hash) + "\n"), std::string::npos);
    EXPECT_EQ(hashBestChain, hash);
    EXPECT_EQ(Snapshot().hashSync, hash);
    EXPECT_EQ(Checkpoints::checkpointMessage.hashCheckpoint, hash);
    uint256 hashStored;
    // The hash is also written to the database, not just held in memory.
    EXPECT_TRUE(CTxDB("r").ReadSyncCheckpoint(hashStored));
    EXPECT_EQ(hashStored, hash);
}

TEST_F(SyncCheckpointTest, APendingCheckpointBecomesCurrentWhenItsBlockArrives) {
    CNode* pfrom = AddPeer("203.0.113.9");
    CNode* pother = AddPeer("203.0.113.10");
    // Mined but not handed to the node yet, so the checkpoint arrives before its block.
    CBlock block = MineOn(chain->Tip());
    const uint256 hash = block.GetHash();
    CSyncCheckpoint checkpoint = SignedCheckpoint(hash);

    LogCapture log;
    // False here means not accepted yet: the hash is kept as pending and the sender is asked for
    // the blocks.
    EXPECT_FALSE(Receive(checkpoint, pfrom));
    EXPECT_NE(log.Text().find("ProcessSyncCheckpoint: pending for sync-checkpoint " + Short(hash) + "\n"),
              std::string::npos);
    EXPECT_EQ(Snapshot().hashPending, hash);
    EXPECT_EQ(CountMessages(*pfrom, "getblocks"), 1u);
    // The request runs up to the checkpoint block, and that block is scheduled from the same peer
    // as well.
    EXPECT_EQ(pfrom->hashLastLocatorStop, hash);
    EXPECT_TRUE(ScheduledFor(*pfrom, hash));
    EXPECT_TRUE(Checkpoints::WantedByPendingSyncCheckpoint(hash));
    // The tip is the pending block's parent, but it is already here, so it is not wanted.
    EXPECT_FALSE(Checkpoints::WantedByPendingSyncCheckpoint(chain->Tip()->GetBlockHash()));

    SetMockTime((int64_t)block.nTime + 60);
    LogCapture log2;
    ASSERT_TRUE(Process(nullptr, block));
    EXPECT_NE(log2.Text().find("AcceptPendingSyncCheckpoint : sync-checkpoint at " + Short(hash) + "\n"),
              std::string::npos);
    EXPECT_EQ(Snapshot().hashSync, hash);
    // Hash and message are cleared together; a pending message left behind would no longer match
    // any pending hash.
    EXPECT_EQ(Snapshot().hashPending, uint256());
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    // Relayed to every peer, the same message bytes as received.
    for (CNode* pnode : {pfrom, pother}) {
        // An assertion, because an empty queue would make back() below undefined.
        ASSERT_EQ(CountMessages(*pnode, "checkpoint"), 1u);
        EXPECT_EQ(pnode->hashLastCheckpointSent, hash);
        CDataStream ss = QueuedMessages(*pnode).back().Payload();
        CSyncCheckpoint relayed;
        ss >> relayed;
        EXPECT_EQ(relayed.vchMsg, checkpoint.vchMsg);
        EXPECT_EQ(relayed.vchSig, checkpoint.vchSig);
    }
}

TEST_F(SyncCheckpointTest, APendingCheckpointWaitingAsAnOrphanAsksForTheMissingBlock) {
    CNode* pfrom = AddPeer("203.0.113.9");
    CNode* plate = AddPeer("203.0.113.11");
    std::vector<CBlock> v = MineAhead(chain->Tip(), 2);
    SetMockTime((int64_t)v[1].nTime + 60);
    ASSERT_TRUE(Process(nullptr, v[1]));  // parked: its parent v[0] is unknown
    const uint256 hashPending = v[1].GetHash();

    // The checkpoint's block is already held as an orphan, so asking for it again would not help.
    // What is missing is its parent v[0], and that is what the sender is asked for.
    EXPECT_FALSE(Receive(SignedCheckpoint(hashPending), pfrom));
    EXPECT_TRUE(ScheduledFor(*pfrom, v[0].GetHash()));
    EXPECT_FALSE(ScheduledFor(*pfrom, hashPending));
    EXPECT_TRUE(Checkpoints::WantedByPendingSyncCheckpoint(v[0].GetHash()));
    EXPECT_TRUE(Checkpoints::WantedByPendingSyncCheckpoint(hashPending));

    // A peer is asked for the pending block itself only when it is nowhere here.
    {
        LOCK(cs_main);
        Checkpoints::AskForPendingSyncCheckpoint(plate);
        EXPECT_TRUE(plate->mapGetDataSchedule.empty());
        // Dropping the orphans removes the only copy of the pending block, so the same call now
        // schedules it. The call with a null peer after it must simply do nothing.
        ClearOrphanBlocks();
        Checkpoints::AskForPendingSyncCheckpoint(plate);
        Checkpoints::AskForPendingSyncCheckpoint(nullptr);
    }
    EXPECT_TRUE(ScheduledFor(*plate, hashPending));
}

TEST_F(SyncCheckpointTest, APendingCheckpointThatConflictsIsDroppedWhenItsBlockArrives) {
    CBlock fork = MineOn(chain->Index(3));  // height 4, not an ancestor of the checkpoint
    EXPECT_FALSE(Receive(SignedCheckpoint(fork.GetHash())));
    ASSERT_EQ(Snapshot().hashPending, fork.GetHash());

    SetMockTime((int64_t)chain->Tip()->nTime + 60);
    // The block is accepted on its own merits even though the checkpoint naming it is refused. Its
    // arrival is what triggers the validation of the pending checkpoint.
    ASSERT_TRUE(Process(nullptr, fork));  // a side branch: accepted, not the tip
    EXPECT_EQ(Snapshot().hashPending, uint256());
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    // Height 4 is below the checkpoint at 5, but this block is not its ancestor, so it is recorded
    // as invalid rather than ignored.
    EXPECT_EQ(Snapshot().hashInvalid, fork.GetHash());
    EXPECT_EQ(Snapshot().hashSync, chain->Index(5)->GetBlockHash());
}

TEST_F(SyncCheckpointTest, CheckSyncAdmitsOnlyWhatAgreesWithTheCheckpoint) {
    CBlockIndex* pindexF5 = AddSide(chain->Index(4));
    const uint256 hashRandom = GetRandHash();
    struct Case {
        const char* name;
        // The parent of the block being checked, which gives its height: Index(4) as parent means
        // a block at height 5, the checkpoint's own height.
        const CBlockIndex* pindexPrev;
        uint256 hashBlock;
        bool fExpected;
    };
    // Below the checkpoint a block must already be in the index, at its height it must be the
    // checkpoint itself, and above it the parent must descend from the checkpoint. pindexF5 puts
    // the last block at height 6 on a branch without it.
    const Case cases[] = {
        {"below, known", chain->Index(3), chain->Index(4)->GetBlockHash(), true},
        {"below, unknown", chain->Index(3), hashRandom, false},
        {"at its height, itself", chain->Index(4), chain->Index(5)->GetBlockHash(), true},
        {"at its height, another", chain->Index(4), hashRandom, false},
        {"right above it", chain->Index(5), hashRandom, true},
        {"well above it", chain->Index(11), hashRandom, true},
        {"above, on another branch", pindexF5, hashRandom, false},
    };
    // Enforcement is off on the test network, so the table runs with the flag cleared; it is set
    // again for the last check.
    fTestNet = false;
    for (const Case& c : cases) EXPECT_EQ(Checkpoints::CheckSync(c.hashBlock, c.pindexPrev), c.fExpected) << c.name;
    fTestNet = true;
    EXPECT_TRUE(Checkpoints::CheckSync(hashRandom, pindexF5));  // the test network enforces nothing
}

TEST_F(SyncCheckpointTest, AnUnknownCheckpointBlockIsTreatedAsNoCheckpoint) {
    const uint256 hashMissing = GetRandHash();
    // Names a block that the index does not contain.
    SetCurrent(hashMissing);
    fTestNet = false;
    LogCapture log;
    // Two calls, so that the log can show the missing block being reported once and not for every
    // block checked.
    EXPECT_TRUE(Checkpoints::CheckSync(GetRandHash(), chain->Index(4)));
    EXPECT_TRUE(Checkpoints::CheckSync(GetRandHash(), chain->Index(9)));
    fTestNet = true;
    EXPECT_FALSE(Checkpoints::IsMatureSyncCheckpoint());
    EXPECT_EQ(Checkpoints::GetLastSyncCheckpoint(), nullptr);
    const std::string text = log.Text();
    const std::string line = "CheckSync: block index missing for current sync-checkpoint " + Short(hashMissing);
    ASSERT_NE(text.find(line), std::string::npos) << text;
    // Searches again from one character past the first match; finding nothing proves that the line
    // occurs once.
    EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << "logged more than once";
    EXPECT_NE(text.find("ERROR: GetSyncCheckpoint: block index missing for current sync-checkpoint " +
                        Short(hashMissing) + "\n"),
              std::string::npos);

    // Blocks keep arriving normally.
    SetMiscWarning("");
    CBlock block = MineOn(chain->Tip());
    SetMockTime((int64_t)block.nTime + 60);
    // Cleared only around the check, because on the test network it would admit the block whatever
    // the checkpoint is.
    fTestNet = false;
    EXPECT_TRUE(Checkpoints::CheckSync(block.GetHash(), chain->Tip()));
    fTestNet = true;
}

TEST_F(SyncCheckpointTest, AutoSelectPicksTheNewestBlockOldAndDeepEnough) {
    // Ten blocks below a tip 600 s apart: height 2 of 12.
    EXPECT_EQ(Checkpoints::AutoSelectSyncCheckpoint(), chain->Index(2)->GetBlockHash());
    // Ten below a tip at 9 would be height -1, so the selection stops at genesis.
    Start(9, 0);
    EXPECT_EQ(Checkpoints::AutoSelectSyncCheckpoint(), chain->Index(0)->GetBlockHash());
}

TEST_F(SyncCheckpointTest, ACheckpointReachesEachPeerOnceInARow) {
    CNode* pnode = AddPeer("198.51.100.7");
    CSyncCheckpoint a = SignedCheckpoint(chain->Index(6)->GetBlockHash());
    CSyncCheckpoint b = SignedCheckpoint(chain->Index(7)->GetBlockHash());
    EXPECT_TRUE(a.RelayTo(pnode));
    EXPECT_FALSE(a.RelayTo(pnode));
    EXPECT_TRUE(b.RelayTo(pnode));
    // Only the last hash sent to a peer is remembered, so the first checkpoint goes out again once
    // another has been sent in between. Of four attempts, three are queued.
    EXPECT_TRUE(a.RelayTo(pnode));
    EXPECT_EQ(CountMessages(*pnode, "checkpoint"), 3u);
}

TEST_F(SyncCheckpointTest, TheMasterKeyIsAcceptedOnlyWhenItCanSign) {
    // Text that is not hex, hex of odd length and hex far too short for a key must all be refused
    // without setting one.
    const char* const bad[] = {"", "zz", "abc", "3082", "not a key at all"};
    for (const char* psz : bad) EXPECT_FALSE(Checkpoints::SetCheckpointPrivKey(CSecureText(psz))) << psz;
    EXPECT_FALSE(CSyncCheckpoint::HasMasterPrivKey());

    ASSERT_TRUE(Checkpoints::SetCheckpointPrivKey(MasterKeyText()));
    const CPrivKey vchAccepted = CSyncCheckpoint::vchMasterPrivKey;
    EXPECT_FALSE(Checkpoints::SetCheckpointPrivKey(CSecureText("3082")));
    // Compares the stored bytes, since HasMasterPrivKey alone would not notice a key being
    // replaced.
    EXPECT_TRUE(CSyncCheckpoint::vchMasterPrivKey == vchAccepted);  // a refused key changes nothing
}

TEST_F(SyncCheckpointTest, TheKeyOptionIsWipedAndTheCommandLineWarned) {
    const std::string strOption = "-checkpointkey";
    // Forty characters from inside the key, so the search below also finds a log line that shows
    // only part of it.
    const std::string strKeyPart = std::string(kCheckpointMasterPrivKeyHex).substr(20, 40);
    const boost::filesystem::path pathConfig = GetConfigFile();
    // The test writes and then deletes this file, so an existing configuration must not be in its
    // place.
    ASSERT_FALSE(boost::filesystem::exists(pathConfig));

    struct Case {
        const char* name;
        bool fCommandLine;
    };
    for (const Case& c : {Case{"command line", true}, Case{"configuration file", false}}) {
        // Without this, the key taken in the first case would make the HasMasterPrivKey check pass
        // in the second.
        CSyncCheckpoint::vchMasterPrivKey.clear();
        if (c.fCommandLine) {
            mapArgs[strOption] = kCheckpointMasterPrivKeyHex;
            // The option is stored in two maps, and the key has to be wiped from both.
            mapMultiArgs[strOption].push_back(kCheckpointMasterPrivKeyHex);
        } else {
            FILE* file = fopen(pathConfig.string().c_str(), "w");
            ASSERT_NE(file, nullptr);
            fprintf(file, "checkpointkey=%s\n", kCheckpointMasterPrivKeyHex);
            // Closing flushes the text, so ReadConfigFile sees the whole line.
            fclose(file);
            ReadConfigFile(mapArgs, mapMultiArgs);
        }
        LogCapture log;
        EXPECT_TRUE(Checkpoints::TakeCheckpointKeyOption()) << c.name;
        const std::string text = log.Text();
        // The warning must appear for the command line and must be absent for the configuration
        // file, so one comparison checks both directions.
        EXPECT_EQ(text.find("-checkpointkey was given on the command line") != std::string::npos, c.fCommandLine)
            << c.name;
        EXPECT_EQ(text.find(strKeyPart), std::string::npos) << c.name;
        EXPECT_TRUE(CSyncCheckpoint::HasMasterPrivKey()) << c.name;
        // Still present, so the node knows it is the checkpoint master, but empty.
        ASSERT_EQ(mapArgs.count(strOption), 1u);
        EXPECT_EQ(mapArgs[strOption], "");
        for (const std::string& str : mapMultiArgs[strOption]) EXPECT_EQ(str, "");

        mapArgs.erase(strOption);
        mapMultiArgs.erase(strOption);
        boost::filesystem::remove(pathConfig);
    }
}

TEST_F(SyncCheckpointTest, TheMasterSignsAppliesAndRelaysItsCheckpoints) {
    CNode* pnode = AddPeer("198.51.100.8");
    const uint256 hash = chain->Index(8)->GetBlockHash();
    {
        LogCapture log;
        LOCK(cs_main);
        // Has to come before the key is set: it shows that signing without one fails and says so
        // in the log.
        EXPECT_FALSE(Checkpoints::SendSyncCheckpoint(hash));
        EXPECT_NE(log.Text().find("ERROR: SendSyncCheckpoint: Checkpoint master key unavailable.\n"),
                  std::string::npos);
    }
    ASSERT_TRUE(Checkpoints::SetCheckpointPrivKey(MasterKeyText()));
    {
        LOCK(cs_main);
        EXPECT_TRUE(Checkpoints::SendSyncCheckpoint(hash));
    }
    EXPECT_EQ(Snapshot().hashSync, hash);
    EXPECT_EQ(CountMessages(*pnode, "checkpoint"), 1u);

    // A node holding the key checkpoints after each block a peer gave it: ten blocks deep.
    SetCurrent(chain->Index(0)->GetBlockHash());
    // This block gets height 13, so ten below is height 3. The checkpoint was moved back to
    // genesis first, because height 3 is an ancestor of the earlier checkpoint at 8 and would be
    // ignored.
    CBlock block = MineOn(chain->Tip());
    SetMockTime((int64_t)block.nTime + 60);
    ASSERT_TRUE(Process(pnode, block));
    EXPECT_EQ(Snapshot().hashSync, chain->Index(3)->GetBlockHash());
    // One message from the explicit send and one from the automatic checkpoint.
    EXPECT_EQ(CountMessages(*pnode, "checkpoint"), 2u);
}

TEST_F(SyncCheckpointTest, AResetWithoutTheHardenedBlockLeavesItPending) {
    LogCapture log;
    bool fResult;
    {
        LOCK(cs_main);
        fResult = Checkpoints::ResetSyncCheckpoint();
    }
    EXPECT_FALSE(fResult);  // no main-network checkpoint block is known on this chain
    // The map is ordered by height, so its last element is the highest hardened checkpoint.
    const uint256 hashHighest = Checkpoints::mapCheckpoints.rbegin()->second;
    EXPECT_EQ(Snapshot().hashPending, hashHighest);
    // This pending hash comes from the built-in table, not from a signed message, so there is no
    // message to keep with it.
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    EXPECT_NE(log.Text().find("ResetSyncCheckpoint: pending for sync-checkpoint " + Short(hashHighest) + "\n"),
              std::string::npos);
}

TEST(CheckpointsPolicy, ParsesTheThreeWordsExactly) {
    struct Case {
        const char* text;
        int nMode;
    };
    // The match is case-sensitive, and any other word falls back to strict, so a misspelt option
    // does not loosen the checks.
    const Case cases[] = {{"strict", CHECKPOINTS_STRICT},      {"advisory", CHECKPOINTS_ADVISORY},
                          {"permissive", CHECKPOINTS_PERMISSIVE}, {"Advisory", CHECKPOINTS_STRICT},
                          {"", CHECKPOINTS_STRICT},            {"loose", CHECKPOINTS_STRICT}};
    for (const Case& c : cases) EXPECT_EQ(ParseCheckpointsPolicy(c.text), c.nMode) << c.text;
}

}  // namespace
