/*
 * Keeps one block, the sync checkpoint, that the best chain must contain, and moves it forward
 * when a message signed with the master key names a newer descendant. A received message goes
 * through signature check, block lookup, validation against the current checkpoint, a chain switch
 * if needed, and a database write. When the named block is not yet in mapBlockIndex, the message
 * is parked in the pending pair, and AcceptPendingSyncCheckpoint takes up the same path later.
 * CheckSync holds new blocks to the stored checkpoint. The current and pending state is shared
 * under cs_hashSyncCheckpoint, which ValidateSyncCheckpoint and WriteSyncCheckpoint do not take
 * themselves. A node that signs checkpoints must first load its key through SetCheckpointPrivKey.
 */
#include "chain/syncpoint.h"
#include "primitives/loghash.h"

#include <map>
#include <string>
#include <vector>

#include <openssl/crypto.h>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/peerhooks.h"
#include "chain/txdb.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/version.h"

// Starts out strict, the same policy ParseCheckpointsPolicy falls back to.
int CheckpointsMode = CHECKPOINTS_STRICT;

// The match is exact and case-sensitive, so "Advisory", an empty string or a typing error gives
// the strict policy instead of an error.
int ParseCheckpointsPolicy(const std::string& strPolicy) {
    if (strPolicy == "advisory") return CHECKPOINTS_ADVISORY;
    if (strPolicy == "permissive") return CHECKPOINTS_PERMISSIVE;
    return CHECKPOINTS_STRICT;
}

// The master key pair of this network's checkpoints. Only the public half is built in.
const std::string CSyncCheckpoint::strMasterPubKey =
    "0490bf63079b3eaedc48b4a3fe80f947a24e5ab2e13bfe504b81fcf8414296327261920d50356e022fc95991b37346566b4c0004"
    "0b197153c172fd3ec28289ba43";

// Stays empty until SetCheckpointPrivKey has made a trial signature with a key.
CPrivKey CSyncCheckpoint::vchMasterPrivKey;

