// Hexadecimal, base64 and base32 text from RPC clients, options and onion names. Any bytes
// encode to text that decodes to them unchanged; text a decoder calls well formed is the
// encoding of what it decoded to (base32 in lower case).
#include <cctype>

#include "fuzz.h"
#include "support/strencodings.h"

// The encoded symbols at the front of the text, and the padding that completes their last
// group, as the encoders would write them.
static std::string EncodedPrefix(const std::string& str, const char* pszAlphabet, bool fFoldCase, size_t nGroup) {
    std::string out;
    size_t i = 0;
    for (; i < str.size(); i++) {
        char c = fFoldCase ? (char)tolower((unsigned char)str[i]) : str[i];
        if (c == '\0' || !strchr(pszAlphabet, c)) break;
        out.push_back(c);
    }
    while (out.size() % nGroup != 0 && i < str.size() && str[i] == '=') {
        out.push_back('=');
        i++;
    }
    return out;
}

static const char kBase64Symbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
static const char kBase32Symbols[] = "abcdefghijklmnopqrstuvwxyz234567";

FUZZ_TARGET_INIT(encodings, FuzzQuietScratchDataDir) {
    const std::vector<unsigned char> vchBytes(data, data + size);
    const std::string strText(vchBytes.begin(), vchBytes.end());
    const std::string strC = strText.c_str();

    // Hexadecimal.
    FUZZ_ASSERT(ParseHex(HexStr(vchBytes)) == vchBytes);
    FUZZ_ASSERT(ParseHex(HexStr(vchBytes, true)) == vchBytes);
    const std::vector<unsigned char> vchHex = ParseHex(strC);
    FUZZ_ASSERT(vchHex.size() <= strC.size() / 2);
    if (IsHex(strC)) {
        std::string strLower = strC;
        for (char& c : strLower) c = (char)tolower((unsigned char)c);
        FUZZ_ASSERT(HexStr(vchHex) == strLower);
    }
    for (char c : strText) {
        const int v = HexDigit(c);
        FUZZ_ASSERT(v >= -1 && v < 16);
    }

    // Base64.
    bool fInvalid = true;
    const std::string strBase64 = EncodeBase64(vchBytes.data(), vchBytes.size());
    FUZZ_ASSERT(DecodeBase64(strBase64.c_str(), &fInvalid) == vchBytes && !fInvalid);
    const std::vector<unsigned char> vch64 = DecodeBase64(strC.c_str(), &fInvalid);
    if (!fInvalid) FUZZ_ASSERT(EncodeBase64(vch64.data(), vch64.size()) == EncodedPrefix(strC, kBase64Symbols, false, 4));
    FUZZ_ASSERT(DecodeBase64(strC.c_str()) == vch64);

    // Base32, either case.
    const std::string strBase32 = EncodeBase32(vchBytes.data(), vchBytes.size());
    FUZZ_ASSERT(DecodeBase32(strBase32.c_str(), &fInvalid) == vchBytes && !fInvalid);
    const std::vector<unsigned char> vch32 = DecodeBase32(strC.c_str(), &fInvalid);
    if (!fInvalid) FUZZ_ASSERT(EncodeBase32(vch32.data(), vch32.size()) == EncodedPrefix(strC, kBase32Symbols, true, 8));
    FUZZ_ASSERT(DecodeBase32(strC.c_str()) == vch32);

    // The small string helpers of the same unit.
    std::vector<std::string> vParts;
    ParseString(strC, ',', vParts);
    WildcardMatch(strC, strC);
    atoi64(strC);
}
