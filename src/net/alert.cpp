/*
 * Turns signed payload bytes into stored, announced and relayed warnings. An alert arrives holding
 * just payload and signature; ProcessAlert calls CheckSignature, which fills the decoded fields
 * that the tests for expiry, cancelling and version read, so it has to come first. The map is then
 * purged, searched for an alert that cancels the newcomer, and extended, under one hold of
 * cs_mapAlerts. Relaying is a separate step: RelayTo handles a single peer and does not touch the
 * map.
 */
#include "net/alert.h"

#include "crypto/key.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "support/version.h"

#include <boost/algorithm/string/replace.hpp>

std::map<uint256, CAlert> mapAlerts;
CCriticalSection cs_mapAlerts;

const char* const pszMainNetAlertPubKey =
    "04a49fe33be211d1a8cf890ca06da471eb3b8b9e8c44254de4c9dc8eda61881ca2"
    "c65ba6ae17e81890de79ab77d6e47664a68f1edb788d3cd90bb11e3c39843f10";
const char* const pszTestNetAlertPubKey =
    "04a6e9acb76e136b00a0fbe32b3e61b730e04341cbfcc06d06dbab9c4f57adb16e"
    "f8118d5e6ef6b81b4ad6c230abed1f644ac1144a2dad33a7b83c08bcfc2ea529";

namespace {

// Thread entry point. It owns the heap string passed in parg and frees it once the command has
// been run.
void RunAlertNotify(void* parg) {
    std::string* pstrCommand = static_cast<std::string*>(parg);
    runCommand(*pstrCommand);
    delete pstrCommand;
}

}  // namespace

std::string AlertNotifyCommand(const std::string& strCommand, const std::string& strStatusBar) {
    // The single quote is left out on purpose: a quote in the text would end the quoted word built
    // below. For example, "It's $5!" becomes 'Its 5'.
    static const std::string strSafeChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890 .,;_/:?@";
    std::string strSafe;
    for (char c : strStatusBar)
        if (strSafeChars.find(c) != std::string::npos) strSafe.push_back(c);
    std::string strCmd = strCommand;
    boost::replace_all(strCmd, "%s", "'" + strSafe + "'");
    return strCmd;
}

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

// strReserved is left out of the text. Set members each get a trailing space, so {3, 5} prints as
// "3 5 ".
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

// Hides the base version rather than overriding it, so the base fields must be cleared by the
// explicit call.
void CAlert::SetNull() {
    CUnsignedAlert::SetNull();
    vchPayload.clear();
    vchSignature.clear();
}

// The signature is not hashed, so two copies with the same payload share one map key whatever
// their signatures.
uint256 CAlert::GetHash() const { return Hash256(vchPayload.begin(), vchPayload.end()); }

// The bound is exclusive: at nExpiration itself the alert is already out of effect.
bool CAlert::IsInEffect() const { return GetAdjustedTime() < nExpiration; }

bool CAlert::Cancels(const CAlert& alert) const {
    if (!IsInEffect()) return false;  // an expired alert cancels nothing
    // With nCancel = 10 and setCancel = {15}, ids 3, 10 and 15 are cancelled but 12 is not.
    return alert.nID <= nCancel || setCancel.count(alert.nID) > 0;
}

// Both version bounds are inclusive, and a user agent has to match an entry of setSubVer exactly.
bool CAlert::AppliesTo(int nVersionIn, const std::string& strSubVerIn) const {
    return IsInEffect() && nMinVer <= nVersionIn && nVersionIn <= nMaxVer &&
           (setSubVer.empty() || setSubVer.count(strSubVerIn) > 0);
}

bool CAlert::AppliesToMe() const {
    return AppliesTo(PROTOCOL_VERSION,
                     FormatSubVersion(CLIENT_NAME, CLIENT_VERSION, std::vector<std::string>()));
}

// The copy is made under the lock, so the caller can use it after another thread erases the entry.
CAlert CAlert::getAlertByHash(const uint256& hash) {
    CAlert retval;
    {
        LOCK(cs_mapAlerts);
        std::map<uint256, CAlert>::const_iterator it = mapAlerts.find(hash);
        if (it != mapAlerts.end()) retval = it->second;
    }
    return retval;
}

