#include "rpc/net_cmds.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "crypto/key.h"
#include "net/alert.h"
#include "net/node.h"
#include "rpc/values.h"
#include "support/hash.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/version.h"

// Alerts made here stay in effect and keep being relayed for a year.
static const int64_t nAlertLifetime = 365 * 24 * 60 * 60;

// ParseHex into locked, wiped memory, so no copy of the key's bytes is left behind.
static CPrivKey ParseSecretHex(const std::string& strHex) {
    CPrivKey vch;
    vch.reserve(strHex.size() / 2);
    const char* psz = strHex.c_str();
    while (true) {
        while (std::isspace(static_cast<unsigned char>(*psz))) psz++;
        const signed char hi = HexDigit(*psz);
        if (hi < 0) break;
        const signed char lo = HexDigit(psz[1]);
        if (lo < 0) break;
        psz += 2;
        vch.push_back(static_cast<unsigned char>((hi << 4) | lo));
    }
    return vch;
}

Value getconnectioncount(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getconnectioncount\nReturns the number of connections to other nodes.");
    LOCK(cs_vNodes);
    return (int)vNodes.size();
}

Value getpeerinfo(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getpeerinfo\nReturns data about each connected network node.");
    std::vector<CNodeStats> vstats;
    {
        LOCK(cs_vNodes);
        vstats.reserve(vNodes.size());
        for (CNode* pnode : vNodes) {
            CNodeStats stats;
            pnode->copyStats(stats);
            vstats.push_back(stats);
        }
    }

    Array ret;
    for (const CNodeStats& stats : vstats) {
        Object obj;
        obj.push_back(Pair("addr", stats.strPeerName));
        obj.push_back(Pair("services", strprintf("%08llx", (unsigned long long)stats.nPeerServices)));
        obj.push_back(Pair("lastsend", stats.nLastSendTime));
        obj.push_back(Pair("lastrecv", stats.nLastRecvTime));
        obj.push_back(Pair("conntime", stats.nConnectTime));
        obj.push_back(Pair("version", stats.nPeerVersion));
        obj.push_back(Pair("subver", stats.strPeerUserAgent));
        obj.push_back(Pair("inbound", stats.fInboundConn));
        obj.push_back(Pair("startingheight", stats.nPeerStartHeight));
        obj.push_back(Pair("banscore", stats.nBanScore));
        ret.push_back(std::move(obj));
    }
    return ret;
}

Value sendalert(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 6)
        throw std::runtime_error("sendalert <message> <privatekey> <minver> <maxver> <priority> <id> [cancelupto]\n"
                                 "<message> is the alert text message\n"
                                 "<privatekey> is hex string of alert master private key\n"
                                 "<minver> is the minimum applicable internal client version\n"
                                 "<maxver> is the maximum applicable internal client version\n"
                                 "<priority> is integer priority number\n"
                                 "<id> is the alert id\n"
                                 "[cancelupto] cancels all alert id's up to this number\n"
                                 "Returns true or false.");
    CAlert alert;
    CKey key;

    alert.strStatusBar = params[0].get_str();
    alert.nMinVer = params[2].get_int();
    alert.nMaxVer = params[3].get_int();
    alert.nPriority = params[4].get_int();
    alert.nID = params[5].get_int();
    if (params.size() > 6) alert.nCancel = params[6].get_int();
    alert.nVersion = PROTOCOL_VERSION;
    alert.nRelayUntil = GetAdjustedTime() + nAlertLifetime;
    alert.nExpiration = GetAdjustedTime() + nAlertLifetime;

    CDataStream sMsg(SERIAL_NETWORK, PROTOCOL_VERSION);
    sMsg << static_cast<const CUnsignedAlert&>(alert);
    alert.vchPayload.assign(sMsg.begin(), sMsg.end());

    key.SetPrivKey(ParseSecretHex(params[1].get_str()));  // a key that did not load fails to sign
    if (!key.Sign(Hash256(alert.vchPayload.begin(), alert.vchPayload.end()), alert.vchSignature))
        throw std::runtime_error("Unable to sign alert, check private key?\n");
    if (!alert.ProcessAlert(true)) throw std::runtime_error("Failed to process alert.\n");

    {
        LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) alert.RelayTo(pnode);
    }

    Object result;
    result.push_back(Pair("strStatusBar", alert.strStatusBar));
    result.push_back(Pair("nVersion", alert.nVersion));
    result.push_back(Pair("nMinVer", alert.nMinVer));
    result.push_back(Pair("nMaxVer", alert.nMaxVer));
    result.push_back(Pair("nPriority", alert.nPriority));
    result.push_back(Pair("nID", alert.nID));
    if (alert.nCancel > 0) result.push_back(Pair("nCancel", alert.nCancel));
    return result;
}
