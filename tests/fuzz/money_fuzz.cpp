// Amounts as users and RPC clients type them, and the amounts the node writes: text that
// parses formats back to the same amount, and the parser refuses anything signed.
#include <cstring>

#include "fuzz.h"
#include "support/strencodings.h"

FUZZ_TARGET_INIT(money, FuzzQuietScratchDataDir) {
    const std::string strText(reinterpret_cast<const char*>(data), size);
    const std::string strC = strText.c_str();
    int64_t nValue = -1;
    if (ParseMoney(strC, nValue)) {
        FUZZ_ASSERT(nValue >= 0);
        int64_t nAgain = -1;
        FUZZ_ASSERT(ParseMoney(FormatMoney(nValue), nAgain) && nAgain == nValue);
        FUZZ_ASSERT(FormatMoney(nValue, true) == (nValue > 0 ? "+" : "") + FormatMoney(nValue));
    } else {
        FUZZ_ASSERT(nValue == -1);
    }

    // Any amount formats, with at least two decimals and at most eight.
    if (size >= 8) {
        int64_t n = 0;
        memcpy(&n, data, 8);
        const std::string strMoney = FormatMoney(n);
        const size_t nDot = strMoney.find('.');
        FUZZ_ASSERT(nDot != std::string::npos && strMoney.size() - nDot - 1 >= 2 && strMoney.size() - nDot - 1 <= 8);
        int64_t nBack = 0;
        if (n >= 0 && n / 100000000 < 10000000000LL) FUZZ_ASSERT(ParseMoney(strMoney, nBack) && nBack == n);
    }
}
