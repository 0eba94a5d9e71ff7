// Passphrase-based key encryption. A random 32-byte master key encrypts each private key's
// secret (EncryptSecret/DecryptSecret, with an IV taken from the key's public-key hash);
// the master key itself is stored as a CMasterKey, encrypted under a key derived from the
// user's passphrase. CCrypter keeps its AES-256 key and IV in locked pages and wipes them
// on destruction; it is meant for one call on one thread and is not copyable. Every
// failure is a false result: nothing here throws or logs.
#pragma once

#include <cstdint>
#include <vector>

#include "support/allocators.h"
#include "support/serialize.h"
#include "support/uint256.h"

static const unsigned int WALLET_CRYPTO_KEY_SIZE = 32;
static const unsigned int WALLET_CRYPTO_SALT_SIZE = 8;

// The encrypted master key with the parameters that derive its key from the passphrase;
// the wallet stores one record of it per passphrase.
class CMasterKey {
public:
    // The 32-byte master key encrypted under the passphrase-derived key (48 bytes).
    std::vector<unsigned char> vchEncryptedKey;
    // WALLET_CRYPTO_SALT_SIZE bytes.
    std::vector<unsigned char> vchDeriveSalt;
    // 0 = EVP_BytesToKey with SHA-512; 1 = chained scrypt, then EVP_BytesToKey with SHA-512.
    unsigned int nDeriveMethod;
    unsigned int nDeriveIterations;
    // Reserved for further derivation parameters; always empty.
    std::vector<unsigned char> vchDeriveParams;

    IMPLEMENT_SERIALIZE
    (
        READWRITE(vchEncryptedKey);
        READWRITE(vchDeriveSalt);
        READWRITE(nDeriveMethod);
        READWRITE(nDeriveIterations);
        READWRITE(vchDeriveParams);
    )

    // For a record about to be read from the wallet file, which overwrites every field.
    CMasterKey() : nDeriveMethod(1), nDeriveIterations(25000) {}

    // A new master key record for the process-wide derivation method index.
    explicit CMasterKey(unsigned int nDerivationMethodIndex) {
        if (nDerivationMethodIndex == 1) {
            nDeriveMethod = 1;
            nDeriveIterations = 10000;
        } else {
            nDeriveMethod = 0;
            nDeriveIterations = 25000;
        }
    }
};

// AES-256-CBC with PKCS#7 padding over a key and IV held in locked, wiped memory.
class CCrypter {
public:
    CCrypter();
    ~CCrypter();
    CCrypter(const CCrypter&) = delete;
    CCrypter& operator=(const CCrypter&) = delete;

    // Derives key and IV from a passphrase. False for 0 rounds or a salt that is not
    // WALLET_CRYPTO_SALT_SIZE bytes (nothing changes then), and for an unknown method or a
    // failed derivation (the crypter is then left without a key).
    bool SetKeyFromPassphrase(const CSecureText& strKeyData, const std::vector<unsigned char>& chSalt,
                              unsigned int nRounds, unsigned int nDerivationMethod);
    // Both must be exactly 32 bytes (AES uses the IV's first 16); otherwise nothing changes.
    bool SetKey(const CSecureBytes& chNewKey, const std::vector<unsigned char>& chNewIV);

    // The ciphertext is the plaintext rounded up to the next 16-byte block, always at least
    // one byte longer. False without a key.
    bool Encrypt(const CSecureBytes& vchPlaintext, std::vector<unsigned char>& vchCiphertext);
    // False without a key (the output is untouched) and for ciphertext that does not
    // decrypt to valid padding, the usual sign of a wrong key (the output is then emptied).
    bool Decrypt(const std::vector<unsigned char>& vchCiphertext, CSecureBytes& vchPlaintext);

private:
    void Wipe();

    unsigned char aesKey[32];
    unsigned char aesIV[32];
    bool fHaveKey;
};

// Encrypts a key secret under the 32-byte master key with the IV taken from the 32 bytes of
// nIV (the key stores pass Hash256 of the public key). False for a master key of any other
// length, which includes the empty master key of a locked store.
bool EncryptSecret(const CSecureBytes& vMasterKey, const CSecureBytes& vchPlaintext, const uint256& nIV,
                   std::vector<unsigned char>& vchCiphertext);
bool DecryptSecret(const CSecureBytes& vMasterKey, const std::vector<unsigned char>& vchCiphertext,
                   const uint256& nIV, CSecureBytes& vchPlaintext);
