// Fast ECDSA verification on secp256k1 through libsecp256k1, with exactly the acceptance
// set of OpenSSL's ECDSA_verify(...) == 1 on the same bytes: the block chain holds
// signatures that OpenSSL judged, so a signature is valid here iff it was valid there.
// That means strict DER (the form OpenSSL re-encodes to, nothing trailing), a high S
// accepted, and every public-key encoding o2i_ECPublicKey takes except the point at
// infinity, which libsecp256k1 cannot represent (callers keep OpenSSL for that one).
// All functions are thread-safe; they share one verify-only context created on first use.
#pragma once

#include <cstddef>

#include <secp256k1.h>

namespace secp256k1_verify {

// The process-wide context; it is never used with secret data, so it needs no
// randomisation and is shared by all threads without a lock.
const secp256k1_context* VerifyContext();

// Parses a public key in one of the encodings o2i_ECPublicKey accepts for secp256k1:
// 33 bytes 02/03 (compressed), 65 bytes 04 (uncompressed) or 06/07 (hybrid, whose tag
// must match the parity of y). False for everything else, the 1-byte infinity included.
bool ParsePubKey(const unsigned char* data, size_t len, secp256k1_pubkey& out);

// ParsePubKey through a small cache of this thread's recently parsed keys: parsing a
// compressed key takes a square root, and the inputs of one transaction are often signed
// by one key. The cache compares the whole encoding and holds only keys that parsed, so
// the result is always ParsePubKey's. A run of distinct keys only makes every look-up miss.
bool ParsePubKeyRemembered(const unsigned char* data, size_t len, secp256k1_pubkey& out);

// Parses a DER signature as OpenSSL's ECDSA_verify does: it must be the canonical DER
// encoding of a SEQUENCE of two non-negative INTEGERs with minimal lengths and no bytes
// after it; r and s must lie in [0, n) (zero is refused later, by the verification).
// The result is normalised to low S, since OpenSSL accepts both halves.
bool ParseDERSignature(const unsigned char* sig, size_t len, secp256k1_ecdsa_signature& out);

// Verifies a DER signature over the 32 bytes of hash32 against a parsed key.
bool VerifyDER(const secp256k1_pubkey& pubkey, const unsigned char* hash32,
               const unsigned char* sig, size_t siglen);

// The same, with the public key in its encoded form. False for keys ParsePubKey refuses.
bool VerifyDER(const unsigned char* pubkey, size_t pubkeylen, const unsigned char* hash32,
               const unsigned char* sig, size_t siglen);

}  // namespace secp256k1_verify
