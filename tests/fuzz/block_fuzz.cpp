// Blocks from a peer or a block file: the full form, the header-only form and the hash
// form share the 80-byte header; the checks and the merkle tree take whatever decodes.
#include "chain/blockcheck.h"
#include "fuzz.h"
#include "primitives/block.h"
#include "support/hash.h"

FUZZ_TARGET_INIT(block, FuzzUseTestNetwork) {
    const std::vector<unsigned char> vchInput(data, data + size);

    CBlock header;
    const bool fHeader = ReadAndCheckRoundTrip(vchInput, header, SERIAL_NETWORK | SERIAL_HEADER_ONLY);
    FUZZ_ASSERT(fHeader == (size >= CBlock::HEADER_SIZE));

    CBlock block;
    if (!ReadAndCheckRoundTrip(vchInput, block, SERIAL_NETWORK, PROTOCOL_VERSION)) return;
    FUZZ_ASSERT(fHeader);
    CBlock blockDisk;
    FUZZ_ASSERT(ReadAndCheckRoundTrip(vchInput, blockDisk, SERIAL_DISK, CLIENT_VERSION));
    FUZZ_ASSERT(blockDisk.GetHash() == block.GetHash() && blockDisk.vtx == block.vtx &&
                blockDisk.vchBlockSig == block.vchBlockSig);

    // The block hash covers the header alone.
    FUZZ_ASSERT(block.GetHash() == header.GetHash());
    FUZZ_ASSERT(block.GetHash() == Hash256(vchInput.begin(), vchInput.begin() + CBlock::HEADER_SIZE));

    block.CheckBlock(true, true, true);
    block.nMisbehaviour = 0;
    // Past the proof of work, so that mutated blocks reach the later rules too.
    block.CheckBlock(false, true, true);
    block.CheckBlockSignature();
    const uint256 hashMerkleRoot = block.BuildMerkleTree();
    FUZZ_ASSERT(block.vtx.empty() ? hashMerkleRoot == 0 : block.vMerkleTree.size() >= block.vtx.size());
    for (size_t i = 0; i < block.vtx.size() && i < 4; i++) {
        const std::vector<uint256> vBranch = block.GetMerkleBranch((int)i);
        FUZZ_ASSERT(CBlock::CheckMerkleBranch(block.vtx[i].GetHash(), vBranch, (int)i) == hashMerkleRoot);
    }
    block.IsStakeBlock();
    (void)block.ToString();
}
