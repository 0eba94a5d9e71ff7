// Blocks and the records that locate blocks and transactions: CBlock (80-byte header,
// transactions, block signature, merkle tree), CBlockIndex (a node of the in-memory block
// tree), CDiskBlockIndex (its stored record), CDiskTxPos, CTxIndex and CBlockLocator.
// Every record layout here is stored or sent as is; changing one breaks existing data.
// CBlockIndex entries belong to mapBlockIndex and are read and changed under cs_main.
// Hashes are recomputed on every call, except inside a FrozenBlockHashes scope, which
// computes a block's hashes once; nothing here locks or throws except the streams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "primitives/transaction.h"
#include "support/serialize.h"
#include "support/uint256.h"

class CBlockIndex;

// A block: header (nVersion .. nNonce, 80 bytes), transactions and block signature.
// SERIAL_HASH or SERIAL_HEADER_ONLY in the type limits the form to the header.
class CBlock {
public:
    static const int CURRENT_VERSION = 1;
    static const unsigned int HEADER_SIZE = 80;

    int nVersion;
    uint256 hashPrevBlock;
    uint256 hashMerkleRoot;
    uint32_t nTime;
    uint32_t nBits;
    uint32_t nNonce;

    std::vector<CTransaction> vtx;
    std::vector<unsigned char> vchBlockSig;

    // Cache of the whole merkle tree, leaves first; filled by BuildMerkleTree.
    mutable std::vector<uint256> vMerkleTree;
    // Offence points added by the (const) block checks; charged to the sending peer.
    mutable int nMisbehaviour;

    // The block's hashes while a FrozenBlockHashes scope vouches that the block does not
    // change. A copy, an assignment, SetNull and every read into the block drop it, so a
    // changed block never answers with the hashes of what it was.
    struct HashMemo {
        bool fFrozen = false;
        bool fChecked = false;  // CheckBlock passed with proof of work and merkle root
        uint256 hashBlock;
        std::vector<uint256> vTxHashes;

        HashMemo() {}
        HashMemo(const HashMemo&) {}
        HashMemo& operator=(const HashMemo&) {
            Clear();
            return *this;
        }
        void Clear() {
            fFrozen = false;
            fChecked = false;
            vTxHashes.clear();
        }
    };
    mutable HashMemo hashMemo;

    CBlock() { SetNull(); }

    IMPLEMENT_SERIALIZE
    (
        if (fRead) hashMemo.Clear();
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(hashPrevBlock);
        READWRITE(hashMerkleRoot);
        READWRITE(nTime);
        READWRITE(nBits);
        READWRITE(nNonce);
        if (!(nType & (SERIAL_HASH | SERIAL_HEADER_ONLY))) {
            READWRITE(vtx);
            READWRITE(vchBlockSig);
        } else if (fRead) {
            // A header read must not leave the transactions of an earlier content behind.
            const_cast<CBlock*>(this)->vtx.clear();
            const_cast<CBlock*>(this)->vchBlockSig.clear();
        }
    )

    void SetNull() {
        nVersion = CURRENT_VERSION;
        hashPrevBlock = 0;
        hashMerkleRoot = 0;
        nTime = 0;
        nBits = 0;
        nNonce = 0;
        vtx.clear();
        vchBlockSig.clear();
        vMerkleTree.clear();
        nMisbehaviour = 0;
        hashMemo.Clear();
    }
    bool IsNull() const { return nBits == 0; }

    // Hash256 of the 80 header bytes; also the proof-of-work hash. Cached only while frozen.
    uint256 GetHash() const;
    // The id of vtx[i]; cached only while frozen.
    uint256 GetTxHash(size_t i) const;

    int64_t BlockTime() const { return (int64_t)nTime; }

    // More than one transaction and the second is a coinstake.
    bool IsStakeBlock() const { return vtx.size() > 1 && vtx[1].IsCoinstakeTx(); }
    bool IsWorkBlock() const { return !IsStakeBlock(); }