namespace {


// The message bytes of an unsigned checkpoint, as they are signed and sent.
std::vector<unsigned char> CheckpointMessageBytes(const CUnsignedSyncCheckpoint& checkpoint) {
    // A CSyncCheckpoint passed in is serialized through its unsigned base, so vchMsg and vchSig do
    // not end up inside the bytes being signed.
    CDataStream sMsg(SERIAL_NETWORK, PROTOCOL_VERSION);
    sMsg << checkpoint;
    return std::vector<unsigned char>(sMsg.begin(), sMsg.end());
}

// Returns -1 for a non-digit, which callers must test before shifting or combining the value.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes hexadecimal text straight into locked memory; false for anything but a
// non-empty, even run of hex digits, so a mistyped key never half-decodes.
bool DecodeSecretHex(const CSecureText& strHex, CSecureBytes& vchOut) {
    vchOut.clear();
    if (strHex.empty() || strHex.size() % 2 != 0) return false;
    // The final size is known here, so the loop does not reallocate and move key bytes from one
    // buffer to another while it grows.
    vchOut.reserve(strHex.size() / 2);
    for (size_t i = 0; i < strHex.size(); i += 2) {
        int nHigh = HexDigitValue(strHex[i]);
        int nLow = HexDigitValue(strHex[i + 1]);
        // Digits before the bad one have already been stored, so the partial key is dropped. For
        // valid text such as "7f" the values 7 and 15 combine to 7 * 16 + 15 = 127.
        if (nHigh < 0 || nLow < 0) {
            vchOut.clear();
            return false;
        }
        vchOut.push_back((unsigned char)((nHigh << 4) | nLow));
    }
    return true;
}

// Signs the hash of vchMsg, not the fields, so vchMsg must be filled first; a later change to
// hashCheckpoint would not be covered by the signature. CheckSignature has to hash the same bytes
// in the same way.
bool SignCheckpoint(const CPrivKey& vchPrivKey, CSyncCheckpoint& checkpoint) {
    CKey key;
    if (!key.SetPrivKey(vchPrivKey)) return false;
    return key.Sign(Hash256(checkpoint.vchMsg.begin(), checkpoint.vchMsg.end()), checkpoint.vchSig);
}

// The characters are overwritten before clear(), which by itself just sets the length to zero and
// can leave the text in the buffer.
void WipeText(std::string& str) {
    if (!str.empty()) OPENSSL_cleanse(&str[0], str.size());
    str.clear();
}

// The two failures are kept apart because AdoptSyncCheckpoint treats them differently: an
// unreadable block says nothing against the checkpoint, while a refused switch marks it invalid.
enum class ChainSwitch { Done, ReadFailed, SwitchFailed };

// Makes pindex part of the best chain when it is not yet.
ChainSwitch MakeBestChainInclude(CBlockIndex* pindex) {
    if (pindex->IsOnMainChain()) return ChainSwitch::Done;
    CBlock block;
    if (!block.ReadFromDisk(pindex)) return ChainSwitch::ReadFailed;
    CTxDB txdb;
    if (!block.SetBestChain(txdb, pindex)) return ChainSwitch::SwitchFailed;
    return ChainSwitch::Done;
}

// Makes the checkpointed block part of the best chain and stores it as the sync checkpoint;
// a block the chain cannot switch to marks the checkpoint invalid. pszCaller leads the log
// lines. Caller holds cs_hashSyncCheckpoint.
bool AdoptSyncCheckpoint(const char* pszCaller, const uint256& hashCheckpoint, CBlockIndex* pindex) {
    // The switch comes before the write, so a hash is not stored as the sync checkpoint until its
    // block is on the best chain. If the write fails, the chain stays switched while the old
    // checkpoint remains in force.
    switch (MakeBestChainInclude(pindex)) {
    case ChainSwitch::ReadFailed:
        return error("%s: ReadFromDisk failed for sync checkpoint %s", pszCaller, ShortBlockHash(hashCheckpoint).c_str());
    case ChainSwitch::SwitchFailed:
        Checkpoints::hashInvalidCheckpoint = hashCheckpoint;
        return error("%s: SetBestChain failed for sync checkpoint %s", pszCaller, ShortBlockHash(hashCheckpoint).c_str());
    case ChainSwitch::Done:
        break;
    }
    if (!Checkpoints::WriteSyncCheckpoint(hashCheckpoint))
        return error("%s(): failed to write sync checkpoint %s", pszCaller, ShortBlockHash(hashCheckpoint).c_str());
    return true;
}

}  // namespace

std::string CUnsignedSyncCheckpoint::ToString() const {
    return strprintf("CSyncCheckpoint(\n    nVersion       = %d\n    hashCheckpoint = %s\n)\n", nVersion,
                     hashCheckpoint.ToString().c_str());
}

void CUnsignedSyncCheckpoint::print() const { OutputDebugStringF("%s", ToString().c_str()); }

// Not const, because success also fills in the checkpoint's fields: they are parsed out of vchMsg
// once the signature over it holds. After a failed verification nVersion and hashCheckpoint are
// unchanged.
bool CSyncCheckpoint::CheckSignature() {
    CKey key;
    if (!key.SetPubKey(CPubKey(ParseHex(strMasterPubKey))))
        return error("CSyncCheckpoint::CheckSignature() : SetPubKey failed");
    if (!key.Verify(Hash256(vchMsg.begin(), vchMsg.end()), vchSig))
        return error("CSyncCheckpoint::CheckSignature() : verify signature failed");

    CDataStream sMsg(vchMsg.data(), vchMsg.data() + vchMsg.size(), SERIAL_NETWORK, PROTOCOL_VERSION);
    // The cast selects the base class's reader, since the message holds the unsigned fields and
    // not the message and signature that wrap them.
    sMsg >> *static_cast<CUnsignedSyncCheckpoint*>(this);
    return true;
}

bool CSyncCheckpoint::RelayTo(CNode* pnode) const { return SendCheckpointToPeer(pnode, *this); }

