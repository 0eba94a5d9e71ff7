// Big numbers from outside: hexadecimal text (RPC, options), the byte vector of scripts and
// stored trust, the compact target of a header and the serialised form. Each form read
// writes back to a form that reads to the same number.
#include "fuzz.h"
#include "support/bignum.h"

FUZZ_TARGET_INIT(bignum, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    const uint32_t nCompact = input.Integral<uint32_t>();
    const std::vector<unsigned char> vch = input.ShortBytes();
    const std::string strHex = input.RestString();

    CBigNum bnCompact;
    bnCompact.SetCompact(nCompact);
    CBigNum bnCompactAgain;
    bnCompactAgain.SetCompact(bnCompact.GetCompact());
    FUZZ_ASSERT(bnCompactAgain == bnCompact);
    FUZZ_ASSERT(bnCompactAgain.GetCompact() == bnCompact.GetCompact());

    CBigNum bnVch(vch);
    FUZZ_ASSERT(CBigNum(bnVch.getvch()) == bnVch);
    FUZZ_ASSERT(bnVch.getvch().size() <= vch.size());

    CBigNum bnHex;
    bnHex.SetHex(strHex);
    CBigNum bnHexAgain;
    bnHexAgain.SetHex(bnHex.GetHex());
    FUZZ_ASSERT(bnHexAgain == bnHex);
    (void)bnHex.ToString(10);

    // Arithmetic of the script interpreter's kind, on the numbers above.
    const CBigNum bnSum = bnVch + bnHex;
    FUZZ_ASSERT(bnSum - bnHex == bnVch);
    const CBigNum bnProduct = bnVch * bnCompact;
    if (!!bnCompact) {
        FUZZ_ASSERT(bnProduct / bnCompact == bnVch);
        // The remainder is never negative: in [0, |divisor|), and it differs from the
        // dividend by a multiple of the divisor.
        const CBigNum bnRemainder = bnVch % bnCompact;
        const CBigNum bnAbsDivisor = bnCompact.IsNegative() ? -bnCompact : bnCompact;
        FUZZ_ASSERT(!bnRemainder.IsNegative() && bnRemainder < bnAbsDivisor);
        FUZZ_ASSERT(((bnVch - bnRemainder) / bnCompact) * bnCompact == bnVch - bnRemainder);
    }
    FUZZ_ASSERT((bnVch << 7) >> 7 == bnVch || bnVch.IsNegative());
    bnHex.getuint256();
    bnHex.getuint64();
    bnHex.getint();

    // The serialised form.
    CBigNum bnStream;
    ReadAndCheckRoundTrip(vch, bnStream, SERIAL_DISK);
}
