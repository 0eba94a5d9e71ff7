// The SHA-256 context functions are deprecated in OpenSSL 3 but are the only way to run a
// single compression from a given state, which the midstate needs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "mining/getwork.h"

#include <openssl/sha.h>

#include <cassert>
#include <cstring>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "primitives/block.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

// Swaps the two bytes of each half, then the halves: 0x11223344 becomes 0x22114433, then
// 0x44332211.
uint32_t ByteReverse(uint32_t value) {
    value = ((value & 0xFF00FF00) >> 8) | ((value & 0x00FF00FF) << 8);
    return (value << 16) | (value >> 16);
}

// Reverses nWords words in place, so p must span 4 * nWords writable bytes. Copying through a
// local word lets p have any alignment.
void ByteReverseWords(unsigned char* p, size_t nWords) {
    for (size_t i = 0; i < nWords; i++) {
        uint32_t word;
        memcpy(&word, p + 4 * i, 4);
        word = ByteReverse(word);
        memcpy(p + 4 * i, &word, 4);
    }
}

// The FIPS 180-4 initial hash value.
const uint32_t kSha256Init[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

}  // namespace

void SHA256Transform(void* pState, const void* pInput, const void* pInit) {
    SHA256_CTX ctx;
    unsigned char data[64];
    SHA256_Init(&ctx);
    // A local copy is reversed, which leaves the caller's input untouched.
    memcpy(data, pInput, 64);
    ByteReverseWords(data, 16);
    uint32_t init[8];
    memcpy(init, pInit, 32);
    // Replaces the standard start state that SHA256_Init set; its zeroed counters are still
    // needed.
    for (int i = 0; i < 8; i++) ctx.h[i] = init[i];
    // Exactly 64 bytes make one full block, so the compression runs at once. Without SHA256_Final
    // no padding is mixed in.
    SHA256_Update(&ctx, data, sizeof(data));
    uint32_t state[8];
    for (int i = 0; i < 8; i++) state[i] = ctx.h[i];
    memcpy(pState, state, 32);
}

void FormatHashBuffers(const CBlock* pblock, char* pMidstate, char* pData, char* pHash1) {
    // Bytes 0 to 127 hold the padded header and 144 to 207 the hash buffer; the rest stays zero.
    unsigned char buffer[240];
    memset(buffer, 0, sizeof(buffer));

    CDataStream ss(SERIAL_NETWORK | SERIAL_HEADER_ONLY, PROTOCOL_VERSION);
    ss << *pblock;
    assert(ss.size() == CBlock::HEADER_SIZE);
    memcpy(buffer, &ss[0], CBlock::HEADER_SIZE);

    // SHA-256 padding of the 80-byte header (640 bits) ...
    buffer[80] = 0x80;
    // The message length in bits ends the padded block, most significant byte first: 640 is
    // 0x0280.
    buffer[126] = 0x02;
    buffer[127] = 0x80;
    // ... and of a 32-byte hash (256 bits) in the second buffer, which starts at byte 144.
    buffer[176] = 0x80;
    buffer[206] = 0x01;
    buffer[207] = 0x00;

    // Must follow the padding, so that the length words are reversed too. SHA256Transform reverses
    // its input again and thus hashes the header's real bytes.
    ByteReverseWords(buffer, sizeof(buffer) / 4);

    // Reads only the first 64 bytes, so the midstate stays valid while just the header's last 16
    // bytes change.
    SHA256Transform(pMidstate, buffer, kSha256Init);
    memcpy(pData, buffer, 128);
    memcpy(pHash1, buffer + 144, 64);
}

void IncrementExtraNonce(CBlock* pblock, const CBlockIndex* pindexPrev, unsigned int& nExtraNonce) {
    static uint256 hashPrevBlock;
    if (hashPrevBlock != pblock->hashPrevBlock) {
        nExtraNonce = 0;
        hashPrevBlock = pblock->hashPrevBlock;
    }
    ++nExtraNonce;
    CScript& scriptSig = pblock->vtx[0].vin[0].scriptSig;
    // Starting from an empty script keeps repeated calls on one template from piling up earlier
    // counters.
    scriptSig = CScript();
    scriptSig.push_uint64((uint64_t)(pindexPrev->nHeight + 1));
    scriptSig << CBigNum(nExtraNonce);
    scriptSig += COINBASE_FLAGS;
    assert(scriptSig.size() <= 100);
    // The new script changes the coinbase's hash, so the old root no longer matches.
    pblock->hashMerkleRoot = pblock->BuildMerkleTree();
}

bool CheckWork(CBlock* pblock, CWallet& wallet, CReserveKey& reservekey) {
    const uint256 hash = pblock->GetHash();
    const uint256 hashTarget = CBigNum().SetCompact(pblock->nBits).getuint256();

    if (!pblock->IsWorkBlock())
        return error("CheckWork() : %s is not a proof-of-work block", hash.GetHex().c_str());
    // A hash equal to the target passes.
    if (hash > hashTarget) return error("CheckWork() : proof-of-work not meeting target");

    OutputDebugStringF("CheckWork() : new proof-of-work block found  \n  hash: %s  \ntarget: %s\n",
                       hash.GetHex().c_str(), hashTarget.GetHex().c_str());
    pblock->print();
    OutputDebugStringF("generated %s\n", FormatMoney(pblock->vtx[0].vout[0].nValue).c_str());

    // Held until the return, so the tip cannot move between the stale check and ProcessBlock.
    LOCK(cs_main);
    if (pblock->hashPrevBlock != hashBestChain) return error("CheckWork() : generated block is stale");

    // Reached only past the checks above; the key stays kept even if ProcessBlock then refuses the
    // block.
    reservekey.KeepKey();
    {
        LOCK(wallet.cs_wallet);
        wallet.mapRequests[hash] = 0;
    }
    if (!ProcessBlock(nullptr, pblock)) return error("CheckWork() : ProcessBlock, block not accepted");
    return true;
}
