// Sync checkpoints: a block hash signed with the checkpoint master key. A node adopts a
// checkpoint only when it descends from its current one, makes its block part of the best
// chain, stores it in the index database and relays it; block acceptance then holds new
// blocks to it according to CheckpointsMode. Locks: the state below is guarded by
// Checkpoints::cs_hashSyncCheckpoint, taken after cs_main and before cs_vNodes; functions
// take it themselves unless they say the caller holds it. Failures log through error().
// The master private key, when this node has one, lives only in locked, wiped memory.
#pragma once

#include <string>
#include <vector>

#include "chain/checkpoints.h"
#include "crypto/key.h"
#include "support/allocators.h"
#include "support/serialize.h"
#include "support/uint256.h"

class CBlockIndex;
class CNode;

// The signed content: 36 bytes on the wire (int32 version, the block hash).
class CUnsignedSyncCheckpoint {
public:
    int nVersion;
    uint256 hashCheckpoint;

    CUnsignedSyncCheckpoint() { SetNull(); }

    IMPLEMENT_SERIALIZE
    (
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(hashCheckpoint);
    )

    void SetNull() {
        nVersion = 1;
        hashCheckpoint = 0;
    }
    bool IsNull() const { return hashCheckpoint == 0; }

    std::string ToString() const;
    void print() const;
};

// A checkpoint as sent in the "checkpoint" message: the message bytes exactly as signed
// and a DER signature over their SHA-256d. The unsigned fields of a received object mean
// nothing until CheckSignature has decoded them from the message bytes.
class CSyncCheckpoint : public CUnsignedSyncCheckpoint {
public:
    // The built-in master public key: 65 bytes, uncompressed, as hexadecimal text.
    static const std::string strMasterPubKey;
    // The master private key (DER) when SetCheckpointPrivKey accepted one, else empty.
    // Set at start-up before other threads run.
    static CPrivKey vchMasterPrivKey;
    static bool HasMasterPrivKey() { return !vchMasterPrivKey.empty(); }

    std::vector<unsigned char> vchMsg;
    std::vector<unsigned char> vchSig;

    CSyncCheckpoint() { SetNull(); }

    IMPLEMENT_SERIALIZE
    (
        READWRITE(vchMsg);
        READWRITE(vchSig);
    )

    void SetNull() {
        CUnsignedSyncCheckpoint::SetNull();
        vchMsg.clear();
        vchSig.clear();
    }
    bool IsNull() const { return hashCheckpoint == 0; }

    // Verifies the signature with the master public key, then decodes the message bytes
    // into the unsigned fields. Message bytes too short for the fields throw the stream's
    // end-of-data failure. Takes no lock.
    bool CheckSignature();

    // Adopts the checkpoint from pfrom (null: made locally): pending when its block is
    // unknown (pfrom is asked for it), current when it descends from the current one.
    // True only when it became current. Callers hold cs_main.
    bool ProcessSyncCheckpoint(CNode* pfrom);

    // Sends the checkpoint to pnode unless the peer already has it as its last one.
    // True when sent. Callers walking vNodes hold cs_vNodes.
    bool RelayTo(CNode* pnode) const;
};

// Sync-checkpoint policies: how block acceptance treats a block that breaks the current
// checkpoint.
enum {
    CHECKPOINTS_STRICT = 0,      // refuse the block
    CHECKPOINTS_ADVISORY = 1,    // accept it and raise the miscellaneous warning
    CHECKPOINTS_PERMISSIVE = 2,  // accept it
};
// The policy in force; set at start-up from -cppolicy, read by block acceptance.
extern int CheckpointsMode;
// "strict", "advisory" or "permissive", compared exactly; any other text is strict.
int ParseCheckpointsPolicy(const std::string& strPolicy);

namespace Checkpoints {

// Guarded by cs_hashSyncCheckpoint (checkpoints.h), as are hashInvalidCheckpoint.
extern uint256 hashSyncCheckpoint;              // the current checkpoint; 0 before load
extern uint256 hashPendingCheckpoint;           // a checkpoint whose block is not indexed
extern CSyncCheckpoint checkpointMessage;       // the current checkpoint's message
extern CSyncCheckpoint checkpointMessagePending;  // the pending one's (null after a reset)

// Whether hashCheckpoint may replace the current checkpoint: it must be indexed and
// descend from the current one. An older ancestor is refused silently; a conflicting or
// non-descendant checkpoint also sets hashInvalidCheckpoint. Caller holds the lock.
bool ValidateSyncCheckpoint(uint256 hashCheckpoint);
// Stores the hash in the index database and makes it current. Caller holds the lock.
bool WriteSyncCheckpoint(const uint256& hashCheckpoint);
// Makes the pending checkpoint current once its block is indexed; called after every
// accepted block. Relays it when it became current. Callers hold cs_main.
bool AcceptPendingSyncCheckpoint();
// The newest block at least ten blocks and 10 spacings older than the tip (genesis on a
// shorter chain). Caller holds cs_main; needs a best block.
uint256 AutoSelectSyncCheckpoint();
// Whether a new block hashBlock on pindexPrev agrees with the current checkpoint: above
// it only its descendants, at its height only itself, below it only indexed blocks.
// Always true on the test network, and when the current checkpoint's block is unknown.
bool CheckSync(const uint256& hashBlock, const CBlockIndex* pindexPrev);
// True for the pending checkpoint's block, or for the block its orphan chain waits for.
bool WantedByPendingSyncCheckpoint(uint256 hashBlock);
// Falls back to the highest hardened checkpoint of the main-network table. Callers hold
// cs_main.
bool ResetSyncCheckpoint();
// Asks pfrom (may be null) for the pending checkpoint's block when it is nowhere here.
// Callers hold cs_main.
void AskForPendingSyncCheckpoint(CNode* pfrom);
// Accepts strPrivKey (hexadecimal DER) as the master private key when it can sign a test
// checkpoint. False leaves the stored key as it was. Takes no lock; start-up only.
bool SetCheckpointPrivKey(const CSecureText& strPrivKey);
// Start-up with -checkpointkey given: moves the key out of the option maps (wiping the
// copies there; the option stays present with an empty value), warns when it came from the
// command line, where other users of the machine can read it, and hands it to
// SetCheckpointPrivKey. The key is never logged. False when it cannot sign.
bool TakeCheckpointKeyOption();
// Signs a checkpoint for hashCheckpoint with the master private key, adopts it and
// relays it to every peer. Callers hold cs_main.
bool SendSyncCheckpoint(uint256 hashCheckpoint);
// The current checkpoint's index entry, or null (logged) when it is not indexed.
CBlockIndex* GetLastSyncCheckpoint();
// Whether the current checkpoint is mature (deep or old enough); false when it is not
// indexed. No rule of the chain consults it.
bool IsMatureSyncCheckpoint();

}  // namespace Checkpoints
