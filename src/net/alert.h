// Network alerts: a short warning signed with the network's alert key. CUnsignedAlert is
// the payload as signed; CAlert carries that payload's bytes and its signature, which is
// all it puts on the wire. The alerts in effect live in mapAlerts, guarded by cs_mapAlerts
// (taken after cs_main, before a peer's cs_setHashesSeen and send lock). Times are
// network-adjusted. Only the streams throw here: a payload too short for its fields makes
// CheckSignature and ProcessAlert throw the end-of-data failure.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/serialize.h"
#include "support/sync.h"
#include "support/uint256.h"

class CNode;

class CUnsignedAlert {
public:
    int nVersion;
    int64_t nRelayUntil;  // relayed to every peer until this time
    int64_t nExpiration;  // in effect until this time; 0 marks an empty alert
    int nID;
    int nCancel;               // cancels every alert whose nID is at most this
    std::set<int> setCancel;   // and these as well
    int nMinVer;               // protocol versions the alert applies to
    int nMaxVer;
    std::set<std::string> setSubVer;  // user agents it applies to; empty = all
    int nPriority;

    std::string strComment;    // shown only in the debug text
    std::string strStatusBar;  // the warning text
    std::string strReserved;   // carried along unread

    CUnsignedAlert() { SetNull(); }

    IMPLEMENT_SERIALIZE
    (
        READWRITE(this->nVersion);
        READWRITE(nRelayUntil);
        READWRITE(nExpiration);
        READWRITE(nID);
        READWRITE(nCancel);
        READWRITE(setCancel);
        READWRITE(nMinVer);
        READWRITE(nMaxVer);
        READWRITE(setSubVer);
        READWRITE(nPriority);
        READWRITE(strComment);
        READWRITE(strStatusBar);
        READWRITE(strReserved);
    )

    void SetNull();

    std::string ToString() const;
    void print() const;
};

class CAlert : public CUnsignedAlert {
public:
    std::vector<unsigned char> vchPayload;    // the serialised payload exactly as signed
    std::vector<unsigned char> vchSignature;  // DER signature over the payload's hash

    CAlert() { SetNull(); }

    // The payload fields are not sent: a receiver learns them from vchPayload once the
    // signature over those bytes holds.
    IMPLEMENT_SERIALIZE
    (
        READWRITE(vchPayload);
        READWRITE(vchSignature);
    )

    void SetNull();
    bool IsNull() const { return nExpiration == 0; }

    // Hash256 of vchPayload.
    uint256 GetHash() const;

    bool IsInEffect() const;
    // In effect, and the other alert's nID is covered by nCancel or setCancel.
    bool Cancels(const CAlert& alert) const;
    bool AppliesTo(int nVersionIn, const std::string& strSubVerIn) const;
    // AppliesTo this node's protocol version and the user agent it announces.
    bool AppliesToMe() const;

    // Sends the alert to pnode once, while it is in effect and applies to the peer or to
    // this node or is still to be relayed. True when sent. Takes pnode's cs_setHashesSeen.
    bool RelayTo(CNode* pnode) const;
    // Verifies the signature with the alert key of the selected network, then fills the
    // payload fields from vchPayload.
    bool CheckSignature();
    // Accepts a signed alert in effect: cancels and expires stored alerts, stores it, and
    // when it applies to this node raises NotifyAlertChanged and runs -alertnotify (on a
    // thread of its own with fThread). False when refused. Takes cs_mapAlerts.
    bool ProcessAlert(bool fThread = true);

    // A copy of the stored alert with that hash, or an empty alert. Takes cs_mapAlerts.
    static CAlert getAlertByHash(const uint256& hash);
};

// The alert public keys (65 bytes, uncompressed, as hexadecimal text) of the two networks.
extern const char* const pszMainNetAlertPubKey;
extern const char* const pszTestNetAlertPubKey;

// The -alertnotify command for an alert text: every "%s" replaced by the text reduced to
// letters, digits, space and ".,;_/:?@", in single quotes, so that no text can reach the
// shell as anything but one quoted word.
std::string AlertNotifyCommand(const std::string& strCommand, const std::string& strStatusBar);

// The alerts accepted and not yet cancelled or found expired, by hash.
extern std::map<uint256, CAlert> mapAlerts;
extern CCriticalSection cs_mapAlerts;  // guards mapAlerts
