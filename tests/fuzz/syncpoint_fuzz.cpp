// The "checkpoint" message: the signed bytes and their signature. Only the master key can
// sign one, so the target also decodes the message bytes as the check does after a good
// signature, and runs the check itself on every input.
#include <ios>

#include "chain/syncpoint.h"
#include "fuzz.h"

FUZZ_TARGET_INIT(syncpoint, FuzzUseTestNetwork) {
    const std::vector<unsigned char> vchInput(data, data + size);
    CSyncCheckpoint checkpoint;
    if (!ReadAndCheckRoundTrip(vchInput, checkpoint, SERIAL_NETWORK, PROTOCOL_VERSION)) return;

    CUnsignedSyncCheckpoint unsignedCheckpoint;
    const bool fDecoded = ReadAndCheckRoundTrip(checkpoint.vchMsg, unsignedCheckpoint, SERIAL_NETWORK, PROTOCOL_VERSION);
    FUZZ_ASSERT(fDecoded == (checkpoint.vchMsg.size() >= 36));
    if (fDecoded) (void)unsignedCheckpoint.ToString();

    // A bad signature is refused before the message bytes are decoded; the unsigned
    // fields then keep their null values.
    try {
        if (!checkpoint.CheckSignature()) FUZZ_ASSERT(checkpoint.IsNull());
    } catch (const std::ios_base::failure&) {
        FUZZ_ASSERT(!fDecoded);
    }
}
