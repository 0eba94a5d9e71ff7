#include "crypto/base58.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <openssl/crypto.h>

#include "support/globals.h"
#include "support/hash.h"

namespace {

const char* const pszBase58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

// Value of each character in the alphabet, -1 for the others.
const signed char* Base58Values() {
    static const struct Table {
        signed char v[256];
        Table() {
            std::memset(v, -1, sizeof(v));
            for (int i = 0; i < 58; i++) v[(unsigned char)pszBase58[i]] = (signed char)i;
        }
    } table;
    return table.v;
}

bool IsSpace(char c) { return std::isspace((unsigned char)c) != 0; }

// One step of a base conversion: the number held big-endian in the last nLength digits
// (base To) becomes number * From + carry. Returns the new count of significant digits.
template <unsigned int From, unsigned int To, typename Digits>
size_t MultiplyAdd(Digits& digits, size_t nLength, unsigned int carry) {
    size_t i = 0;
    for (auto it = digits.rbegin(); (carry != 0 || i < nLength) && it != digits.rend(); ++it, ++i) {
        carry += From * (unsigned int)*it;
        *it = (unsigned char)(carry % To);
        carry /= To;
    }
    return i;
}

// The arithmetic works digit by digit on a buffer that may hold a private key, so the
// buffer is locked and wiped like the key itself (Digits a CSecureBytes). Public bytes (an
// address) take a plain buffer: a lock costs an mlock and an munlock, which take the
// process's memory map lock, so that listings of many addresses on several threads ran one
// after the other (eight decodes of 25,000 outputs 12.4 s, one alone 1.2 s).
template <typename Digits = CSecureBytes>
std::string EncodeBytes(const unsigned char* pbegin, const unsigned char* pend) {
    const size_t nSize = pend - pbegin;
    size_t nZeros = 0;
    while (pbegin + nZeros != pend && pbegin[nZeros] == 0) nZeros++;

    // log(256) / log(58) is below 1.38.
    Digits digits((nSize - nZeros) * 138 / 100 + 1, 0);
    size_t nLength = 0;  // significant digits so far, at the end of the buffer
    for (const unsigned char* p = pbegin + nZeros; p != pend; ++p)
        nLength = MultiplyAdd<256, 58>(digits, nLength, *p);

    std::string str;
    str.reserve(nSize * 138 / 100 + 1);
    str.assign(nZeros, pszBase58[0]);
    auto it = digits.begin() + (digits.size() - nLength);
    while (it != digits.end() && *it == 0) ++it;
    for (; it != digits.end(); ++it) str += pszBase58[*it];
    return str;
}

template <typename Bytes>
bool DecodeBytes(const char* psz, Bytes& vchRet) {
    vchRet.clear();
    const signed char* values = Base58Values();

    while (*psz && IsSpace(*psz)) psz++;

    // The digits run up to the first character outside the alphabet; only white space
    // may follow them.
    const char* pszDigitsEnd = psz;
    while (*pszDigitsEnd && values[(unsigned char)*pszDigitsEnd] >= 0) pszDigitsEnd++;
    for (const char* p = pszDigitsEnd; *p; p++)
        if (!IsSpace(*p)) return false;

    size_t nOnes = 0;
    while (psz + nOnes != pszDigitsEnd && psz[nOnes] == pszBase58[0]) nOnes++;

    const size_t nDigits = pszDigitsEnd - psz;
    // log(58) / log(256) is below 0.733.
    CSecureBytes b256((nDigits - nOnes) * 733 / 1000 + 1, 0);
    size_t nLength = 0;
    for (const char* p = psz + nOnes; p != pszDigitsEnd; ++p)
        nLength = MultiplyAdd<58, 256>(b256, nLength, (unsigned int)values[(unsigned char)*p]);

    auto it = b256.begin() + (b256.size() - nLength);
    while (it != b256.end() && *it == 0) ++it;
    vchRet.reserve(nOnes + (b256.end() - it));
    vchRet.assign(nOnes, 0x00);
    vchRet.insert(vchRet.end(), it, b256.end());
    return true;
}

// A text passed as a string is all of its bytes: one holding a NUL byte would otherwise be
// judged by its part before the NUL (an address with "\0anything" appended passing for the
// address).
bool HoldsNulByte(const std::string& str) { return str.find('\0') != std::string::npos; }

// The base58 digits of a text after its leading white space (those DecodeBytes decodes).
size_t DigitCount(const char* psz) {
    const signed char* values = Base58Values();
    while (*psz && IsSpace(*psz)) psz++;
    size_t n = 0;
    while (psz[n] && values[(unsigned char)psz[n]] >= 0) n++;
    return n;
}

// A version byte, at most 33 bytes of payload and the 4 check bytes take at most 52 digits,
// plus one "1" per leading zero byte: never more than 90.
const size_t MAX_DATA_DIGITS = 128;

// Locked memory for bytes that came in locked memory, plain memory for the others.
template <typename Bytes>
std::string EncodeCheck(const Bytes& vchIn) {
    Bytes vch(vchIn.begin(), vchIn.end());
    const uint256 hash = Hash256(vch.begin(), vch.end());
    vch.insert(vch.end(), (const unsigned char*)&hash, (const unsigned char*)&hash + 4);
    return EncodeBytes<Bytes>(vch.data(), vch.data() + vch.size());
}

template <typename Bytes>
bool DecodeCheck(const char* psz, Bytes& vchRet) {
    if (!DecodeBytes(psz, vchRet)) return false;
    if (vchRet.size() < 4) {
        vchRet.clear();
        return false;
    }
    const uint256 hash = Hash256(vchRet.begin(), vchRet.end() - 4);
    if (std::memcmp(&hash, &vchRet[vchRet.size() - 4], 4) != 0) {
        // The rejected bytes may be most of a mistyped private key.
        OPENSSL_cleanse(vchRet.data(), vchRet.size());
        vchRet.clear();
        return false;
    }
    vchRet.resize(vchRet.size() - 4);
    return true;
}

}  // namespace

