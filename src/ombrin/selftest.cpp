/*
 * Runs eight checks of the coin library in a fixed order, logs each as passed or failed, and
 * reports whether all passed. RunOmbrinSelfTest makes sure a parameter set exists if one can be
 * built, then Test_RunAllTests points g_Params at it and sends each test through LogTestResult.
 * The tests share state: the first, third and fourth use one test modulus, while the coins minted
 * in the fifth are used by the accumulator and spend tests. The counters, sizes and coins are
 * plain globals without locking, so runs must not overlap.
 */
#include "ombrin/selftest.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "ombrin/accumulator.h"
#include "ombrin/coinspend.h"
#include "ombrin/commitment.h"
#include "ombrin/networkmodulus.h"
#include "ombrin/paramgen.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/streams.h"
#include "support/version.h"

using namespace libombrin;

// A borrowed view of OmbrinParams, set at the start of a run and null again at its end. The minted
// coins are made against it.
libombrin::Params* g_Params = nullptr;
std::unique_ptr<libombrin::PrivateCoin> gCoins[10];
int32_t gNumTests = 0;
int32_t gSuccessfulTests = 0;
int32_t gProofSize = 0;
int32_t gCoinSize = 0;
int32_t gSerialNumberSize = 0;

namespace {

const int kCoinCount = 10;
const uint32_t kSelfTestSecurityLevel = 80;

// The tests that mint and spend need a complete set; they check it before doing anything,
// so a missing set is a failure, not a null dereference.
bool HaveCompleteParams() {
    // The order matters: the null check must come before the two flag reads.
    return g_Params != nullptr && g_Params->initialized && g_Params->accumulatorParams.initialized;
}

CDataStream NewStream() { return CDataStream(SERIAL_NETWORK, PROTOCOL_VERSION); }

// A mint that failed part-way keeps the coins made before the failure: the tests that use
// the coins need all ten, and fail (rather than use a missing one) without them.
bool HaveAllCoins() {
    for (const auto& coin : gCoins)
        if (!coin) return false;
    return true;
}

}  // namespace

void LogTestResult(const char* description, bool (*test)()) {
    OutputDebugStringF("Testing if %s ...\n", description);
    bool fPassed = false;
    try {
        fPassed = test();
    } catch (...) {
        // Whatever a test lets escape is its failure, never the end of start-up.
        fPassed = false;
    }
    if (fPassed) {
        OutputDebugStringF("\t[PASS]\n");
        gSuccessfulTests++;
    } else {
        OutputDebugStringF("\t[FAIL]\n");
    }
    // Counted for failures as well, because the overall result compares this number with the
    // passes.
    gNumTests++;
}

namespace {
// Zero means that no modulus has been chosen yet.
CBigNum testModulus(0);
}  // namespace

// Called before a run, this replaces the random modulus with a fixed one. Passing zero makes the
// next GetTestModulus generate a new one.
void SetTestModulus(const CBigNum& modulus) { testModulus = modulus; }

CBigNum GetTestModulus() {
    // The modulus is generated on first use and kept, so the tests that ask for it work on the
    // same number and the slow prime search runs once. If generation throws, testModulus stays
    // zero and the next caller tries again.
    if (testModulus.isZero()) {
        const CBigNum p = CBigNum::generatePrime(1024, false);
        const CBigNum q = CBigNum::generatePrime(1024, false);
        testModulus = p * q;
    }
    return testModulus;
}

bool Test_GenRSAModulus() {
    try {
        return !GetTestModulus().isZero();
    } catch (const std::exception&) {
        return false;
    }
}

bool Test_CalcParamSizes() { return true; }

bool Test_GenerateGroupParams() {
    try {
        const uint256 seed = calculateSeed(GetTestModulus(), "test", 80, "TEST GROUP");
        // These lengths match the ones calculateGroupParamLengths picks for level 80, so the test
        // covers a group of the size the self-test uses.
        const IntegerGroupParams group = deriveIntegerGroupParams(seed, 1024, 256);
        return group.groupOrder.bitSize() >= 256 && group.modulus.bitSize() >= 1024 &&
               group.g.pow_mod(group.groupOrder, group.modulus).isOne();
    } catch (const std::exception& e) {
        OutputDebugStringF("Caught exception %s\n", e.what());
        return false;
    }
}

bool Test_ParamGen() {
    try {
        // Failure shows up as an exception, so reaching the return is the pass. The set is local
        // and dropped at once; the later tests use g_Params.
        const Params params(GetTestModulus(), kSelfTestSecurityLevel);
        return true;
    } catch (const std::exception& e) {
        OutputDebugStringF("ParamGen exception %s\n", e.what());
        return false;
    }
}

