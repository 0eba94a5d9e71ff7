/*
 * Computes block and transaction hashes, builds the merkle tree and its branches, and renders
 * blocks and disk positions as log text. Hashes come from the block's memo while it is frozen and
 * are computed afresh otherwise. The tree is one flat vector, level after level, which
 * BuildMerkleTree writes and GetMerkleBranch walks.
 */
#include "primitives/block.h"
#include "primitives/loghash.h"

#include <algorithm>

#include "support/hash.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/timedata.h"

// ---- CBlock ----

uint256 CBlock::GetHash() const {
    if (hashMemo.fFrozen) return hashMemo.hashBlock;
    // SERIAL_HASH limits the block to its 80 header bytes.
    CHashWriter ss(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    ss << *this;
    return ss.GetHash();
}

uint256 CBlock::GetTxHash(size_t i) const {
    if (hashMemo.fFrozen) return hashMemo.vTxHashes[i];
    return vtx[i].GetHash();
}

FrozenBlockHashes::FrozenBlockHashes(const CBlock& blockIn) : block(blockIn), fOwner(!blockIn.hashMemo.fFrozen) {
    if (!fOwner) return;
    CBlock::HashMemo& memo = block.hashMemo;
    memo.Clear();
    memo.hashBlock = block.GetHash();
    memo.vTxHashes.reserve(block.vtx.size());
    for (const CTransaction& tx : block.vtx) memo.vTxHashes.push_back(tx.GetHash());
    // Set last: once this is true GetHash answers from the memo, so setting it earlier would
    // return a hash not yet computed.
    memo.fFrozen = true;
}

FrozenBlockHashes::~FrozenBlockHashes() {
    if (fOwner) block.hashMemo.Clear();
}

// With three transactions the leaves take slots 0 to 2, the next level 3 and 4, and the root 5; j,
// the start of the level being paired, is 0 and then 3.
uint256 CBlock::BuildMerkleTree() const {
    vMerkleTree.clear();
    vMerkleTree.reserve(vtx.size() * 2 + 16);
    for (size_t i = 0; i < vtx.size(); i++) vMerkleTree.push_back(GetTxHash(i));
    int j = 0;
    for (int nSize = (int)vtx.size(); nSize > 1; nSize = (nSize + 1) / 2) {
        for (int i = 0; i < nSize; i += 2) {
            // An odd level pairs its last hash with itself.
            int i2 = std::min(i + 1, nSize - 1);
            const uint256& a = vMerkleTree[j + i];
            const uint256& b = vMerkleTree[j + i2];
            uint256 h = Hash256(a.begin(), a.end(), b.begin(), b.end());
            // The hash is finished before this call because push_back may reallocate and leave a
            // and b dangling.
            vMerkleTree.push_back(h);
        }
        j += nSize;
    }
    return vMerkleTree.empty() ? uint256(0) : vMerkleTree.back();
}

// Only an empty cache is rebuilt, so after a change to vtx BuildMerkleTree must run first. For
// index 2 of three, sibling 3 is clamped to 2, the leaf itself; the index becomes 1 and slot 3
// completes the branch.
std::vector<uint256> CBlock::GetMerkleBranch(int nIndex) const {
    if (vMerkleTree.empty()) BuildMerkleTree();
    std::vector<uint256> vMerkleBranch;
    int j = 0;
    for (int nSize = (int)vtx.size(); nSize > 1; nSize = (nSize + 1) / 2) {
        int i = std::min(nIndex ^ 1, nSize - 1);
        vMerkleBranch.push_back(vMerkleTree[j + i]);
        nIndex >>= 1;
        j += nSize;
    }
    return vMerkleBranch;
}

uint256 CBlock::CheckMerkleBranch(uint256 hash, const std::vector<uint256>& vMerkleBranch,
                                  int nIndex) {
    if (nIndex == -1) return 0;
    for (const uint256& otherside : vMerkleBranch) {
        // A set low bit means the running hash is the right child, so the sibling goes first:
        // index 2 hashes as left child, then as index 1 on the right. An empty branch returns the
        // id itself, the root of a one-transaction block.
        if (nIndex & 1)
            hash = Hash256(otherside.begin(), otherside.end(), hash.begin(), hash.end());
        else
            hash = Hash256(hash.begin(), hash.end(), otherside.begin(), otherside.end());
        nIndex >>= 1;
    }
    return hash;
}

std::string CBlock::ToString() const {
    std::string str = strprintf(
        "CBlock(hash=%s, ver=%d, hashPrevBlock=%s, hashMerkleRoot=%s, nTime=%u, nBits=%08x, "
        "nNonce=%u, vtx=%zu, vchBlockSig=%s)\n",
        GetHash().ToString().c_str(), nVersion, hashPrevBlock.ToString().c_str(),
        hashMerkleRoot.ToString().c_str(), nTime, nBits, nNonce, vtx.size(),
        HexStr(vchBlockSig.begin(), vchBlockSig.end()).c_str());
    for (const CTransaction& tx : vtx) str += "  " + tx.ToString();
    str += "  vMerkleTree: ";
    // Lists the tree as cached, so nothing appears here until it has been built.
    for (const uint256& h : vMerkleTree) str += ShortTxHash(h) + " ";
    str += "\n";
    return str;
}

void CBlock::print() const { OutputDebugStringF("%s", ToString().c_str()); }

// ---- CDiskTxPos ----

std::string CDiskTxPos::ToString() const {
    if (IsNull()) return "null";
    return strprintf("(nFile=%u, nBlockPos=%u, nTxPos=%u)", nFile, nBlockPos, nTxPos);
}

void CDiskTxPos::print() const { OutputDebugStringF("%s", ToString().c_str()); }
