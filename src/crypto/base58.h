// Base58 text forms: the codec, its checked form (payload plus the first four bytes of its
// Hash256), and the version-byte-plus-payload classes users see: addresses (a key or script
// id) and exported private keys. The network in use (fTestNet, set once at start-up)
// selects the version bytes. Decoding never throws on bad text: it reports false. Payloads
// live in locked memory that is wiped on release, so a parsed private key never sits in
// ordinary heap; nothing here logs.
#pragma once

#include <string>
#include <vector>

#include "crypto/key.h"
#include "crypto/standard.h"
#include "support/allocators.h"

// Big-endian bytes as base58; each leading zero byte becomes a leading "1".
std::string EncodeBase58(const unsigned char* pbegin, const unsigned char* pend);
std::string EncodeBase58(const std::vector<unsigned char>& vch);

// Leading and trailing white space is allowed; any other character outside the alphabet,
// or white space followed by more text, makes the text invalid (false). A NUL byte inside
// a std::string is such a character: the whole string is the text, not its C-string prefix.
bool DecodeBase58(const char* psz, std::vector<unsigned char>& vchRet);
bool DecodeBase58(const std::string& str, std::vector<unsigned char>& vchRet);

// The payload followed by the first four bytes of its Hash256.
std::string EncodeBase58Check(const std::vector<unsigned char>& vchIn);
std::string EncodeBase58Check(const CSecureBytes& vchIn);

// False, with an empty output, for invalid text, fewer than four bytes or a checksum that
// does not match.
bool DecodeBase58Check(const char* psz, std::vector<unsigned char>& vchRet);
bool DecodeBase58Check(const std::string& str, std::vector<unsigned char>& vchRet);
bool DecodeBase58Check(const char* psz, CSecureBytes& vchRet);

// A version byte and a payload. Ordered by version, then by payload bytes (a prefix first).
class CBase58Data {
protected:
    unsigned char nVersion;
    // Locked and wiped on release: the same class carries private keys.
    CSecureBytes vchData;

    CBase58Data() : nVersion(0) {}

    // The state of a text that failed: version 0, no payload. Returns false.
    bool Refuse();

    void SetData(int nVersionIn, const void* pdata, size_t nSize);
    void SetData(int nVersionIn, const unsigned char* pbegin, const unsigned char* pend);

public:
    // False, leaving version 0 and no payload, for text that is not valid checked base58,
    // decodes to nothing, or has more digits than an address or secret can have (128). A
    // string holding a NUL byte is not: the decoder would stop there, leaving the rest unread.
    bool SetString(const char* psz);
    bool SetString(const std::string& str);
    std::string ToString() const;

    int CompareTo(const CBase58Data& b58) const;

    bool operator==(const CBase58Data& b58) const { return CompareTo(b58) == 0; }
    bool operator!=(const CBase58Data& b58) const { return CompareTo(b58) != 0; }
    bool operator<=(const CBase58Data& b58) const { return CompareTo(b58) <= 0; }
    bool operator>=(const CBase58Data& b58) const { return CompareTo(b58) >= 0; }
    bool operator<(const CBase58Data& b58) const { return CompareTo(b58) < 0; }
    bool operator>(const CBase58Data& b58) const { return CompareTo(b58) > 0; }
};

// An address: a key id or a script id with the version byte of its network. Texts begin
// C or N (keys, main or test network) and c or n (scripts).
class CCaldrixAddress : public CBase58Data {
public:
    enum {
        PUBKEY_ADDRESS = 28,
        SCRIPT_ADDRESS = 87,
        PUBKEY_ADDRESS_TEST = 53,
        SCRIPT_ADDRESS_TEST = 112,
    };

    CCaldrixAddress() {}
    CCaldrixAddress(const CDestination& dest) { Set(dest); }
    CCaldrixAddress(const std::string& strAddress) { SetString(strAddress); }
    CCaldrixAddress(const char* pszAddress) { SetString(pszAddress); }

    bool Set(const CKeyID& id);
    bool Set(const CScriptID& id);
    // False, leaving the address unchanged, for CNoDestination.
    bool Set(const CDestination& dest);

    // A known version of the network in use and a 20-byte payload.
    bool IsValid() const;
    // CNoDestination unless valid.
    CDestination Get() const;
    bool IsScript() const;
    // The same text as CBase58Data::ToString; a valid address's made without locked memory.
    std::string ToString() const;
};

// Fills an address from whichever destination it visits.
class CCaldrixAddressVisitor {
public:
    explicit CCaldrixAddressVisitor(CCaldrixAddress* addrIn) : addr(addrIn) {}
    bool operator()(const CKeyID& id) const { return addr->Set(id); }
    bool operator()(const CScriptID& id) const { return addr->Set(id); }
    bool operator()(const CNoDestination&) const { return false; }

private:
    CCaldrixAddress* addr;
};

// An exported private key: the 32-byte secret, followed by a byte 1 when its public key is
// compressed, under version 128 plus the network's key-address version. Texts begin 6 or Q
// on the main network (uncompressed or compressed) and 7 or T on the test network.
class CCaldrixSecret : public CBase58Data {
public:
    enum {
        PRIVKEY_ADDRESS = 128 + CCaldrixAddress::PUBKEY_ADDRESS,
        PRIVKEY_ADDRESS_TEST = 128 + CCaldrixAddress::PUBKEY_ADDRESS_TEST,
    };

    CCaldrixSecret() {}
    CCaldrixSecret(const CSecret& vchSecret, bool fCompressed) { SetSecret(vchSecret, fCompressed); }

    // The secret must be 32 bytes; anything else is a caller's bug and aborts.
    void SetSecret(const CSecret& vchSecret, bool fCompressed);
    CSecret GetSecret(bool& fCompressedOut) const;

    // The network's version and a payload of 32 bytes, or 33 ending in 1.
    bool IsValid() const;

    // Parses and then requires IsValid. Secret texts arrive in strings of their own locked
    // allocators (RPC parameters, lines of a dump file); any of them holding a NUL byte is
    // refused like any other string.
    bool SetString(const char* pszSecret);
    template <typename Allocator>
    bool SetString(const std::basic_string<char, std::char_traits<char>, Allocator>& strSecret) {
        if (strSecret.find('\0') != strSecret.npos) return Refuse();
        return SetString(strSecret.c_str());
    }
};