std::string EncodeBase58(const unsigned char* pbegin, const unsigned char* pend) {
    return EncodeBytes(pbegin, pend);
}

std::string EncodeBase58(const std::vector<unsigned char>& vch) {
    return EncodeBytes(vch.data(), vch.data() + vch.size());
}

bool DecodeBase58(const char* psz, std::vector<unsigned char>& vchRet) { return DecodeBytes(psz, vchRet); }

bool DecodeBase58(const std::string& str, std::vector<unsigned char>& vchRet) {
    if (HoldsNulByte(str)) {
        vchRet.clear();
        return false;
    }
    return DecodeBytes(str.c_str(), vchRet);
}

std::string EncodeBase58Check(const std::vector<unsigned char>& vchIn) { return EncodeCheck(vchIn); }
std::string EncodeBase58Check(const CSecureBytes& vchIn) { return EncodeCheck(vchIn); }

bool DecodeBase58Check(const char* psz, std::vector<unsigned char>& vchRet) {
    return DecodeCheck(psz, vchRet);
}

bool DecodeBase58Check(const std::string& str, std::vector<unsigned char>& vchRet) {
    if (HoldsNulByte(str)) {
        vchRet.clear();
        return false;
    }
    return DecodeCheck(str.c_str(), vchRet);
}

bool DecodeBase58Check(const char* psz, CSecureBytes& vchRet) { return DecodeCheck(psz, vchRet); }

void CBase58Data::SetData(int nVersionIn, const void* pdata, size_t nSize) {
    nVersion = (unsigned char)nVersionIn;
    const unsigned char* p = (const unsigned char*)pdata;
    vchData.assign(p, p + nSize);
}

void CBase58Data::SetData(int nVersionIn, const unsigned char* pbegin, const unsigned char* pend) {
    SetData(nVersionIn, (const void*)pbegin, pend - pbegin);
}

bool CBase58Data::Refuse() {
    vchData.clear();
    nVersion = 0;
    return false;
}

bool CBase58Data::SetString(const char* psz) {
    CSecureBytes vchTemp;  // wiped on release
    // Decoding costs the square of the text's length, and callers decode under the node's
    // locks: a text longer than any version byte and payload can be is refused undecoded.
    if (DigitCount(psz) <= MAX_DATA_DIGITS) DecodeBase58Check(psz, vchTemp);
    if (vchTemp.empty()) return Refuse();
    nVersion = vchTemp[0];
    vchData.assign(vchTemp.begin() + 1, vchTemp.end());
    return true;
}

bool CBase58Data::SetString(const std::string& str) {
    if (HoldsNulByte(str)) return Refuse();
    return SetString(str.c_str());
}