// True means that the checkpoint was adopted just now. False covers a bad signature, a checkpoint
// parked as pending, one that is not newer than the current one, and a failed switch or write, so
// false alone does not mean the sender misbehaved. pfrom may be null, in which case nothing is
// requested for an unknown block.
bool CSyncCheckpoint::ProcessSyncCheckpoint(CNode* pfrom) {
    using namespace Checkpoints;
    // Must run before hashCheckpoint is used, because this call is what sets it from the signed
    // bytes.
    if (!CheckSignature()) return false;

    LOCK(cs_hashSyncCheckpoint);
    BlockMap::iterator mi = mapBlockIndex.find(hashCheckpoint);
    if (mi == mapBlockIndex.end()) {
        // There is a single pending slot, so a later message for another unknown block replaces
        // the earlier one. The hash and the message are set together so that the message can be
        // passed on once the block arrives.
        hashPendingCheckpoint = hashCheckpoint;
        checkpointMessagePending = *this;
        OutputDebugStringF("ProcessSyncCheckpoint: pending for sync-checkpoint %s\n", ShortBlockHash(hashCheckpoint).c_str());
        if (pfrom) {
            PeerPushGetBlocks(pfrom, pindexBest, hashCheckpoint);
            // When the block waits among the orphans, the block its chain misses is the
            // one that helps.
            std::map<uint256, CBlock*>::const_iterator oi = mapOrphanBlocks.find(hashCheckpoint);
            uint256 hashAsk = oi != mapOrphanBlocks.end() ? WantedByOrphan(oi->second) : hashCheckpoint;
            PeerAskForBlock(pfrom, hashAsk);
        }
        return false;
    }

    if (!ValidateSyncCheckpoint(hashCheckpoint)) return false;

    if (!AdoptSyncCheckpoint("ProcessSyncCheckpoint", hashCheckpoint, mi->second)) return false;
    // The message and the pending slot change after adoption has succeeded; a failure above leaves
    // both as they were. Clearing the slot also drops a different checkpoint that was still
    // waiting there.
    checkpointMessage = *this;
    hashPendingCheckpoint = 0;
    checkpointMessagePending.SetNull();
    OutputDebugStringF("ProcessSyncCheckpoint: sync-checkpoint at %s\n", ShortBlockHash(hashCheckpoint).c_str());
    return true;
}

