// Network alerts: the relayed object (payload bytes and signature) and the payload fields
// a receiver decodes from those bytes. Sets in the payload collapse repeated members, so
// the written form may be shorter than what was read, never different otherwise.
#include "fuzz.h"
#include "net/alert.h"

FUZZ_TARGET_INIT(alert, FuzzUseTestNetwork) {
    const std::vector<unsigned char> vchInput(data, data + size);
    CAlert alert;
    if (!ReadAndCheckRoundTrip(vchInput, alert, SERIAL_NETWORK, PROTOCOL_VERSION)) return;
    alert.GetHash();

    CAlert decoded;
    if (!ReadAndCheckRoundTrip(alert.vchPayload, static_cast<CUnsignedAlert&>(decoded), SERIAL_NETWORK,
                               PROTOCOL_VERSION, nullptr, /*fHasSets=*/true))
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
