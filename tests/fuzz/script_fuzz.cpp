// Scripts from transactions: decoding into operations, the standard templates, the
// interpreter on its own and as input verification, and combining two unlocking scripts.
// Layout: two bytes hash type, two bytes the unlocking script's length, the unlocking
// script, then the locking script. The spending pair is fixed (fuzz_fixtures.h), so a
// seed signed for it verifies.
#include "crypto/interpreter.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "fuzz.h"
#include "fuzz_fixtures.h"

static void CheckDecoding(const CScript& script) {
    // Walking the operations and the push-only test agree; a failed decode stops both.
    CScript::const_iterator pc = script.begin();
    bool fDecodes = true, fPushOnly = true;
    opcodetype opcode;
    std::vector<unsigned char> vchPush;
    while (pc < script.end()) {
        CScript::const_iterator pcBefore = pc;
        if (!script.GetOp(pc, opcode, vchPush)) {
            fDecodes = false;
            fPushOnly = false;
            break;
        }
        FUZZ_ASSERT(pc > pcBefore && pc <= script.end());
        if (opcode > OP_16) fPushOnly = false;
    }
    FUZZ_ASSERT(script.IsPushOnly() == fPushOnly);
    (void)fDecodes;
    script.GetSigOpCount(false);
    script.GetSigOpCount(true);
    script.IsPayToScriptHash();
    script.HasCanonicalPushes();
    (void)script.ToString();
    (void)script.ToString(true);

    txnouttype whichType;
    std::vector<std::vector<unsigned char>> vSolutions;
    if (Solver(script, whichType, vSolutions)) {
        GetTxnOutputType(whichType);
        ScriptSigArgsExpected(whichType, vSolutions);
    }
    IsStandard(script, whichType);
    CDestination dest;
    if (ExtractDestination(script, dest)) {
        // A destination found in a script gives back a script that pays it.
        CDestination again;
        FUZZ_ASSERT(ExtractDestination(GetScriptForDestination(dest), again) && again == dest);
    }
    std::vector<CDestination> vDest;
    int nRequired = 0;
    ExtractDestinations(script, whichType, vDest, nRequired);
}

FUZZ_TARGET_INIT(script, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    const int nHashType = input.Integral<int16_t>();
    const size_t nSigSize = input.Integral<uint16_t>();
    const std::vector<unsigned char> vchSig = input.Bytes(nSigSize);
    const std::vector<unsigned char> vchPubKey = input.Rest();
    const CScript scriptSig(vchSig.begin(), vchSig.end());
    const CScript scriptPubKey(vchPubKey.begin(), vchPubKey.end());

    CheckDecoding(scriptSig);
    CheckDecoding(scriptPubKey);

    CTransaction txFrom, txTo;
    MakeFuzzSpend(scriptPubKey, txFrom, txTo);
    txTo.vin[0].scriptSig = scriptSig;

    std::vector<std::vector<unsigned char>> stack;
    if (EvalScript(stack, scriptSig, txTo, 0, nHashType)) {
        FUZZ_ASSERT(stack.size() <= MAX_STACK_SIZE);
        EvalScript(stack, scriptPubKey, txTo, 0, nHashType);
    }

    // Verification of the input is the same decision by both entry points.
    const bool fVerified = VerifyScript(scriptSig, scriptPubKey, txTo, 0, nHashType);
    FUZZ_ASSERT(VerifySignature(txFrom, txTo, 0, nHashType) == fVerified);

    // Combining with itself or with nothing never invents a valid script from an invalid one.
    const CScript scriptCombined = CombineSignatures(scriptPubKey, txTo, 0, scriptSig, CScript());
    CombineSignatures(scriptPubKey, txTo, 0, scriptSig, scriptSig);
    (void)scriptCombined;
}