namespace Checkpoints {

// WriteSyncCheckpoint sets this after its commit. While no index entry has this hash, CheckSync
// lets blocks through and ValidateSyncCheckpoint refuses new checkpoints.
uint256 hashSyncCheckpoint = 0;
// Zero means that nothing is pending.
uint256 hashPendingCheckpoint = 0;
CSyncCheckpoint checkpointMessage;
// Null while the pending hash came from ResetSyncCheckpoint, which has no signed message to go
// with it.
CSyncCheckpoint checkpointMessagePending;

// True just for a checkpoint that is higher than the current one and descends from it. False has
// two meanings: a conflict also sets hashInvalidCheckpoint, which GetWarnings reports, while an
// older or repeated checkpoint on the same chain is ignored without a mark. Caller holds
// cs_hashSyncCheckpoint.
bool ValidateSyncCheckpoint(uint256 hashCheckpoint) {
    BlockMap::const_iterator miSync = mapBlockIndex.find(hashSyncCheckpoint);
    if (miSync == mapBlockIndex.end())
        return error("ValidateSyncCheckpoint: block index missing for current sync-checkpoint %s",
                     ShortBlockHash(hashSyncCheckpoint).c_str());
    BlockMap::const_iterator miRecv = mapBlockIndex.find(hashCheckpoint);
    if (miRecv == mapBlockIndex.end())
        return error("ValidateSyncCheckpoint: block index missing for received sync-checkpoint %s",
                     ShortBlockHash(hashCheckpoint).c_str());

    const CBlockIndex* pindexSyncCheckpoint = miSync->second;
    const CBlockIndex* pindexCheckpointRecv = miRecv->second;

    if (pindexCheckpointRecv->nHeight <= pindexSyncCheckpoint->nHeight) {
        // Not newer than the current one: it must be one of its ancestors to be harmless.
        const CBlockIndex* pindex = pindexSyncCheckpoint;
        // With the current checkpoint at height 100 and the received one at 90, this takes ten
        // steps back and compares the entry at 90. At equal heights it takes none, so a repeat of
        // the current checkpoint matches itself.
        while (pindex->nHeight > pindexCheckpointRecv->nHeight) {
            pindex = pindex->pprev;
            if (pindex == nullptr) return error("ValidateSyncCheckpoint: pprev null - block index structure failure");
        }
        if (pindex->GetBlockHash() != hashCheckpoint) {
            hashInvalidCheckpoint = hashCheckpoint;
            return error("ValidateSyncCheckpoint: new sync-checkpoint %s is conflicting with current sync-checkpoint %s",
                         ShortBlockHash(hashCheckpoint).c_str(), ShortBlockHash(hashSyncCheckpoint).c_str());
        }
        // On the same chain but not newer: adopting it would move the checkpoint backwards.
        return false;
    }

    // Newer: it must descend from the current one.
    const CBlockIndex* pindex = pindexCheckpointRecv;
    // With the current checkpoint at 100 and the received one at 130, thirty steps back must land
    // on the current checkpoint's own block.
    while (pindex->nHeight > pindexSyncCheckpoint->nHeight) {
        pindex = pindex->pprev;
        if (pindex == nullptr) return error("ValidateSyncCheckpoint: pprev2 null - block index structure failure");
    }
    if (pindex->GetBlockHash() != hashSyncCheckpoint) {
        hashInvalidCheckpoint = hashCheckpoint;
        return error("ValidateSyncCheckpoint: new sync-checkpoint %s is not a descendant of current sync-checkpoint %s",
                     ShortBlockHash(hashCheckpoint).c_str(), ShortBlockHash(hashSyncCheckpoint).c_str());
    }
    return true;
}

bool WriteSyncCheckpoint(const uint256& hashCheckpoint) {
    CTxDB txdb("r+");
    txdb.TxnBegin();
    if (!txdb.WriteSyncCheckpoint(hashCheckpoint)) {
        txdb.TxnDiscard();
        return error("WriteSyncCheckpoint(): failed to write to db sync checkpoint %s",
                     ShortBlockHash(hashCheckpoint).c_str());
    }
    if (!txdb.TxnCommit())
        return error("WriteSyncCheckpoint(): failed to commit to db sync checkpoint %s",
                     ShortBlockHash(hashCheckpoint).c_str());
    // Set after the commit, so a failed write leaves the value in memory matching the one stored
    // before.
    hashSyncCheckpoint = hashCheckpoint;
    return true;
}

// Finishes what ProcessSyncCheckpoint or ResetSyncCheckpoint left pending, once the block has an
// index entry. Returns true when the checkpoint was adopted, and false when nothing is pending,
// the block is still missing, or a step failed.
bool AcceptPendingSyncCheckpoint() {
    LOCK(cs_hashSyncCheckpoint);
    if (hashPendingCheckpoint == 0) return false;
    BlockMap::iterator mi = mapBlockIndex.find(hashPendingCheckpoint);
    if (mi == mapBlockIndex.end()) return false;

    // The entry is dropped on any refusal, stale or conflicting, so it is not examined again with
    // each later block.
    if (!ValidateSyncCheckpoint(hashPendingCheckpoint)) {
        hashPendingCheckpoint = 0;
        checkpointMessagePending.SetNull();
        return false;
    }

    // A failed switch leaves the checkpoint pending: the next accepted block retries it.
    if (!AdoptSyncCheckpoint("AcceptPendingSyncCheckpoint", hashPendingCheckpoint, mi->second)) return false;
    hashPendingCheckpoint = 0;
    checkpointMessage = checkpointMessagePending;
    checkpointMessagePending.SetNull();
    // Logs hashSyncCheckpoint because the pending hash is already zero; adoption has just set it
    // to the same block.
    OutputDebugStringF("AcceptPendingSyncCheckpoint : sync-checkpoint at %s\n", ShortBlockHash(hashSyncCheckpoint).c_str());
    // The message is null when the pending hash was a hardened checkpoint, and then there is
    // nothing signed to relay.
    if (!checkpointMessage.IsNull()) SendCheckpointToAllPeers(checkpointMessage);
    return true;
}

// Walks back from the tip until a block is both at least 10 blocks deep and at least 10 target
// spacings older than the tip. With the tip at height 1000 the answer is at 990 or lower, lower
// still when recent blocks came quickly. A short chain ends at its first block. pindexBest must
// not be null.
uint256 AutoSelectSyncCheckpoint() {
    const CBlockIndex* pindex = pindexBest;
    // Old and deep enough that the checkpoint master's own chain will not reorganise it.
    while (pindex->pprev && (pindex->BlockTime() + 10 * (int64_t)nTargetSpacing > pindexBest->BlockTime() ||
                             pindex->nHeight + 10 > pindexBest->nHeight))
        pindex = pindex->pprev;
    return pindex->GetBlockHash();
}

// Tells whether a block with this hash, built on pindexPrev, agrees with the sync checkpoint.
// pindexPrev must not be null, so the genesis block cannot be checked here. The test network is
// exempt.
bool CheckSync(const uint256& hashBlock, const CBlockIndex* pindexPrev) {
    if (fTestNet) return true;

    LOCK(cs_hashSyncCheckpoint);
    BlockMap::const_iterator miSync = mapBlockIndex.find(hashSyncCheckpoint);
    if (miSync == mapBlockIndex.end()) {
        // A stored checkpoint whose block has no record must not stop the node on every
        // block it receives: without its block there is nothing to hold new blocks to.
        static bool fReported = false;
        static uint256 hashReported = 0;
        // The flag is needed beside the hash: hashReported starts at zero, so a checkpoint hash of
        // zero would otherwise count as already reported. Together they give one log line per run
        // of calls with the same missing checkpoint.
        if (!fReported || hashReported != hashSyncCheckpoint) {
            OutputDebugStringF("CheckSync: block index missing for current sync-checkpoint %s, not enforcing it\n",
                               ShortBlockHash(hashSyncCheckpoint).c_str());
            fReported = true;
            hashReported = hashSyncCheckpoint;
        }
        return true;
    }
    const CBlockIndex* pindexSync = miSync->second;

    int nHeight = pindexPrev->nHeight + 1;
    // Above the checkpoint, the parent's chain must pass through it. With the checkpoint at 100
    // and a new block at 103, the walk goes from the parent at 102 back two steps and compares the
    // hash at 100.
    if (nHeight > pindexSync->nHeight) {
        const CBlockIndex* pindex = pindexPrev;
        while (pindex->nHeight > pindexSync->nHeight) {
            pindex = pindex->pprev;
            if (pindex == nullptr) return error("CheckSync: pprev null - block index structure failure");
        }
        if (pindex->nHeight < pindexSync->nHeight || pindex->GetBlockHash() != hashSyncCheckpoint) return false;
    }
    // At the checkpoint's own height just the checkpointed block passes.
    if (nHeight == pindexSync->nHeight && hashBlock != hashSyncCheckpoint) return false;
    // Below the checkpoint, blocks already in the index pass, while a new one could only extend an
    // old branch and is refused.
    if (nHeight < pindexSync->nHeight && !mapBlockIndex.count(hashBlock)) return false;
    return true;
}

// Matches either the pending block itself or, when that block is waiting as an orphan, the block
// WantedByOrphan names for it. This mirrors the choice ProcessSyncCheckpoint makes when it asks a
// peer.
bool WantedByPendingSyncCheckpoint(uint256 hashBlock) {
    LOCK(cs_hashSyncCheckpoint);
    if (hashPendingCheckpoint == 0) return false;
    if (hashBlock == hashPendingCheckpoint) return true;
    std::map<uint256, CBlock*>::const_iterator oi = mapOrphanBlocks.find(hashPendingCheckpoint);
    return oi != mapOrphanBlocks.end() && hashBlock == WantedByOrphan(oi->second);
}

// Falls back to the hardened checkpoints. The last one in the table is put on the best chain if
// its block is known, or made pending if not; then the last table entry found on the best chain
// becomes the sync checkpoint. False when no entry is on the chain or a step fails. The table must
// not be empty.
bool ResetSyncCheckpoint() {
    LOCK(cs_hashSyncCheckpoint);
    const uint256& hash = mapCheckpoints.rbegin()->second;
    BlockMap::iterator mi = mapBlockIndex.find(hash);
    // A block already on the main chain matches neither branch and goes straight to the search
    // below.
    if (mi != mapBlockIndex.end() && !mi->second->IsOnMainChain()) {
        OutputDebugStringF("ResetSyncCheckpoint: SetBestChain to hardened checkpoint %s\n", ShortBlockHash(hash).c_str());
        switch (MakeBestChainInclude(mi->second)) {
        case ChainSwitch::ReadFailed:
            // Returning here leaves the stored sync checkpoint as it was, instead of settling for
            // an earlier entry.
            return error("ResetSyncCheckpoint: ReadFromDisk failed for hardened checkpoint %s", ShortBlockHash(hash).c_str());
        case ChainSwitch::SwitchFailed:
            return error("ResetSyncCheckpoint: SetBestChain failed for hardened checkpoint %s", ShortBlockHash(hash).c_str());
        case ChainSwitch::Done:
            break;
        }
    } else if (mi == mapBlockIndex.end()) {
        hashPendingCheckpoint = hash;
        checkpointMessagePending.SetNull();
        OutputDebugStringF("ResetSyncCheckpoint: pending for sync-checkpoint %s\n", ShortBlockHash(hash).c_str());
    }

    // Runs from the end of the table, so if the last entry is still pending an earlier one that
    // the chain already contains is used meanwhile.
    for (MapCheckpoints::const_reverse_iterator it = mapCheckpoints.rbegin(); it != mapCheckpoints.rend(); ++it) {
        BlockMap::const_iterator found = mapBlockIndex.find(it->second);
        if (found != mapBlockIndex.end() && found->second->IsOnMainChain()) {
            if (!WriteSyncCheckpoint(it->second))
                return error("ResetSyncCheckpoint: failed to write sync checkpoint %s", ShortBlockHash(it->second).c_str());
            OutputDebugStringF("ResetSyncCheckpoint: sync-checkpoint reset to %s\n", ShortBlockHash(hashSyncCheckpoint).c_str());
            return true;
        }
    }
    return false;
}

// Does nothing once the block is indexed or waiting among the orphans, since asking for the block
// itself would not help then.
void AskForPendingSyncCheckpoint(CNode* pfrom) {
    LOCK(cs_hashSyncCheckpoint);
    if (pfrom && hashPendingCheckpoint != 0 && !mapBlockIndex.count(hashPendingCheckpoint) &&
        !mapOrphanBlocks.count(hashPendingCheckpoint))
        PeerAskForBlock(pfrom, hashPendingCheckpoint);
}

// Tries the key on a throwaway checkpoint for the genesis block and keeps it if signing works, so
// a failed call leaves the previous key in place. The signature is not compared with
// strMasterPubKey here; a key of another pair shows up when SendSyncCheckpoint processes its own
// message.
bool SetCheckpointPrivKey(const CSecureText& strPrivKey) {
    CSyncCheckpoint checkpoint;
    checkpoint.hashCheckpoint = GetGenesisHash();
    checkpoint.vchMsg = CheckpointMessageBytes(checkpoint);

    CPrivKey vchPrivKey;
    if (!DecodeSecretHex(strPrivKey, vchPrivKey)) return false;
    if (!SignCheckpoint(vchPrivKey, checkpoint)) return false;
    CSyncCheckpoint::vchMasterPrivKey = vchPrivKey;
    return true;
}

// Moves the key out of the option maps into secure memory and hands it to SetCheckpointPrivKey.
// False when the option is absent or the key is refused; in the second case the option's text has
// been wiped all the same.
bool TakeCheckpointKeyOption() {
    const std::string strOption = "-checkpointkey";
    std::map<std::string, std::string>::iterator it = mapArgs.find(strOption);
    if (it == mapArgs.end()) return false;
    // Copied before the wiping below, which clears the string this is taken from.
    CSecureText strPrivKey(it->second.begin(), it->second.end());

    // The option maps cannot say where a value came from, so the configuration file is
    // read again on its own: more values in the merged list than in the file alone means
    // the command line gave one too.
    std::map<std::string, std::string> mapFileArgs;
    std::map<std::string, std::vector<std::string> > mapFileMultiArgs;
    try {
        ReadConfigFile(mapFileArgs, mapFileMultiArgs);
    } catch (const std::exception&) {
        // Start-up has read the same file already; if it now fails, assume the worst.
    }
    size_t nFromFile = mapFileMultiArgs.count(strOption) ? mapFileMultiArgs[strOption].size() : 0;
    // An option missing from the merged list still counts as one value, because mapArgs holds it.
    // One value in the file and one on the command line give 2 > 1 and a warning; one in the file
    // alone gives 1 > 1 and none. If the file could not be read at all, the count from it is 0 and
    // the warning appears.
    size_t nAll = mapMultiArgs.count(strOption) ? mapMultiArgs[strOption].size() : 1;
    bool fFromCommandLine = nAll > nFromFile;
    // Reading the file again made further plain copies of its values, the key among them.
    for (auto& entry : mapFileArgs) WipeText(entry.second);
    for (auto& entry : mapFileMultiArgs)
        for (std::string& str : entry.second) WipeText(str);

    // The option stays present (it marks this node as the checkpoint master) but keeps no
    // copy of the key.
    WipeText(it->second);
    if (mapMultiArgs.count(strOption))
        for (std::string& str : mapMultiArgs[strOption]) WipeText(str);

    if (fFromCommandLine)
        OutputDebugStringF("WARNING: -checkpointkey was given on the command line, where other users of this "
                           "computer can read it; put it in the configuration file instead\n");

    bool fAccepted = SetCheckpointPrivKey(strPrivKey);
    if (!strPrivKey.empty()) OPENSSL_cleanse(&strPrivKey[0], strPrivKey.size());
    return fAccepted;
}

// Signs a checkpoint for the given block and runs it through ProcessSyncCheckpoint as if received,
// so this node meets the same checks as its peers before anything is sent. If the block is unknown
// here the checkpoint becomes pending and this returns false; AcceptPendingSyncCheckpoint relays
// it when the block arrives.
bool SendSyncCheckpoint(uint256 hashCheckpoint) {
    CSyncCheckpoint checkpoint;
    checkpoint.hashCheckpoint = hashCheckpoint;
    checkpoint.vchMsg = CheckpointMessageBytes(checkpoint);

    if (!CSyncCheckpoint::HasMasterPrivKey()) return error("SendSyncCheckpoint: Checkpoint master key unavailable.");
    if (!SignCheckpoint(CSyncCheckpoint::vchMasterPrivKey, checkpoint))
        return error("SendSyncCheckpoint: Unable to sign checkpoint, check private key?");

    if (!checkpoint.ProcessSyncCheckpoint(nullptr)) {
        OutputDebugStringF("WARNING: SendSyncCheckpoint: Failed to process checkpoint.\n");
        return false;
    }
    // Relaying takes cs_vNodes only now, after processing released cs_hashSyncCheckpoint.
    SendCheckpointToAllPeers(checkpoint);
    return true;
}

// Null when the stored checkpoint's block has no index entry, so callers must test the result.
CBlockIndex* GetLastSyncCheckpoint() {
    LOCK(cs_hashSyncCheckpoint);
    BlockMap::const_iterator mi = mapBlockIndex.find(hashSyncCheckpoint);
    if (mi == mapBlockIndex.end()) {
        error("GetSyncCheckpoint: block index missing for current sync-checkpoint %s",
              ShortBlockHash(hashSyncCheckpoint).c_str());
        return nullptr;
    }
    return mi->second;
}

// Either condition is enough: nCoinbaseMaturity blocks of depth, or a block time more than
// nStakeMinAge seconds before the adjusted time. If the maturity were 50, a checkpoint at height
// 100 would qualify by depth from a best height of 150. A checkpoint without an index entry counts
// as not mature.
bool IsMatureSyncCheckpoint() {
    LOCK(cs_hashSyncCheckpoint);
    BlockMap::const_iterator mi = mapBlockIndex.find(hashSyncCheckpoint);
    if (mi == mapBlockIndex.end()) return false;
    const CBlockIndex* pindexSync = mi->second;
    return nBestHeight >= pindexSync->nHeight + nCoinbaseMaturity ||
           pindexSync->BlockTime() + (int64_t)nStakeMinAge < GetAdjustedTime();
}

}  // namespace Checkpoints
