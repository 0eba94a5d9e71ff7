#include "net/alert.h"

#include "support/hash.h"
#include "support/logging.h"
#include "support/timedata.h"
#include "support/version.h"

std::map<uint256, CAlert> mapAlerts;
CCriticalSection cs_mapAlerts;

void CUnsignedAlert::SetNull() {
    nVersion = 1;
    nRelayUntil = 0;
    nExpiration = 0;
    nID = 0;
    nCancel = 0;
    setCancel.clear();
    nMinVer = 0;
    nMaxVer = 0;
    setSubVer.clear();
    nPriority = 0;

    strComment.clear();
    strStatusBar.clear();
    strReserved.clear();
}

std::string CUnsignedAlert::ToString() const {
    std::string strSetCancel;
    for (int n : setCancel) strSetCancel += strprintf("%d ", n);
    std::string strSetSubVer;
    for (const std::string& str : setSubVer) strSetSubVer += "\"" + str + "\" ";
    return strprintf(
        "CAlert(\n"
        "    nVersion     = %d\n"
        "    nRelayUntil  = %lld\n"
        "    nExpiration  = %lld\n"
        "    nID          = %d\n"
        "    nCancel      = %d\n"
        "    setCancel    = %s\n"
        "    nMinVer      = %d\n"
        "    nMaxVer      = %d\n"
        "    setSubVer    = %s\n"
        "    nPriority    = %d\n"
        "    strComment   = \"%s\"\n"
        "    strStatusBar = \"%s\"\n"
        ")\n",
        nVersion, (long long)nRelayUntil, (long long)nExpiration, nID, nCancel,
        strSetCancel.c_str(), nMinVer, nMaxVer, strSetSubVer.c_str(), nPriority,
        strComment.c_str(), strStatusBar.c_str());
}

void CUnsignedAlert::print() const { OutputDebugStringF("%s", ToString().c_str()); }

void CAlert::SetNull() {
    CUnsignedAlert::SetNull();
    vchPayload.clear();
    vchSignature.clear();
}

uint256 CAlert::GetHash() const { return Hash256(vchPayload.begin(), vchPayload.end()); }

bool CAlert::IsInEffect() const { return GetAdjustedTime() < nExpiration; }

bool CAlert::Cancels(const CAlert& alert) const {
    if (!IsInEffect()) return false;  // an expired alert cancels nothing
    return alert.nID <= nCancel || setCancel.count(alert.nID) > 0;
}

bool CAlert::AppliesTo(int nVersionIn, const std::string& strSubVerIn) const {
    return IsInEffect() && nMinVer <= nVersionIn && nVersionIn <= nMaxVer &&
           (setSubVer.empty() || setSubVer.count(strSubVerIn) > 0);
}

bool CAlert::AppliesToMe() const {
    return AppliesTo(PROTOCOL_VERSION,
                     FormatSubVersion(CLIENT_NAME, CLIENT_VERSION, std::vector<std::string>()));
}

CAlert CAlert::getAlertByHash(const uint256& hash) {
    CAlert retval;
    {
        LOCK(cs_mapAlerts);
        std::map<uint256, CAlert>::const_iterator it = mapAlerts.find(hash);
        if (it != mapAlerts.end()) retval = it->second;
    }
    return retval;
}
