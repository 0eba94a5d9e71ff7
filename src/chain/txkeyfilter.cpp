// Transaction hash filter. See txkeyfilter.h for the contract.
#include "chain/txkeyfilter.h"

#include <algorithm>
#include <cstring>

namespace {

uint64_t Load64(const unsigned char* p) {
    uint64_t n;
    std::memcpy(&n, p, 8);
    return n;
}

uint64_t MixPair(uint64_t a, uint64_t b) {
    const unsigned __int128 m = (unsigned __int128)a * (b | 1);
    return (uint64_t)m ^ (uint64_t)(m >> 64);
}

}  // namespace

TxHashFilter::TxHashFilter(uint64_t nSecretIn, size_t nFirstRoomIn, size_t nMaxHashesIn)
    : nSecret(nSecretIn), nFirstRoom(std::max<size_t>(nFirstRoomIn, 64)), nMaxHashes(nMaxHashesIn) {}

void TxHashFilter::Probes(const unsigned char* hash, uint64_t& nBlockMix, uint64_t& nBitMix) const {
    // Two independent halves of the hash: one picks the block, the other the bits in it.
    nBlockMix = MixPair(Load64(hash) ^ nSecret, Load64(hash + 8));
    nBitMix = MixPair(Load64(hash + 16) ^ (nSecret * 0x9e3779b97f4a7c15ull), Load64(hash + 24));
}

size_t TxHashFilter::BlockIndex(const Part& part, uint64_t nBlockMix) {
    return (size_t)(((unsigned __int128)nBlockMix * part.vBlocks.size()) >> 64);
}

unsigned TxHashFilter::ProbeBit(uint64_t nBitMix, int nProbe) { return (unsigned)(nBitMix >> (9 * nProbe)) & 511; }

bool TxHashFilter::PartMayContain(const Part& part, uint64_t nBlockMix, uint64_t nBitMix) {
    const Block& block = part.vBlocks[BlockIndex(part, nBlockMix)];
    for (int i = 0; i < kProbes; i++) {
        const unsigned nBit = ProbeBit(nBitMix, i);
        if (!(block.words[nBit >> 6] & (1ull << (nBit & 63)))) return false;
    }
    return true;
}

bool TxHashFilter::Add(const unsigned char* hash) {
    if (!fAnswers) return false;
    if (vParts.empty() || vParts.back().nAdded >= vParts.back().nRoom) {
        const size_t nRoom = vParts.empty() ? nFirstRoom : 2 * vParts.back().nRoom;
        size_t nTotalRoom = nRoom;
        for (const Part& part : vParts) nTotalRoom += part.nRoom;
        if (nTotalRoom > nMaxHashes) {
            // Past the bound: a "surely not" could no longer be kept true for every later
            // hash without more memory, so the filter stops answering instead.
            Clear();
            fAnswers = false;
            return false;
        }
        Part part;
        part.nRoom = nRoom;
        part.vBlocks.assign(nRoom * kBitsPerHash / 512, Block{});
        vParts.push_back(std::move(part));
    }
    uint64_t nBlockMix, nBitMix;
    Probes(hash, nBlockMix, nBitMix);
    Part& part = vParts.back();
    Block& block = part.vBlocks[BlockIndex(part, nBlockMix)];
    for (int i = 0; i < kProbes; i++) {
        const unsigned nBit = ProbeBit(nBitMix, i);
        block.words[nBit >> 6] |= 1ull << (nBit & 63);
    }
    part.nAdded++;
    nAdded++;
    return true;
}

bool TxHashFilter::MayContain(const unsigned char* hash) const {
    if (!fAnswers) return true;
    if (vParts.empty()) return false;
    uint64_t nBlockMix, nBitMix;
    Probes(hash, nBlockMix, nBitMix);
    // The newest part first: a block's inputs mostly spend recent transactions.
    for (auto it = vParts.rbegin(); it != vParts.rend(); ++it)
        if (PartMayContain(*it, nBlockMix, nBitMix)) return true;
    return false;
}

void TxHashFilter::Clear() {
    std::vector<Part>().swap(vParts);
    nAdded = 0;
    fAnswers = true;
}

size_t TxHashFilter::MemoryBytes() const {
    size_t n = 0;
    for (const Part& part : vParts) n += part.vBlocks.size() * sizeof(Block);
    return n;
}
