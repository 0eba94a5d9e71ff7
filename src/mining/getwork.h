// Support of the proof-of-work mining interfaces: a fresh coinbase (and merkle root) per
// piece of work, the pre-padded and word-swapped header buffers with the SHA-256 midstate
// that external miners expect, and the check and submission of a solved block.
// IncrementExtraNonce keeps one process-wide static; its callers (the mining commands) hold
// cs_main. CheckWork takes cs_main and the wallet's lock itself. Nothing here throws.
#pragma once

#include <cstdint>

class CBlock;
class CBlockIndex;
class CReserveKey;
class CWallet;

// One SHA-256 compression of the 64-byte block pInput (whose 32-bit words are taken
// byte-reversed) from the eight state words pInit; the eight resulting words go to
// pState. Words are in host order.
void SHA256Transform(void* pState, const void* pInput, const void* pInit);

// The 80-byte header laid out as the SHA-256 padded message (128 bytes, to pData) and the
// padded buffer of the first hash (64 bytes, to pHash1), both with every 32-bit word
// byte-reversed, and the SHA-256 state after the header's first 64 bytes (32 bytes, to
// pMidstate, state words least significant byte first).
void FormatHashBuffers(const CBlock* pblock, char* pMidstate, char* pData, char* pHash1);

// Gives the template's coinbase a new input script (the next height, the counter, the
// coinbase flags) and recomputes the merkle root. The counter restarts at 1 for each new
// parent block.
void IncrementExtraNonce(CBlock* pblock, const CBlockIndex* pindexPrev, unsigned int& nExtraNonce);

// Checks a solved proof-of-work block against its target and the current tip, keeps the
// reserved key, records the block with the wallet and submits it. True when accepted.
bool CheckWork(CBlock* pblock, CWallet& wallet, CReserveKey& reservekey);