    // Fills vMerkleTree and returns the root (0 for a block without transactions).
    uint256 BuildMerkleTree() const;
    // Sibling hashes from vtx[nIndex] up to the root; builds the tree when not cached.
    std::vector<uint256> GetMerkleBranch(int nIndex) const;
    // The root implied by a transaction id, its branch and its position; 0 for index -1.
    static uint256 CheckMerkleBranch(uint256 hash, const std::vector<uint256>& vMerkleBranch,
                                     int nIndex);

    // Template time, defined in chain/targets.cpp
    void UpdateTime(const CBlockIndex* pindexPrev);

    // Stake entropy bit (lowest bit of the block hash), defined in chain/stakemodifier.cpp
    unsigned int GetStakeEntropyBit() const;

    // Coin age of all transactions (floor 1), defined in chain/reward.cpp
    bool GetCoinAge(uint64_t& nCoinAge) const;

    // Context-free checks, defined in chain/blockcheck.cpp
    bool CheckBlock(bool fCheckPOW = true, bool fCheckMerkleRoot = true, bool fCheckSig = true) const;
    bool CheckBlockSignature() const;

    // Connecting to and disconnecting from the best chain, defined in chain/connect.cpp
    bool ConnectBlock(class CTxDB& txdb, CBlockIndex* pindex, bool fJustCheck = false,
                      class PendingWalletNotifications* pNotify = nullptr);
    bool DisconnectBlock(class CTxDB& txdb, CBlockIndex* pindex,
                         class PendingWalletNotifications* pNotify = nullptr);

    // Block index growth and the best chain, defined in chain/blockindex.cpp and chain/bestchain.cpp
    bool AddToBlockIndex(unsigned int nFile, unsigned int nBlockPos, const uint256& hashProof);
    bool SetBestChain(class CTxDB& txdb, CBlockIndex* pindexNew);
    bool SetBestChainInner(class CTxDB& txdb, CBlockIndex* pindexNew);
    // SetBestChain's switch; SetBestChain keeps the tip in memory with the database when it throws.
    bool SetBestChainCommitted(class CTxDB& txdb, CBlockIndex* pindexNew);

    // Contextual checks, storing and indexing of a new block, defined in chain/accept.cpp
    bool AcceptBlock();

    // Adds a coinstake found through the wallet to a proof-of-stake template and signs
    // the block with the staking key, defined in chain/stakeminer.cpp
    bool SignBlock(class CWallet& wallet, int64_t nFees);

    // Stake identity (kernel outpoint, coinstake time), defined in chain/kernel.cpp
    std::pair<COutPoint, unsigned int> GetProofOfStake() const;

    // Block files, defined in chain/blockfile.cpp
    bool WriteToDisk(unsigned int& nFileRet, unsigned int& nBlockPosRet);
    bool ReadFromDisk(unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions = true);
    bool ReadFromDisk(const CBlockIndex* pindex, bool fReadTransactions = true);

    bool AddMisbehaviour(int nScore, bool fResult) const {
        nMisbehaviour += nScore;
        return fResult;
    }

    // The debug dump that print writes to the log.
    std::string ToString() const;
    void print() const;
};

// Computes the hashes of a block once and keeps them in it for the scope's lifetime, for
// the many places that check, connect and index one block. The caller vouches that the
// block's header and transactions do not change meanwhile. Nests: only the outermost scope
// computes and, at its end, forgets.
class FrozenBlockHashes {
public:
    explicit FrozenBlockHashes(const CBlock& blockIn);
    ~FrozenBlockHashes();
    FrozenBlockHashes(const FrozenBlockHashes&) = delete;
    FrozenBlockHashes& operator=(const FrozenBlockHashes&) = delete;

private:
    const CBlock& block;
    bool fOwner;
};

// One block of the tree of known blocks. Owned by mapBlockIndex for the life of the
// process; phashBlock points at the entry's key there.
class CBlockIndex {
public:
    enum {
        INDEX_FLAG_STAKE = (1 << 0),     // proof-of-stake block
        INDEX_FLAG_ENTROPY = (1 << 1),   // the block's stake entropy bit
        INDEX_FLAG_MODIFIER = (1 << 2),  // a new stake modifier was generated here
    };

