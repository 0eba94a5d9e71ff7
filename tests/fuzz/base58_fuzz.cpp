// Base58 text as users and RPC clients type it: the codec, the checked form, addresses and
// exported secrets. Layout: the first byte picks the network (its low bit: test network),
// the rest is the text (and, for the encoders, the bytes).
#include <cctype>

#include "crypto/base58.h"
#include "fuzz.h"
#include "support/globals.h"

static std::string Trimmed(const std::string& str) {
    size_t b = 0, e = str.size();
    while (b < e && isspace((unsigned char)str[b])) b++;
    while (e > b && isspace((unsigned char)str[e - 1])) e--;
    return str.substr(b, e - b);
}

FUZZ_TARGET_INIT(base58, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    fTestNet = input.Bool();
    const std::vector<unsigned char> vchBytes = input.Rest();
    // Text stops at the first NUL, as it does for every caller passing C strings.
    const std::string strText(vchBytes.begin(), vchBytes.end());
    const std::string strC = strText.c_str();

    // Bytes encode to text that decodes to them.
    std::vector<unsigned char> vchBack;
    FUZZ_ASSERT(DecodeBase58(EncodeBase58(vchBytes), vchBack) && vchBack == vchBytes);
    FUZZ_ASSERT(DecodeBase58Check(EncodeBase58Check(vchBytes), vchBack) && vchBack == vchBytes);

    // Text that decodes is, trimmed, the encoding of what it decodes to.
    std::vector<unsigned char> vchDecoded;
    if (DecodeBase58(strC, vchDecoded)) FUZZ_ASSERT(EncodeBase58(vchDecoded) == Trimmed(strC));
    std::vector<unsigned char> vchChecked;
    const bool fChecked = DecodeBase58Check(strC, vchChecked);
    if (fChecked) {
        FUZZ_ASSERT(EncodeBase58Check(vchChecked) == Trimmed(strC));
    } else {
        FUZZ_ASSERT(vchChecked.empty());
    }
    CSecureBytes vchSecure;
    FUZZ_ASSERT(DecodeBase58Check(strC.c_str(), vchSecure) == fChecked);
    FUZZ_ASSERT(std::vector<unsigned char>(vchSecure.begin(), vchSecure.end()) == vchChecked);

    CCaldrixAddress address;
    if (address.SetString(strC)) {
        FUZZ_ASSERT(address.ToString() == Trimmed(strC));
        if (address.IsValid()) {
            const CDestination dest = address.Get();
            FUZZ_ASSERT(dest != CDestination(CNoDestination()));
            FUZZ_ASSERT(CCaldrixAddress(dest) == address);
            FUZZ_ASSERT(address.IsScript() == std::holds_alternative<CScriptID>(dest.AsVariant()));
        } else {
            FUZZ_ASSERT(address.Get() == CDestination(CNoDestination()));
        }
    }

    CCaldrixSecret secret;
    if (secret.SetString(strC)) {
        FUZZ_ASSERT(secret.IsValid());
        bool fCompressed = false;
        const CSecret vchSecret = secret.GetSecret(fCompressed);
        FUZZ_ASSERT(vchSecret.size() == 32);
        FUZZ_ASSERT(CCaldrixSecret(vchSecret, fCompressed).ToString() == secret.ToString());
        FUZZ_ASSERT(secret.ToString() == Trimmed(strC));
    }
}
