// The private halves of the built-in alert keys (they exist only here) and alerts signed
// with them, for the alert and message tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crypto/key.h"
#include "net/alert.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"

// ECPrivateKey (named curve), DER as hex.
static const char kTestNetAlertPrivKeyHex[] =
    "307402010104201919a731ea8c22d95ee8fb7ac908065b476411d5fe872c8e8d6af5c69a01628ea00706052b8104000a"
    "a14403420004a6e9acb76e136b00a0fbe32b3e61b730e04341cbfcc06d06dbab9c4f57adb16ef8118d5e6ef6b81b4ad6"
    "c230abed1f644ac1144a2dad33a7b83c08bcfc2ea529";
static const char kMainNetAlertPrivKeyHex[] =
    "3074020101042089b113f90c92421e2ba2cbb9844798b6c2177898eb3217ab64cc847644b468a4a00706052b8104000a"
    "a14403420004a49fe33be211d1a8cf890ca06da471eb3b8b9e8c44254de4c9dc8eda61881ca2c65ba6ae17e81890de79"
    "ab77d6e47664a68f1edb788d3cd90bb11e3c39843f10";

// An alert in effect from nNow for two hours, relayed for one, applying to every version.
inline CUnsignedAlert AlertFields(int nID, int64_t nNow, const std::string& strStatusBar = "Test alert") {
    CUnsignedAlert fields;
    fields.nRelayUntil = nNow + 3600;
    fields.nExpiration = nNow + 7200;
    fields.nID = nID;
    fields.nMinVer = 0;
    fields.nMaxVer = 999999999;
    fields.nPriority = 1;
    fields.strStatusBar = strStatusBar;
    return fields;
}

// The fields serialised as the payload and signed; the result carries only what a receiver
// gets (payload and signature), so its fields are empty until CheckSignature.
inline CAlert SignedAlert(const CUnsignedAlert& fields, const char* pszPrivKeyHex = kTestNetAlertPrivKeyHex) {
    CAlert alert;
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << fields;
    alert.vchPayload.assign(ss.begin(), ss.end());
    const std::vector<unsigned char> vchKey = ParseHex(pszPrivKeyHex);
    CKey key;
    EXPECT_TRUE(key.SetPrivKey(CPrivKey(vchKey.begin(), vchKey.end())));
    EXPECT_TRUE(key.Sign(alert.GetHash(), alert.vchSignature));
    return alert;
}