    const uint256* phashBlock;
    CBlockIndex* pprev;
    CBlockIndex* pnext;
    uint32_t nFile;
    uint32_t nBlockPos;
    uint256 nChainTrust;  // recomputed at load, never stored
    int nHeight;

    int64_t nMint;
    int64_t nMoneySupply;

    uint32_t nFlags;
    uint64_t nStakeModifier;
    uint32_t nStakeModifierChecksum;  // recomputed at load, never stored

    COutPoint prevoutStake;  // null for a proof-of-work block
    uint32_t nStakeTime;     // 0 for a proof-of-work block
    uint256 hashProof;

    // Header copy; the previous hash is pprev's hash.
    int nVersion;
    uint256 hashMerkleRoot;
    uint32_t nTime;
    uint32_t nBits;
    uint32_t nNonce;

    CBlockIndex();
    CBlockIndex(uint32_t nFileIn, uint32_t nBlockPosIn, const CBlock& block);

    // The hash phashBlock points at; 0 for an entry not yet keyed in mapBlockIndex.
    uint256 GetBlockHash() const { return phashBlock ? *phashBlock : uint256(0); }

    int64_t BlockTime() const { return (int64_t)nTime; }

    static const int nMedianTimeSpan = 11;
    // Median of the block times of this entry and up to ten predecessors.
    int64_t MedianTimePast() const;

    // On the best chain: has a successor there, or is the tip itself (reads pindexBest).
    bool IsOnMainChain() const;

    bool IsStakeBlock() const { return (nFlags & INDEX_FLAG_STAKE) != 0; }
    bool IsWorkBlock() const { return !IsStakeBlock(); }
    void SetStakeBlock() { nFlags |= INDEX_FLAG_STAKE; }

    unsigned int GetStakeEntropyBit() const { return (nFlags & INDEX_FLAG_ENTROPY) >> 1; }
    // False and no change for a bit above 1; sets but never clears the flag.
    bool SetStakeEntropyBit(unsigned int nEntropyBit) {
        if (nEntropyBit > 1) return false;
        nFlags |= (nEntropyBit ? INDEX_FLAG_ENTROPY : 0);
        return true;
    }

    bool HasGeneratedModifier() const { return (nFlags & INDEX_FLAG_MODIFIER) != 0; }
    void StoreStakeModifier(uint64_t nModifier, bool fGeneratedStakeModifier) {
        nStakeModifier = nModifier;
        if (fGeneratedStakeModifier) nFlags |= INDEX_FLAG_MODIFIER;
    }

    // Trust, defined in chain/targets.cpp
    uint256 GetBlockTrust() const;

    // Version counting over predecessors, defined in chain/accept.cpp
    static bool IsSuperMajority(int minVersion, const CBlockIndex* pstart, unsigned int nRequired,
                                unsigned int nToCheck);

    std::string ToString() const;
    void print() const;
};

// A block index entry as stored under the index database's "blockindex" key, with the
// hashes of its neighbours and its own (cached) block hash.
class CDiskBlockIndex : public CBlockIndex {
public:
    uint256 hashPrev;
    uint256 hashNext;

private:
    // Filled by GetBlockHash; stored with the record so that a load can skip rehashing.
    mutable uint256 blockHash;

public:
    CDiskBlockIndex() {}
    explicit CDiskBlockIndex(const CBlockIndex* pindex);

    IMPLEMENT_SERIALIZE
    (
        if (!(nType & SERIAL_HASH)) READWRITE(nVersion);

        READWRITE(hashNext);
        READWRITE(nFile);
        READWRITE(nBlockPos);
        READWRITE(nHeight);
        READWRITE(nMint);
        READWRITE(nMoneySupply);
        READWRITE(nFlags);
        READWRITE(nStakeModifier);
        if (IsStakeBlock()) {
            READWRITE(prevoutStake);
            READWRITE(nStakeTime);
        } else if (fRead) {
            const_cast<CDiskBlockIndex*>(this)->prevoutStake.SetNull();
            const_cast<CDiskBlockIndex*>(this)->nStakeTime = 0;
        }
        READWRITE(hashProof);

        READWRITE(this->nVersion);
        READWRITE(hashPrev);
        READWRITE(hashMerkleRoot);
        READWRITE(nTime);
        READWRITE(nBits);
        READWRITE(nNonce);
        READWRITE(blockHash);
    )

