// Network alerts: the relayed object (payload bytes and signature) and the payload fields
// a receiver decodes from those bytes. Sets in the payload put their members in order and
// drop repeated ones, so the payload's written form need only be a fixed point.
#include "fuzz.h"
#include "net/alert.h"

FUZZ_TARGET_INIT(alert, FuzzUseTestNetwork) {
    const std::vector<unsigned char> vchInput(data, data + size);
    CAlert alert;
    if (!ReadAndCheckRoundTrip(vchInput, alert, SERIAL_NETWORK, PROTOCOL_VERSION)) return;
    alert.GetHash();

    CAlert decoded;
    if (!ReadAndCheckRoundTrip(alert.vchPayload, static_cast<CUnsignedAlert&>(decoded), SERIAL_NETWORK,
                               PROTOCOL_VERSION, nullptr, WriteBack::Canonical))
        return;
    decoded.vchPayload = alert.vchPayload;
    decoded.vchSignature = alert.vchSignature;
    (void)decoded.ToString();
    decoded.IsInEffect();
    decoded.Cancels(decoded);
    decoded.AppliesToMe();
    decoded.AppliesTo(decoded.nMinVer, decoded.setSubVer.empty() ? std::string() : *decoded.setSubVer.begin());
    FUZZ_ASSERT(decoded.GetHash() == alert.GetHash());
}
