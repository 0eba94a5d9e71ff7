// Password hashing for wallet encryption: HMAC-SHA256, PBKDF2-HMAC-SHA256 and scrypt with
// the fixed parameters N = 1024, r = 1, p = 1 and a 32-byte result (returned as a uint256
// holding the output bytes in order). Every function is pure and re-entrant. PBKDF2 and
// scrypt run on OpenSSL's implementations; the built-in ones below take over when OpenSSL
// cannot serve a call (inputs beyond its int-sized arguments, a provider without scrypt),
// so no call here fails. Nothing here logs; intermediate state is wiped before return.
#pragma once

#include <cstddef>
#include <cstdint>

#include <openssl/sha.h>

#include "support/uint256.h"

// Scratchpad for one scrypt evaluation: 1024 slots of 128 bytes plus room to align the
// start to 64 bytes. The single-shot hashes keep one on their stack frame.
static const size_t SCRYPT_SCRATCHPAD_SIZE = 131072 + 63 + 1;

// HMAC-SHA256 (RFC 2104). The two contexts are prepared with the keyed pads, so a copy of
// a context taken after some Update calls continues from that point.
struct HMAC_SHA256Context {
    SHA256_CTX ictx;  // inner hash, keyed with the 0x36 pad
    SHA256_CTX octx;  // outer hash, keyed with the 0x5c pad
};

void HMAC_SHA256_Init(HMAC_SHA256Context* ctx, const void* key, size_t keyLen);
void HMAC_SHA256_Update(HMAC_SHA256Context* ctx, const void* data, size_t len);
void HMAC_SHA256_Final(unsigned char digest[32], HMAC_SHA256Context* ctx);

// PBKDF2 with HMAC-SHA256 (RFC 8018 section 5.2): fills dkLen bytes of buf. An iteration
// count of 0 is treated as 1; dkLen 0 writes nothing.
void PBKDF2_SHA256(const uint8_t* passwd, size_t passwdlen, const uint8_t* salt, size_t saltlen,
                   uint64_t c, uint8_t* buf, size_t dkLen);

// B = Salsa20/8 core of (B xor Bx); both are 16-word blocks.
void xor_salsa8(uint32_t B[16], const uint32_t Bx[16]);

// scrypt(password, salt) with N = 1024, r = 1, p = 1; the scratchpad needs at least
// SCRYPT_SCRATCHPAD_SIZE bytes and need not be aligned.
uint256 scrypt(const void* data, size_t datalen, const void* salt, size_t saltlen, void* scratchpad);
// scrypt with the input as both password and salt.
uint256 scrypt_nosalt(const void* input, size_t inputlen, void* scratchpad);
// The same three forms with a scratchpad of their own (on the stack).
uint256 scrypt_hash(const void* input, size_t inputlen);
uint256 scrypt_salted_hash(const void* input, size_t inputlen, const void* salt, size_t saltlen);
uint256 scrypt_blockhash(const uint8_t* input);  // 80 input bytes

// T = scrypt(P, S), then R - 1 times T = scrypt(P, salt = T). R of 0 or 1 gives scrypt(P, S).
// Wallet passphrase derivation uses it; the cost grows linearly with R.
uint256 scrypt_salted_multiround_hash(const void* input, size_t inputlen, const void* salt,
                                      size_t saltlen, unsigned int nRounds);

// The built-in implementations behind the functions above, used when OpenSSL cannot serve
// a call. nCost is scrypt's N: a power of two from 2 to 1024 (the scratchpad's capacity);
// only 1024 is used in production, smaller values let the published vectors check the mix.
void PBKDF2_SHA256_Builtin(const uint8_t* passwd, size_t passwdlen, const uint8_t* salt,
                           size_t saltlen, uint64_t c, uint8_t* buf, size_t dkLen);
uint256 scrypt_builtin(const void* data, size_t datalen, const void* salt, size_t saltlen,
                       void* scratchpad, unsigned int nCost = 1024);