std::string CBase58Data::ToString() const {
    CSecureBytes vch(1, nVersion);
    vch.insert(vch.end(), vchData.begin(), vchData.end());
    return EncodeBase58Check(vch);
}

int CBase58Data::CompareTo(const CBase58Data& b58) const {
    if (nVersion < b58.nVersion) return -1;
    if (nVersion > b58.nVersion) return 1;
    // Unsigned bytes, a prefix before the longer payload.
    if (std::lexicographical_compare(vchData.begin(), vchData.end(), b58.vchData.begin(), b58.vchData.end()))
        return -1;
    if (std::lexicographical_compare(b58.vchData.begin(), b58.vchData.end(), vchData.begin(), vchData.end()))
        return 1;
    return 0;
}

std::string CCaldrixAddress::ToString() const {
    // An address is public: its text is made in plain memory, not in locked pages. Text that
    // is no address of this network (a private key given where an address was wanted) is
    // treated as the secret it may be.
    if (!IsValid()) return CBase58Data::ToString();
    std::vector<unsigned char> vch;
    vch.reserve(1 + vchData.size());
    vch.push_back(nVersion);
    vch.insert(vch.end(), vchData.begin(), vchData.end());
    return EncodeBase58Check(vch);
}

bool CCaldrixAddress::Set(const CKeyID& id) {
    SetData(fTestNet ? PUBKEY_ADDRESS_TEST : PUBKEY_ADDRESS, id.begin(), id.end());
    return true;
}

bool CCaldrixAddress::Set(const CScriptID& id) {
    SetData(fTestNet ? SCRIPT_ADDRESS_TEST : SCRIPT_ADDRESS, id.begin(), id.end());
    return true;
}

bool CCaldrixAddress::Set(const CDestination& dest) {
    return std::visit(CCaldrixAddressVisitor(this), dest.AsVariant());
}

bool CCaldrixAddress::IsValid() const {
    bool fExpectTestNet;
    switch (nVersion) {
    case PUBKEY_ADDRESS:
    case SCRIPT_ADDRESS:
        fExpectTestNet = false;
        break;
    case PUBKEY_ADDRESS_TEST:
    case SCRIPT_ADDRESS_TEST:
        fExpectTestNet = true;
        break;
    default:
        return false;
    }
    return fExpectTestNet == fTestNet && vchData.size() == sizeof(uint160);
}

CDestination CCaldrixAddress::Get() const {
    if (!IsValid()) return CNoDestination();
    uint160 id;
    std::memcpy(id.begin(), vchData.data(), sizeof(id));
    switch (nVersion) {
    case PUBKEY_ADDRESS:
    case PUBKEY_ADDRESS_TEST:
        return CKeyID(id);
    case SCRIPT_ADDRESS:
    case SCRIPT_ADDRESS_TEST:
        return CScriptID(id);
    }
    return CNoDestination();
}

bool CCaldrixAddress::IsScript() const {
    if (!IsValid()) return false;
    return nVersion == SCRIPT_ADDRESS || nVersion == SCRIPT_ADDRESS_TEST;
}

void CCaldrixSecret::SetSecret(const CSecret& vchSecret, bool fCompressed) {
    // Stays active in release builds: a short secret would otherwise export a key that
    // imports as a different one.
    SCRIPT_CONTRACT(vchSecret.size() == 32);
    SetData(fTestNet ? PRIVKEY_ADDRESS_TEST : PRIVKEY_ADDRESS, vchSecret.data(),
            vchSecret.data() + vchSecret.size());
    if (fCompressed) vchData.push_back(1);
}

CSecret CCaldrixSecret::GetSecret(bool& fCompressedOut) const {
    CSecret vchSecret;
    vchSecret.assign(vchData.begin(), vchData.begin() + std::min<size_t>(32, vchData.size()));
    fCompressedOut = vchData.size() == 33;
    return vchSecret;
}

bool CCaldrixSecret::IsValid() const {
    bool fExpectTestNet;
    switch (nVersion) {
    case PRIVKEY_ADDRESS:
        fExpectTestNet = false;
        break;
    case PRIVKEY_ADDRESS_TEST:
        fExpectTestNet = true;
        break;
    default:
        return false;
    }
    return fExpectTestNet == fTestNet &&
           (vchData.size() == 32 || (vchData.size() == 33 && vchData[32] == 1));
}

bool CCaldrixSecret::SetString(const char* pszSecret) {
    return CBase58Data::SetString(pszSecret) && IsValid();
}

