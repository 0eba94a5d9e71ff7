// A set of 32-byte transaction hashes that answers "surely not added" or "maybe added",
// never "not added" for a hash that was: a blocked Bloom filter, whose every look-up reads
// one cache line. It grows by adding filters of twice the room, up to a bound on the hashes
// it takes; past the bound it stops answering for good (MayContain is then always true),
// so that its memory stays bounded however long the chain. The index database uses it to
// know a transaction record absent without asking leveldb (txdb.cpp), which for a missing
// key reads every level. Not thread-safe: the owner serialises every call. Nothing throws
// but std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TxHashFilter {
public:
    // nSecret mixes the hashes: transaction hashes can be ground so that many share a
    // cache line, only by someone who knows it. The first filter takes nFirstRoom hashes,
    // all of them together at most nMaxHashes (rounded to whole filters).
    explicit TxHashFilter(uint64_t nSecret, size_t nFirstRoom = 1 << 16, size_t nMaxHashes = 1 << 22);

    // False, and the filter stops answering, when the hash would pass the bound.
    bool Add(const unsigned char* hash);
    // False only when the hash was surely never added (and the filter still answers).
    bool MayContain(const unsigned char* hash) const;
    // Whether the filter still answers: no Add was refused since the last Clear.
    bool Answers() const { return fAnswers; }
    // Empty and answering again, with its memory given back.
    void Clear();

    size_t Size() const { return nAdded; }
    size_t MemoryBytes() const;

private:
    // 512 bits, one cache line: every probe of one hash falls into the same block.
    struct alignas(64) Block {
        uint64_t words[8];
    };
    struct Part {
        std::vector<Block> vBlocks;
        size_t nRoom = 0;
        size_t nAdded = 0;
    };
    // Sixteen bits a hash and six probes: about one false "maybe" in a few hundred.
    static constexpr size_t kBitsPerHash = 16;
    static constexpr int kProbes = 6;

    void Probes(const unsigned char* hash, uint64_t& nBlockMix, uint64_t& nBitMix) const;
    // The block of a part a hash's probes fall in, and the bit in it of each probe.
    static size_t BlockIndex(const Part& part, uint64_t nBlockMix);
    static unsigned ProbeBit(uint64_t nBitMix, int nProbe);
    static bool PartMayContain(const Part& part, uint64_t nBlockMix, uint64_t nBitMix);

    const uint64_t nSecret;
    const size_t nFirstRoom;
    const size_t nMaxHashes;
    std::vector<Part> vParts;  // the last one takes the hashes added next
    size_t nAdded = 0;
    bool fAnswers = true;
};