    // The block hash of the stored header. With fUseFastIndex, a record more than a day
    // older than the adjusted time that carries a cached hash is trusted without hashing.
    uint256 GetBlockHash() const;
    // The cached hash as stored, without the fast-index rule.
    const uint256& CachedBlockHash() const { return blockHash; }

    std::string ToString() const;
    void print() const;
};

// A transaction's place in the block files. Null: nFile 0xFFFFFFFF.
class CDiskTxPos {
public:
    uint32_t nFile;
    uint32_t nBlockPos;
    uint32_t nTxPos;

    CDiskTxPos() { SetNull(); }
    CDiskTxPos(uint32_t nFileIn, uint32_t nBlockPosIn, uint32_t nTxPosIn)
        : nFile(nFileIn), nBlockPos(nBlockPosIn), nTxPos(nTxPosIn) {}

    IMPLEMENT_SERIALIZE
    (
        READWRITE(nFile);
        READWRITE(nBlockPos);
        READWRITE(nTxPos);
    )

    void SetNull() {
        nFile = (uint32_t)-1;
        nBlockPos = 0;
        nTxPos = 0;
    }
    bool IsNull() const { return nFile == (uint32_t)-1; }

    friend bool operator==(const CDiskTxPos& a, const CDiskTxPos& b) {
        return a.nFile == b.nFile && a.nBlockPos == b.nBlockPos && a.nTxPos == b.nTxPos;
    }
    friend bool operator!=(const CDiskTxPos& a, const CDiskTxPos& b) { return !(a == b); }

    std::string ToString() const;
    void print() const;
};

// The index record of a transaction of the main chain: its position and, per output,
// null while unspent or the position of the spending transaction.
class CTxIndex {
public:
    CDiskTxPos pos;
    std::vector<CDiskTxPos> vSpent;

    CTxIndex() { SetNull(); }
    CTxIndex(const CDiskTxPos& posIn, unsigned int nOutputs) : pos(posIn) {
        vSpent.resize(nOutputs);
    }

    IMPLEMENT_SERIALIZE
    (
        if (!(nType & SERIAL_HASH)) READWRITE(nVersion);
        READWRITE(pos);
        READWRITE(vSpent);
    )

    void SetNull() {
        pos.SetNull();
        vSpent.clear();
    }
    bool IsNull() const { return pos.IsNull(); }

    // Depth of the record's block in the best chain (0 off it), defined in chain/merkletx.cpp
    int GetDepthInMainChain() const;

    friend bool operator==(const CTxIndex& a, const CTxIndex& b) {
        return a.pos == b.pos && a.vSpent == b.vSpent;
    }
    friend bool operator!=(const CTxIndex& a, const CTxIndex& b) { return !(a == b); }
};

// Block hashes, newest first and ever sparser, ending with the genesis hash: tells a
// peer where a chain stands so that it can find the last block both sides share.
class CBlockLocator {
public:
    std::vector<uint256> vHave;

    CBlockLocator() {}
    explicit CBlockLocator(const CBlockIndex* pindex) { Set(pindex); }
    explicit CBlockLocator(const std::vector<uint256>& vHaveIn) : vHave(vHaveIn) {}

    IMPLEMENT_SERIALIZE
    (
        if (!(nType & SERIAL_HASH)) READWRITE(nVersion);
        READWRITE(vHave);
    )

    void SetNull() { vHave.clear(); }
    bool IsNull() const { return vHave.empty(); }

    // Twelve consecutive hashes from pindex back, then 2, 4, 8, ... blocks apart, then
    // the genesis hash of the selected network (twice when the walk ended on genesis).
    void Set(const CBlockIndex* pindex);
};
