#include "net/protocol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "net_test_helpers.h"
#include "primitives/block.h"
#include "support/hash.h"
#include "support/streams.h"
#include "support/version.h"

namespace {

CMessageHeader HeaderWithCommandBytes(const std::vector<unsigned char>& vchCommand, unsigned int nSize = 0) {
    CMessageHeader hdr("", nSize);
    std::memset(hdr.pchCommandName, 0, sizeof(hdr.pchCommandName));
    // An empty vector's data() may be null, which memcpy must not get even for no bytes.
    if (!vchCommand.empty()) std::memcpy(hdr.pchCommandName, vchCommand.data(), vchCommand.size());
    return hdr;
}

std::vector<unsigned char> Bytes(const std::string& str) { return std::vector<unsigned char>(str.begin(), str.end()); }

struct HeaderCase {
    const char* label;
    std::vector<unsigned char> vchCommand;
    bool fValid;
    const char* pszCommandText;
};

TEST(MessageHeader, CommandBytesDecideValidity) {
    std::vector<unsigned char> vchSplit = Bytes("ver");
    vchSplit.push_back(0);
    for (char c : std::string("sion")) vchSplit.push_back((unsigned char)c);
    const HeaderCase cases[] = {
        {"version padded with NULs", Bytes("version"), true, "version"},
        {"NUL inside the command", vchSplit, false, "ver"},
        {"twelve letters", Bytes("abcdefghijkl"), true, "abcdefghijkl"},
        {"twelve NULs", {}, true, ""},
        {"a space", Bytes("get addr"), true, "get addr"},
        {"DEL", {'a', 0x7F}, false, nullptr},
        {"high byte", {'a', 0x80}, false, nullptr},
        {"control byte", {'a', 0x1F}, false, nullptr},
    };
    for (const HeaderCase& c : cases) {
        const CMessageHeader hdr = HeaderWithCommandBytes(c.vchCommand);
        EXPECT_EQ(hdr.IsValid(), c.fValid) << c.label;
        if (c.pszCommandText) {
            EXPECT_EQ(hdr.GetCommand(), c.pszCommandText) << c.label;
        }
    }
}

TEST(MessageHeader, MagicOfThisNetworkOnly) {
    for (int i = 0; i < 4; i++) {
        CMessageHeader hdr("verack", 0);
        EXPECT_TRUE(hdr.IsValid());
        hdr.pchMagic[i] ^= 0x01;
        EXPECT_FALSE(hdr.IsValid()) << "magic byte " << i;
    }
}

TEST(MessageHeader, DefaultHeaderIsNeverValid) {
    const CMessageHeader hdr;
    EXPECT_FALSE(hdr.IsValid());
    EXPECT_EQ(hdr.GetCommand(), "");
    EXPECT_EQ(hdr.nMessageSize, 0xFFFFFFFFu);
}

TEST(MessageHeader, SizeLimitIsMaxSizeAndTheRefusalIsLogged) {
    EXPECT_TRUE(CMessageHeader("block", 0x02000000).IsValid());
    const std::string strLog = CaptureLog([] { EXPECT_FALSE(CMessageHeader("block", 0x02000001).IsValid()); });
    EXPECT_NE(strLog.find("CMessageHeader::IsValid() : (block, 33554433 bytes) nMessageSize > MAX_SIZE\n"),
              std::string::npos)
        << strLog;
}

TEST(MessageHeader, TwentyFourBytesInEveryStreamForm) {
    CMessageHeader hdr("verack", 0);
    hdr.nChecksum = MessageChecksum(nullptr, 0);
    const std::string strMagic = HexStr(pchMessageStart, pchMessageStart + 4);
    for (int nType : {(int)SERIAL_NETWORK, (int)SERIAL_DISK}) {
        for (int nVersion : {209, 31402, PROTOCOL_VERSION}) {
            CDataStream ss(nType, nVersion);
            ss << hdr;
            EXPECT_EQ(Hex(ss), strMagic + "76657261636b000000000000" "00000000" "5df6e0e2") << nType << " " << nVersion;
            CMessageHeader back;
            ss >> back;
            EXPECT_EQ(back.GetCommand(), "verack");
            EXPECT_EQ(back.nMessageSize, 0u);
            EXPECT_EQ(back.nChecksum, hdr.nChecksum);
        }
    }
}

TEST(MessageHeader, ChecksumIsTheFirstFourHashBytes) {
    const unsigned int nEmpty = MessageChecksum(nullptr, 0);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&nEmpty);
    EXPECT_EQ(HexStr(p, p + 4), "5df6e0e2");
    const std::string strPayload = "abc";
    const uint256 hash = Hash256(strPayload.begin(), strPayload.end());
    unsigned int nExpected;
    std::memcpy(&nExpected, hash.begin(), 4);
    EXPECT_EQ(MessageChecksum(strPayload.data(), strPayload.size()), nExpected);
}