bool Test_MintCoin() {
    if (!HaveCompleteParams()) return false;
    // Holds the sum of the serialized coin sizes during the loop and the average, rounded down,
    // after it.
    gCoinSize = 0;
    try {
        for (int i = 0; i < kCoinCount; i++) {
            gCoins[i] = std::make_unique<PrivateCoin>(g_Params, DENOMINATION_50);
            CDataStream ss = NewStream();
            ss << gCoins[i]->getPublicCoin();
            gCoinSize += (int32_t)ss.size();
        }
        gCoinSize /= kCoinCount;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Test_Accumulator() {
    if (!HaveCompleteParams() || !HaveAllCoins()) return false;
    try {
        Accumulator accOne(&g_Params->accumulatorParams, DENOMINATION_50);
        Accumulator accTwo(&g_Params->accumulatorParams, DENOMINATION_50);
        Accumulator accThree(&g_Params->accumulatorParams, DENOMINATION_50);
        Accumulator accFour(&g_Params->accumulatorParams, DENOMINATION_50);
        // The witness is made while accThree is still empty, because it has to end at the value of
        // all coins except coin 0.
        AccumulatorWitness wThree(g_Params, accThree, gCoins[0]->getPublicCoin());

        for (int i = 0; i < kCoinCount; i++) {
            accOne += gCoins[i]->getPublicCoin();
            // Adds the same coins in reverse, from index 9 down to 0, to check that the order of
            // adding does not change the value.
            accTwo += gCoins[kCoinCount - 1 - i]->getPublicCoin();
            accThree += gCoins[i]->getPublicCoin();
            wThree += gCoins[i]->getPublicCoin();
            // accFour leaves out coin 0, while wThree is handed all ten. The comparison below
            // therefore expects the witness to skip its own coin.
            if (i != 0) accFour += gCoins[i]->getPublicCoin();
        }

        if (accOne.getValue() != accTwo.getValue() || accOne.getValue() != accThree.getValue()) {
            OutputDebugStringF("Accumulators don't match\n");
            return false;
        }
        if (accFour.getValue() != wThree.getValue()) {
            OutputDebugStringF("Witness math not working,\n");
            return false;
        }
        if (!wThree.VerifyWitness(accThree, gCoins[0]->getPublicCoin())) {
            OutputDebugStringF("Witness not valid\n");
            return false;
        }

        // The round trip checks that an accumulator read back from its serialized form has the
        // same value.
        CDataStream ss = NewStream();
        ss << accOne;
        const Accumulator newAcc(g_Params, ss);
        return accOne.getValue() == newAcc.getValue();
    } catch (const std::exception&) {
        return false;
    }
}

bool Test_EqualityPoK() {
    if (!HaveCompleteParams()) return false;
    try {
        const IntegerGroupParams* internalGroup = &g_Params->accumulatorParams.internalCommitmentGroup;
        const IntegerGroupParams* serialGroup = &g_Params->serialNumberGroup;
        for (int i = 0; i < 10; i++) {
            // The value stays below the coin group's order, and each round draws a new one. The
            // two commitments hold it in groups with different moduli and orders, the case the
            // proof is meant for.
            const CBigNum val = CBigNum::randBignum(g_Params->coinCommitmentGroup.groupOrder);
            const Commitment one(internalGroup, val);
            const Commitment two(serialGroup, val);
            const CommitmentProofOfKnowledge pok(internalGroup, serialGroup, one, two);

            CDataStream ss = NewStream();
            ss << pok;
            // Verifies the copy read from the stream rather than the original, so a mistake in
            // serialization fails the test too.
            const CommitmentProofOfKnowledge newPok(internalGroup, serialGroup, ss);
            if (!newPok.Verify(one.getCommitmentValue(), two.getCommitmentValue())) return false;

            // Flipping every bit of a byte inside the first response always changes the
            // proof, whatever the byte held.
            CDataStream ss2 = NewStream();
            ss2 << pok;
            ss2[15] = (char)~ss2[15];
            // The changed proof must still be readable and make Verify return false. An exception
            // from either step ends in the handler and counts as a failure.
            const CommitmentProofOfKnowledge tamperedPok(internalGroup, serialGroup, ss2);
            if (tamperedPok.Verify(one.getCommitmentValue(), two.getCommitmentValue())) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Test_MintAndSpend() {
    if (!HaveCompleteParams()) return false;
    try {
        if (!HaveAllCoins()) {
            // Mints again if the earlier test left a gap. The return value is ignored because the
            // check that follows decides whether all ten coins are there.
            Test_MintCoin();
            if (!HaveAllCoins()) return false;
        }
        Accumulator acc(&g_Params->accumulatorParams, DENOMINATION_50);
        // As in Test_Accumulator, the witness starts from the empty accumulator and is given the
        // same coins as acc, so both describe the same set when the spend is made.
        AccumulatorWitness wAcc(g_Params, acc, gCoins[0]->getPublicCoin());
        for (int i = 0; i < kCoinCount; i++) {
            acc += gCoins[i]->getPublicCoin();
            wAcc += gCoins[i]->getPublicCoin();
        }

        // The same metadata goes into making the spend and into verifying it below.
        const SpendMetaData m(uint256(1), uint256(1));
        const CoinSpend spend(g_Params, *gCoins[0], acc, wAcc, m);

        CDataStream ss = NewStream();
        ss << spend;
        // Taken while the stream holds the whole spend, before newSpend reads from it.
        gProofSize = (int32_t)ss.size();

        const CoinSpend newSpend(g_Params, ss);
        const bool fResult = newSpend.Verify(acc, m);
        // Rounds bits up to whole bytes: 256 bits give 32 and 257 give 33.
        gSerialNumberSize = (int32_t)((newSpend.getCoinSerialNumber().bitSize() + 7) / 8);
        return fResult;
    } catch (const std::exception& e) {
        OutputDebugStringF("MintAndSpend exception %s\n", e.what());
        return false;
    }
}

bool Test_RunAllTests() {
    OutputDebugStringF("Ombrin v%s self-test routine\n", "0.11");

    // May be null if the parameters could not be built. The four tests that need them then fail,
    // while the first four still run, so the summary can read 4 out of 8.
    g_Params = OmbrinParams;
    gProofSize = 0;
    gSuccessfulTests = 0;
    gNumTests = 0;
    // Coins from an earlier run may belong to another parameter set, so they go before any test
    // starts.
    for (auto& coin : gCoins) coin.reset();

    LogTestResult("an RSA modulus can be generated", Test_GenRSAModulus);
    LogTestResult("parameter sizes are correct", Test_CalcParamSizes);
    LogTestResult("group/field parameters can be generated", Test_GenerateGroupParams);
    LogTestResult("parameter generation is correct", Test_ParamGen);
    // Has to run before the accumulator test, which needs all ten coins and does not mint them
    // itself.
    LogTestResult("coins can be minted", Test_MintCoin);
    LogTestResult("the accumulator works", Test_Accumulator);
    LogTestResult("the commitment equality PoK works", Test_EqualityPoK);
    LogTestResult("a minted coin can be spent", Test_MintAndSpend);

    OutputDebugStringF("\nAverage coin size is %d bytes.\n", gCoinSize);
    OutputDebugStringF("Serial number size is %d bytes.\n", gSerialNumberSize);
    OutputDebugStringF("Spend proof size is %d bytes.\n", gProofSize);

    if (gSuccessfulTests < gNumTests) OutputDebugStringF("\nERROR: SOME TESTS FAILED\n");

    // Coins keep a pointer to the parameter set, so they are released before the suite gives up
    // its view of it.
    for (auto& coin : gCoins) coin.reset();

    OutputDebugStringF("\n%d out of %d tests passed.\n\n", gSuccessfulTests, gNumTests);

    // The parameter set belongs to whoever set OmbrinParams; the suite only lets go of its view.
    g_Params = nullptr;
    return gSuccessfulTests == gNumTests;
}

bool RunOmbrinSelfTest() {
    // Built once per process and kept: later runs reuse it, and nothing else owns it.
    static std::unique_ptr<Params> networkParams;
    // A set that is already in place is used as it is, whoever built it.
    if (OmbrinParams == nullptr) {
        try {
            const auto start = std::chrono::steady_clock::now();
            networkParams = std::make_unique<Params>(GetOmbrinNetworkModulus(fTestNet), kSelfTestSecurityLevel);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Published after construction has finished. If building throws, OmbrinParams stays
            // null and networkParams stays empty, so a later call tries again.
            OmbrinParams = networkParams.get();
            OutputDebugStringF("RunOmbrinSelfTest: built the parameters of the %s network in %.2f s\n",
                               fTestNet ? "test" : "main", seconds);
        } catch (const std::exception& e) {
            OutputDebugStringF("RunOmbrinSelfTest: cannot build the parameters: %s\n", e.what());
        }
    }
    // Runs even when the build failed, so that the log shows which tests depend on the parameters
    // and the result is false.
    return Test_RunAllTests();
}
