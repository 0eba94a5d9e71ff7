#include "crypto/crypter.h"

#include <climits>
#include <cstring>

#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "crypto/kdf.h"

CCrypter::CCrypter() : fHaveKey(false) {
    // Keep the key schedule's inputs out of swap for the object's whole life.
    LockedPageManager::Instance().LockRange(&aesKey[0], sizeof aesKey);
    LockedPageManager::Instance().LockRange(&aesIV[0], sizeof aesIV);
}

CCrypter::~CCrypter() {
    Wipe();
    fHaveKey = false;
    LockedPageManager::Instance().UnlockRange(&aesKey[0], sizeof aesKey);
    LockedPageManager::Instance().UnlockRange(&aesIV[0], sizeof aesIV);
}

void CCrypter::Wipe() {
    OPENSSL_cleanse(aesKey, sizeof aesKey);
    OPENSSL_cleanse(aesIV, sizeof aesIV);
}

bool CCrypter::SetKeyFromPassphrase(const CSecureText& strKeyData, const std::vector<unsigned char>& chSalt,
                                    unsigned int nRounds, unsigned int nDerivationMethod) {
    if (nRounds < 1 || chSalt.size() != WALLET_CRYPTO_SALT_SIZE) return false;
    if (strKeyData.size() > INT_MAX) return false;

    // The count is passed through int; the library compares it as unsigned again, so every
    // unsigned round count keeps its value.
    const int nCount = (int)nRounds;
    int i = 0;
    if (nDerivationMethod == 0) {
        i = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha512(), chSalt.data(),
                           (const unsigned char*)strKeyData.data(), (int)strKeyData.size(), nCount,
                           aesKey, aesIV);
    } else if (nDerivationMethod == 1) {
        // The scrypt chain hardens the passphrase; the SHA-512 chain then spreads the
        // result over key and IV with the same salt and count.
        uint256 scryptHash = scrypt_salted_multiround_hash(strKeyData.data(), strKeyData.size(),
                                                           chSalt.data(), chSalt.size(), nRounds);
        i = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha512(), chSalt.data(), scryptHash.begin(),
                           (int)scryptHash.size(), nCount, aesKey, aesIV);
        OPENSSL_cleanse(scryptHash.begin(), scryptHash.size());
    }

    if (i != (int)WALLET_CRYPTO_KEY_SIZE) {
        // The buffers may hold part of a derivation: wipe them, and do not let a later
        // Encrypt run under the wiped (all-zero) key either.
        Wipe();
        fHaveKey = false;
        return false;
    }

    fHaveKey = true;
    return true;
}

bool CCrypter::SetKey(const CSecureBytes& chNewKey, const std::vector<unsigned char>& chNewIV) {
    if (chNewKey.size() != WALLET_CRYPTO_KEY_SIZE || chNewIV.size() != WALLET_CRYPTO_KEY_SIZE)
        return false;

    std::memcpy(aesKey, chNewKey.data(), WALLET_CRYPTO_KEY_SIZE);
    std::memcpy(aesIV, chNewIV.data(), WALLET_CRYPTO_KEY_SIZE);

    fHaveKey = true;
    return true;
}

bool CCrypter::Encrypt(const CSecureBytes& vchPlaintext, std::vector<unsigned char>& vchCiphertext) {
    if (!fHaveKey) return false;
    if (vchPlaintext.size() > (size_t)INT_MAX - AES_BLOCK_SIZE) return false;

    // Padding adds between 1 and 16 bytes; the output is cut to what was written.
    const int nLen = (int)vchPlaintext.size();
    int nCLen = nLen + AES_BLOCK_SIZE;
    int nFLen = 0;
    vchCiphertext = std::vector<unsigned char>(nCLen);
    static const unsigned char empty = 0;
    const unsigned char* in = nLen ? vchPlaintext.data() : &empty;

    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    bool fOk = EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, aesKey, aesIV) == 1;
    if (fOk) fOk = EVP_EncryptUpdate(ctx, vchCiphertext.data(), &nCLen, in, nLen) == 1;
    if (fOk) fOk = EVP_EncryptFinal_ex(ctx, vchCiphertext.data() + nCLen, &nFLen) == 1;
    // Freeing the context also wipes its key schedule.
    EVP_CIPHER_CTX_free(ctx);
    if (!fOk) return false;

    vchCiphertext.resize(nCLen + nFLen);
    return true;
}

bool CCrypter::Decrypt(const std::vector<unsigned char>& vchCiphertext, CSecureBytes& vchPlaintext) {
    if (!fHaveKey) return false;

    // Empty input or a partial block cannot carry padding; refusing it here also keeps the
    // library away from an empty output buffer.
    const size_t nCipherLen = vchCiphertext.size();
    if (nCipherLen == 0 || nCipherLen % AES_BLOCK_SIZE != 0 || nCipherLen > (size_t)INT_MAX) {
        vchPlaintext.clear();
        return false;
    }

    // Decryption never yields more bytes than it is given.
    const int nLen = (int)nCipherLen;
    int nPLen = nLen;
    int nFLen = 0;
    vchPlaintext = CSecureBytes(nPLen);

    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    bool fOk = ctx != nullptr;
    if (fOk) fOk = EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, aesKey, aesIV) == 1;
    if (fOk) fOk = EVP_DecryptUpdate(ctx, vchPlaintext.data(), &nPLen, vchCiphertext.data(), nLen) == 1;
    if (fOk) fOk = EVP_DecryptFinal_ex(ctx, vchPlaintext.data() + nPLen, &nFLen) == 1;
    if (ctx) EVP_CIPHER_CTX_free(ctx);
    if (!fOk) {
        // Do not hand back a half-decrypted buffer; its memory is wiped when released.
        vchPlaintext.clear();
        return false;
    }

    vchPlaintext.resize(nPLen + nFLen);
    return true;
}

namespace {

// Key = master key, IV buffer = the 32 bytes of the IV source (AES reads the first 16).
bool SetMasterKey(CCrypter& cKeyCrypter, const CSecureBytes& vMasterKey, const uint256& nIV) {
    if (vMasterKey.size() != WALLET_CRYPTO_KEY_SIZE) return false;
    std::vector<unsigned char> chIV(nIV.begin(), nIV.end());
    return cKeyCrypter.SetKey(vMasterKey, chIV);
}

}  // namespace

bool EncryptSecret(const CSecureBytes& vMasterKey, const CSecureBytes& vchPlaintext, const uint256& nIV,
                   std::vector<unsigned char>& vchCiphertext) {
    CCrypter cKeyCrypter;
    if (!SetMasterKey(cKeyCrypter, vMasterKey, nIV)) return false;
    return cKeyCrypter.Encrypt(vchPlaintext, vchCiphertext);
}

bool DecryptSecret(const CSecureBytes& vMasterKey, const std::vector<unsigned char>& vchCiphertext,
                   const uint256& nIV, CSecureBytes& vchPlaintext) {
    CCrypter cKeyCrypter;
    if (!SetMasterKey(cKeyCrypter, vMasterKey, nIV)) return false;
    return cKeyCrypter.Decrypt(vchCiphertext, vchPlaintext);
}
