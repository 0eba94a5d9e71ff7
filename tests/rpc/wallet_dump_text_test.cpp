/*
 * Checks three sets of plain functions behind the wallet commands, with no wallet or chain: dump
 * times, dump label escapes and the wake time for relocking. The first two are run forward and
 * back, and fixed texts pin the written form too, since a round trip alone would also pass if both
 * directions shared one mistake.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "rpc/wallet_crypt_cmds.h"
#include "rpc/wallet_dump_cmds.h"

namespace {

// The first four texts name one moment, 63000 seconds (17:30) past the midnight value: 1393977600
// + 63000 = 1394040600.
TEST(WalletDumpText, TimesReadInEveryFormatAndWrittenInTheFirst) {
    const struct {
        const char* text;
        int64_t time;
    } cases[] = {
        {"2014-03-05T17:30:00Z", 1394040600},
        {"2014-03-05 17:30:00", 1394040600},
        {"2014/03/05 17:30:00", 1394040600},
        {"05.03.2014 17:30:00", 1394040600},
        {"2014-03-05", 1393977600},  // midnight UTC
        {"1970-01-01T00:00:00Z", 0},
        // Past the ends of signed and unsigned 32-bit seconds, and beyond.
        {"2038-01-19T03:14:08Z", 2147483648LL},
        {"2038-01-19 03:14:08", 2147483648LL},
        {"2106-02-07T06:28:16Z", 4294967296LL},
        {"07.02.2106 06:28:15", 4294967295LL},
        {"2200-01-01", 7258118400LL},
        {"", DUMP_TIME_UNREADABLE},
        {"yesterday", DUMP_TIME_UNREADABLE},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeDumpTime(c.text), c.time) << c.text;
    EXPECT_EQ(EncodeDumpTime(1394040600), "2014-03-05T17:30:00Z");
    EXPECT_EQ(DecodeDumpTime(EncodeDumpTime(1700000001)), 1700000001);
    // Values on both sides of 2^31 and 2^32: a 32-bit time anywhere on the way would change some
    // of them.
    for (const int64_t nTime : {2147483647LL, 2147483648LL, 4294967295LL, 4294967296LL, 7258118400LL})
        EXPECT_EQ(DecodeDumpTime(EncodeDumpTime(nTime)), nTime) << EncodeDumpTime(nTime);
    EXPECT_EQ(EncodeDumpTime(4294967296LL), "2106-02-07T06:28:16Z");
}

TEST(WalletDumpText, LabelEscapeRoundTripsAndDecodesLoosely) {
    for (const std::string& label : {std::string(""), std::string("two words"), std::string("100% sure"),
                                    std::string("tab\there\nline"), std::string("Gr\xc3\xbc\xc3\x9f" "e"),
                                    std::string("a\x7f\x80\xff"), std::string("%%%")}) {
        const std::string escaped = EncodeDumpString(label);
        // Blanks separate the fields of a dump line, so one left in a label would cut it short.
        EXPECT_EQ(escaped.find_first_of(" \n\r\t"), std::string::npos) << escaped;
        EXPECT_EQ(DecodeDumpString(escaped), label) << escaped;
    }
    EXPECT_EQ(EncodeDumpString("a b%"), "a%20b%25");
    EXPECT_EQ(DecodeDumpString("a%20b%"), "a b%");
    EXPECT_EQ(DecodeDumpString("%4"), "%4");
    EXPECT_EQ(DecodeDumpString("%2F%2f"), "//");
}

TEST(WalletRelock, WakeTimeStaysInRange) {
    const int64_t nMax = std::numeric_limits<int64_t>::max();
    const int64_t nNow = 1700000000000;
    EXPECT_EQ(RelockWakeTime(nNow, 60), nNow + 60000);
    EXPECT_EQ(RelockWakeTime(nNow, 0), nNow);
    EXPECT_EQ(RelockWakeTime(nNow, -5), nNow);
    EXPECT_EQ(RelockWakeTime(nNow, std::numeric_limits<int64_t>::min()), nNow);
    EXPECT_EQ(RelockWakeTime(nNow, nMax), nMax);
    // The quotient is the largest timeout in seconds that fits, ending 807 ms below nMax; one
    // second more would pass nMax by 193 ms, so the result is capped.
    EXPECT_EQ(RelockWakeTime(nNow, (nMax - nNow) / 1000 + 1), nMax);
    EXPECT_LE(RelockWakeTime(nNow, (nMax - nNow) / 1000), nMax);
}

}  // namespace
