// The start-up self-test: with the network's parameter set every test passes and the log
// shows each result, the sizes and the total; without a complete set the tests that need one
// fail without computing, and the suite never releases a set it does not own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/log_capture.h"
#include "ombrin/networkmodulus.h"
#include "ombrin/selftest.h"
#include "support/globals.h"

namespace {

const char* const kDescriptions[] = {
    "an RSA modulus can be generated",   "parameter sizes are correct",
    "group/field parameters can be generated", "parameter generation is correct",
    "coins can be minted",               "the accumulator works",
    "the commitment equality PoK works", "a minted coin can be spent",
};

// Each test's line followed by its mark, in order, from the log of one run.
std::vector<std::string> MarksInOrder(const std::string& log) {
    std::vector<std::string> marks;
    size_t pos = 0;
    for (const char* description : kDescriptions) {
        const std::string line = std::string("Testing if ") + description + " ...\n";
        pos = log.find(line, pos);
        if (pos == std::string::npos) return marks;
        pos += line.size();
        marks.push_back(log.compare(pos, 8, "\t[PASS]\n") == 0 ? "PASS"
                        : log.compare(pos, 8, "\t[FAIL]\n") == 0 ? "FAIL" : "?");
    }
    return marks;
}

// Groups derived from a fresh random modulus now and then cannot be completed (about once
// in a thousand draws): the suite's runs here use a fixed modulus whose derivations succeed.
void FixTestModulus() { SetTestModulus(GetOmbrinNetworkModulus(true)); }

TEST(SelfTest, TestModulusIsTheProductOfTwoFreshPrimesKeptForTheProcess) {
    SetTestModulus(CBigNum(0));
    const CBigNum modulus = GetTestModulus();
    EXPECT_GE(modulus.bitSize(), 2047);
    EXPECT_LE(modulus.bitSize(), 2048);
    EXPECT_FALSE(modulus.isPrime(10));
    EXPECT_EQ(GetTestModulus(), modulus) << "kept, not drawn again";
    FixTestModulus();
    EXPECT_EQ(GetTestModulus(), GetOmbrinNetworkModulus(true));
}

TEST(SelfTest, StartUpBuildsTheNetworkSetAndEveryTestPasses) {
    FixTestModulus();
    fTestNet = true;
    OmbrinParams = nullptr;  // as at start-up: nothing has set it
    LogCapture log;
    EXPECT_TRUE(RunOmbrinSelfTest());
    const std::string text = log.Text();

    EXPECT_NE(text.find("RunOmbrinSelfTest: built the parameters of the test network in "), std::string::npos) << text;
    EXPECT_NE(text.find("Ombrin v0.11 self-test routine\n"), std::string::npos);
    EXPECT_EQ(MarksInOrder(text), std::vector<std::string>(8, "PASS")) << text;
    const std::string sizes = "\nAverage coin size is " + std::to_string(gCoinSize) + " bytes.\nSerial number size is " +
                              std::to_string(gSerialNumberSize) + " bytes.\nSpend proof size is " +
                              std::to_string(gProofSize) + " bytes.\n";
    EXPECT_NE(text.find(sizes), std::string::npos) << text;
    EXPECT_GT(gCoinSize, 128);
    EXPECT_GT(gSerialNumberSize, 0);
    EXPECT_GT(gProofSize, 10000);
    EXPECT_EQ(text.find("ERROR: SOME TESTS FAILED"), std::string::npos);
    EXPECT_NE(text.find("\n8 out of 8 tests passed.\n\n"), std::string::npos) << text;

    // Start-up keeps its set; the suite released its coins and only its view of the set.
    ASSERT_NE(OmbrinParams, nullptr);
    EXPECT_TRUE(OmbrinParams->initialized);
    EXPECT_EQ(g_Params, nullptr);
    for (const auto& coin : gCoins) EXPECT_FALSE(coin);
}

TEST(SelfTest, WithoutACompleteSetTheCoinTestsFailWithoutComputing) {
    FixTestModulus();
    libombrin::Params uninitialised;
    for (libombrin::Params* params : {(libombrin::Params*)nullptr, &uninitialised}) {
        OmbrinParams = params;
        // The run resets only the proof size; the other two keep what an earlier run left.
        const std::string sizes = "\nAverage coin size is " + std::to_string(gCoinSize) +
                                  " bytes.\nSerial number size is " + std::to_string(gSerialNumberSize) +
                                  " bytes.\nSpend proof size is 0 bytes.\n";
        LogCapture log;
        EXPECT_FALSE(Test_RunAllTests());
        const std::string text = log.Text();
        EXPECT_EQ(MarksInOrder(text),
                  (std::vector<std::string>{"PASS", "PASS", "PASS", "PASS", "FAIL", "FAIL", "FAIL", "FAIL"}))
            << text;
        // Nothing was minted or spent.
        EXPECT_NE(text.find(sizes), std::string::npos) << text;
        for (const auto& coin : gCoins) EXPECT_FALSE(coin);
        EXPECT_NE(text.find("\nERROR: SOME TESTS FAILED\n"), std::string::npos);
        EXPECT_NE(text.find("\n4 out of 8 tests passed.\n\n"), std::string::npos);
        // The set belongs to its owner: still there, still pointed at.
        EXPECT_EQ(OmbrinParams, params);
        EXPECT_FALSE(uninitialised.initialized);
    }
    OmbrinParams = nullptr;
}

// A mint that failed part-way leaves the first coins and no others: the tests that use all
// ten fail instead of reaching for a missing one.
TEST(SelfTest, ACoinSetCutShortFailsTheTestsThatUseIt) {
    FixTestModulus();
    fTestNet = true;
    OmbrinParams = nullptr;
    LogCapture log;
    ASSERT_TRUE(RunOmbrinSelfTest());  // builds the network's set
    g_Params = OmbrinParams;
    ASSERT_TRUE(Test_MintCoin());
    for (int i = 3; i < 10; i++) gCoins[i].reset();
    EXPECT_FALSE(Test_Accumulator());
    // The spend test mints the set again first, and passes with it.
    EXPECT_TRUE(Test_MintAndSpend());
    for (auto& coin : gCoins) coin.reset();
    g_Params = nullptr;
}

}  // namespace