TEST(Inventory, ThirtySixBytesAndOrderedByTypeThenTopWordFirst) {
    uint256 hashTopWord = 1;
    hashTopWord <<= 224;
    EXPECT_TRUE(CInv(MSG_TX, ~uint256(0)) < CInv(MSG_BLOCK, uint256(0)));
    EXPECT_TRUE(CInv(MSG_BLOCK, ~uint256(0) >> 32) < CInv(MSG_BLOCK, hashTopWord));
    for (int nType : {(int)SERIAL_NETWORK, (int)SERIAL_DISK}) {
        for (int nVersion : {209, 31402}) {
            CDataStream ss(nType, nVersion);
            ss << CInv(MSG_BLOCK, uint256(7));
            EXPECT_EQ(Hex(ss), "02000000" "07" + std::string(62, '0'));
        }
    }
}

TEST(Inventory, OnlyTransactionAndBlockAreKnownTypes) {
    for (int nType : {-1, 0, 3, 4}) {
        const CInv inv(nType, uint256(1));
        EXPECT_FALSE(inv.IsKnownType()) << nType;
        EXPECT_THROW(inv.GetCommand(), std::out_of_range) << nType;
    }
    EXPECT_TRUE(CInv(MSG_TX, uint256(1)).IsKnownType());
    EXPECT_STREQ(CInv(MSG_TX, uint256(1)).GetCommand(), "tx");
    EXPECT_STREQ(CInv(MSG_BLOCK, uint256(1)).GetCommand(), "block");
}

TEST(Address, FormDependsOnStreamTypeAndVersion) {
    CAddress addr(IPv4("1.2.3.4", 56740), NODE_NETWORK);
    addr.nSeenTime = 0x11223344;
    addr.nLastAttempt = 99;  // memory only
    const std::string strService = "0100000000000000" "00000000000000000000ffff01020304" "dda4";
    struct FormCase {
        int nType;
        int nVersion;
        std::string strHex;
    };
    const FormCase cases[] = {
        {SERIAL_NETWORK, 31402, "44332211" + strService},
        {SERIAL_NETWORK, 31401, strService},
        {SERIAL_NETWORK, 209, strService},
        {SERIAL_HASH, 31402, strService},
        {SERIAL_DISK, 209, "d1000000" "44332211" + strService},
        {SERIAL_DISK, 3000000, "c0c62d00" "44332211" + strService},
    };
    for (const FormCase& c : cases) {
        CDataStream ss(c.nType, c.nVersion);
        ss << addr;
        EXPECT_EQ(Hex(ss), c.strHex) << c.nType << " " << c.nVersion;
        EXPECT_EQ(GetSerializeSize(addr, c.nType, c.nVersion), c.strHex.size() / 2);
        CAddress back;
        back.nServiceFlags = 5;
        ss >> back;
        EXPECT_EQ(back, addr);
        EXPECT_EQ(back.nServiceFlags, 1u);
        EXPECT_EQ(back.nLastAttempt, 0);
        // A field the form lacks keeps its default.
        EXPECT_EQ(back.nSeenTime, c.strHex.size() / 2 == 26 ? 100000000u : 0x11223344u);
    }
}

TEST(Address, EqualityIgnoresServicesAndTimes) {
    CAddress a(IPv4("1.2.3.4", 1)), b(IPv4("1.2.3.4", 1), 0);
    b.nSeenTime = 5;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b || b < a);
    EXPECT_TRUE(CAddress(IPv4("1.2.3.4", 1)) < CAddress(IPv4("1.2.3.4", 2)));
    const CAddress def;
    EXPECT_EQ(def.nServiceFlags, 1u);
    EXPECT_EQ(def.nSeenTime, 100000000u);
}

TEST(Address, AShortVectorFailsBeforeALargeAllocation) {
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    WriteCompactSize(ss, 200000);
    ss << CAddress(IPv4("1.2.3.4"));
    std::vector<CAddress> vAddr;
    try {
        ss >> vAddr;
        ADD_FAILURE() << "a short vector was read";
    } catch (const std::ios_base::failure& e) {
        EXPECT_NE(std::string(e.what()).find("end of data"), std::string::npos) << e.what();
    }
    // One step of about 5,000,000 bytes of elements at most, not 200,000 addresses.
    EXPECT_EQ(sizeof(CAddress), 48u);
    EXPECT_LE(vAddr.capacity(), 104166u);
}

TEST(Locator, VersionThenHashesOutsideHashing) {
    CBlockLocator locator;
    locator.vHave = {uint256(1), uint256(2)};
    CDataStream ss(SERIAL_NETWORK, 209);
    ss << locator;
    EXPECT_EQ(ss.size(), 4u + 1 + 64);
    EXPECT_EQ(Hex(ss).substr(0, 10), "d100000002");
    CBlockLocator back;
    ss >> back;
    EXPECT_EQ(back.vHave, locator.vHave);

    CDataStream ssHash(SERIAL_HASH, 209);
    ssHash << locator;
    EXPECT_EQ(ssHash.size(), 1u + 64);
}

}  // namespace
