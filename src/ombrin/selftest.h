// The library's self-test, which start-up runs under -zerotest: eight tests from RSA modulus
// generation through parameter derivation, minting, accumulation and the equality proof to
// a complete mint and spend, each logged as passed or failed, then three sizes and a total.
// Tests 5 to 8 mint, accumulate and spend under OmbrinParams and fail without computing
// anything when it is null or not initialised. No failure leaves the suite: every test
// catches its exceptions. The suite owns the coins it mints; the parameter set belongs to
// whoever set OmbrinParams. Start-up thread only: the globals below are not guarded.
#pragma once

#include <cstdint>
#include <memory>

#include "ombrin/coin.h"
#include "ombrin/params.h"
#include "support/bignum.h"

// The suite's state; tests read the sizes after a run.
extern libombrin::Params* g_Params;                       // taken from OmbrinParams; not owned
extern std::unique_ptr<libombrin::PrivateCoin> gCoins[10];  // minted by test 5, released by the run
extern int32_t gNumTests;
extern int32_t gSuccessfulTests;
extern int32_t gProofSize;         // bytes of the serialised spend of test 8
extern int32_t gCoinSize;          // average bytes of a serialised public coin (test 5)
extern int32_t gSerialNumberSize;  // bytes of the spent coin's serial number (test 8)

// Runs the eight tests and logs every result; true when all passed.
bool Test_RunAllTests();

// Logs "Testing if <description> ...", runs the test and logs its mark.
void LogTestResult(const char* description, bool (*test)());

// The product of two random 1024-bit primes, made on first use and kept for the process.
CBigNum GetTestModulus();
// Replaces the kept test modulus; zero makes the next GetTestModulus draw a new one. Tests
// fix it: deriving groups from a fresh random modulus gives up now and then ("Unable to
// generate random prime (too many tests)"), an outcome of the draw and not of the code.
void SetTestModulus(const CBigNum& modulus);

bool Test_GenRSAModulus();
bool Test_CalcParamSizes();
bool Test_GenerateGroupParams();
bool Test_ParamGen();
bool Test_MintCoin();
bool Test_Accumulator();
bool Test_EqualityPoK();
bool Test_MintAndSpend();

// Start-up's entry for -zerotest, called once the block index is loaded (start-up logs the
// lines that open and close the run). Unless OmbrinParams is already set, builds the
// network's parameter set from GetOmbrinNetworkModulus at security level 80, logs how long
// that took, keeps it for the rest of the process and points OmbrinParams at it; then runs
// the suite. Returns whether every test passed; never throws.
bool RunOmbrinSelfTest();