bool CAlert::RelayTo(CNode* pnode) const {
    if (!IsInEffect()) return false;
    {
        // The message handler and an RPC thread may relay to the same peer at once.
        LOCK(pnode->cs_setHashesSeen);
        // Offered once: an alert that did not apply to the peer is not offered again.
        if (!pnode->setHashesSeen.insert(GetHash()).second) return false;
    }
    // nRelayUntil can widen the audience but not outlast nExpiration, which was tested first.
    if (AppliesTo(pnode->nPeerVersion, pnode->strPeerUserAgent) || AppliesToMe() || GetAdjustedTime() < nRelayUntil) {
        pnode->PushMessage("alert", *this);
        return true;
    }
    return false;
}

bool CAlert::CheckSignature() {
    CKey key;
    if (!key.SetPubKey(CPubKey(ParseHex(fTestNet ? pszTestNetAlertPubKey : pszMainNetAlertPubKey))))
        return error("CAlert::CheckSignature() : SetPubKey failed");
    if (!key.Verify(GetHash(), vchSignature)) return error("CAlert::CheckSignature() : verify signature failed");

    // Decoding waits until the signature holds. The cast selects the base class's field list;
    // CAlert's own would read a payload and signature instead.
    CDataStream sMsg(vchPayload, SERIAL_NETWORK, PROTOCOL_VERSION);
    sMsg >> *static_cast<CUnsignedAlert*>(this);
    return true;
}

bool CAlert::ProcessAlert(bool fThread) {
    if (!CheckSignature()) return false;
    if (!IsInEffect()) return false;

    // The largest id is reserved for the one message that says the key is lost.
    if (nID == 2147483647) {
        // nCancel is one below the reserved id, so this alert cancels every lower id but not
        // itself. Once stored, it makes the search below refuse any alert with a lower id.
        if (!(nExpiration == 2147483647 && nCancel == (2147483647 - 1) && nMinVer == 0 && nMaxVer == 2147483647 &&
              setSubVer.empty() && nPriority == 2147483647 &&
              strStatusBar == "URGENT: Alert key compromised, upgrade required"))
            return false;
    }

    {
        LOCK(cs_mapAlerts);
        // Purging before the search lets a new alert replace a stored one that would otherwise
        // have cancelled it.
        for (std::map<uint256, CAlert>::iterator mi = mapAlerts.begin(); mi != mapAlerts.end();) {
            const CAlert& alert = mi->second;
            if (Cancels(alert)) {
                OutputDebugStringF("cancelling alert %d\n", alert.nID);
                uiInterface.NotifyAlertChanged(mi->first, CT_DELETED);
                // The post-increment moves mi on before its element is destroyed. The reference
                // alert dies here too, so logging and notification come first.
                mapAlerts.erase(mi++);
            } else if (!alert.IsInEffect()) {
                OutputDebugStringF("expiring alert %d\n", alert.nID);
                uiInterface.NotifyAlertChanged(mi->first, CT_DELETED);
                mapAlerts.erase(mi++);
            } else {
                ++mi;
            }
        }

        for (const std::map<uint256, CAlert>::value_type& item : mapAlerts) {
            if (item.second.Cancels(*this)) {
                OutputDebugStringF("alert already cancelled by %d\n", item.second.nID);
                return false;
            }
        }

        // insert keeps an entry already stored under this hash.
        mapAlerts.insert(std::make_pair(GetHash(), *this));
        if (AppliesToMe()) {
            uiInterface.NotifyAlertChanged(GetHash(), CT_NEW);
            const std::string strCmd = GetArg("-alertnotify", "");
            if (!strCmd.empty()) {
                const std::string strRun = AlertNotifyCommand(strCmd, strStatusBar);
                if (fThread) {
                    std::string* pstrRun = new std::string(strRun);
                    // If no thread starts, RunAlertNotify never takes over the string, so it is
                    // freed here.
                    if (!NewThread(RunAlertNotify, pstrRun)) delete pstrRun;
                } else {
                    // This call is made with cs_mapAlerts still held.
                    runCommand(strRun);
                }
            }
        }
    }

    OutputDebugStringF("accepted alert %d, AppliesToMe()=%d\n", nID, AppliesToMe() ? 1 : 0);
    return true;
}
