// Transactions and their parts: outpoints, inputs, outputs and the timestamped transaction.
// One serialised form serves the wire, the block files, the index database, the wallet file
// and hashing, whatever the serialisation type; nTime sits between nVersion and the inputs
// and enters the id. These are plain values without locks: owners of shared instances
// guard them. The id is recomputed on every GetHash call; hot paths keep it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crypto/script.h"
#include "support/serialize.h"
#include "support/uint256.h"

class CTransaction;

// A reference to one output of an earlier transaction. Null: hash 0, n 0xFFFFFFFF.
class COutPoint {
public:
    uint256 hash;
    uint32_t n;

    COutPoint() { SetNull(); }
    COutPoint(const uint256& hashIn, uint32_t nIn) : hash(hashIn), n(nIn) {}

    IMPLEMENT_SERIALIZE
    (
        READWRITE(hash);
        READWRITE(n);
    )

    void SetNull() {
        hash = 0;
        n = (uint32_t)-1;
    }
    bool IsNull() const { return hash == 0 && n == (uint32_t)-1; }

    // Hash as a 256-bit number first, then n unsigned: the order of every outpoint set.
    friend bool operator<(const COutPoint& a, const COutPoint& b) {
        return a.hash < b.hash || (a.hash == b.hash && a.n < b.n);
    }
    friend bool operator==(const COutPoint& a, const COutPoint& b) {
        return a.hash == b.hash && a.n == b.n;
    }
    friend bool operator!=(const COutPoint& a, const COutPoint& b) { return !(a == b); }

    std::string ToString() const;
    void print() const;
};

// A reference to one input of a transaction held in memory; does not own the transaction.
class CInPoint {
public:
    CTransaction* ptx;
    uint32_t n;

    CInPoint() { SetNull(); }
    CInPoint(CTransaction* ptxIn, uint32_t nIn) : ptx(ptxIn), n(nIn) {}
    void SetNull() {
        ptx = nullptr;
        n = (uint32_t)-1;
    }
    bool IsNull() const { return ptx == nullptr && n == (uint32_t)-1; }
};

// One input: the output it spends, the unlocking script and the sequence number.
class CTxIn {
public:
    COutPoint prevout;
    CScript scriptSig;
    uint32_t nSequence;

    CTxIn() { nSequence = (uint32_t)-1; }
    explicit CTxIn(COutPoint prevoutIn, CScript scriptSigIn = CScript(),
                   uint32_t nSequenceIn = (uint32_t)-1)
        : prevout(prevoutIn), scriptSig(scriptSigIn), nSequence(nSequenceIn) {}
    CTxIn(const uint256& hashPrevTx, uint32_t nOut, CScript scriptSigIn = CScript(),
          uint32_t nSequenceIn = (uint32_t)-1)
        : prevout(hashPrevTx, nOut), scriptSig(scriptSigIn), nSequence(nSequenceIn) {}

    IMPLEMENT_SERIALIZE
    (
        READWRITE(prevout);
        READWRITE(scriptSig);
        READWRITE(nSequence);
    )

    bool HasFinalSequence() const { return nSequence == (uint32_t)-1; }

    friend bool operator==(const CTxIn& a, const CTxIn& b) {
        return a.prevout == b.prevout && a.scriptSig == b.scriptSig &&
               a.nSequence == b.nSequence;
    }
    friend bool operator!=(const CTxIn& a, const CTxIn& b) { return !(a == b); }

    std::string ToString() const;
    void print() const;
};

// One output: an amount in base units and the locking script.
// Null: nValue -1 and an empty script. Empty (the first output of a coinstake): 0 and empty.
class CTxOut {
public:
    int64_t nValue;
    CScript scriptPubKey;

    CTxOut() { SetNull(); }
    CTxOut(int64_t nValueIn, CScript scriptPubKeyIn)
        : nValue(nValueIn), scriptPubKey(scriptPubKeyIn) {}

    IMPLEMENT_SERIALIZE
    (
        READWRITE(nValue);
        READWRITE(scriptPubKey);
    )

    void SetNull() {
        nValue = -1;
        scriptPubKey.clear();
    }
    bool IsNull() const { return nValue == -1; }
    bool IsEmptyOutput() const { return nValue == 0 && scriptPubKey.empty(); }

    friend bool operator==(const CTxOut& a, const CTxOut& b) {
        return a.nValue == b.nValue && a.scriptPubKey == b.scriptPubKey;
    }
    friend bool operator!=(const CTxOut& a, const CTxOut& b) { return !(a == b); }

    std::string ToString() const;
    void print() const;
};

// A timestamped transaction. A value type that owns its inputs and outputs.
class CTransaction {
public:
    static const int CURRENT_VERSION = 1;

    int nVersion;
    uint32_t nTime;
    std::vector<CTxIn> vin;
    std::vector<CTxOut> vout;
    uint32_t nLockTime;

    // Offence points added by the (const) checks; the message handler charges them to the
    // peer that sent the transaction. Never serialised, never compared.
    mutable int nMisbehaviour;

    // Starts with version 1 and the network-adjusted time; a builder that needs another
    // time sets nTime itself.
    CTransaction() { SetNull(); }

    IMPLEMENT_SERIALIZE
    (
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(nTime);
        READWRITE(vin);
        READWRITE(vout);
        READWRITE(nLockTime);
    )

    void SetNull();
    bool IsNull() const { return vin.empty() && vout.empty(); }

    // The transaction id: Hash256 of the serialised form. Not cached.
    uint256 GetHash() const;

    // Coin age of the inputs in coin-days, defined in chain/reward.cpp
    bool GetCoinAge(class CTxDB& txdb, uint64_t& nCoinAge) const;

    // Block files, defined in chain/blockfile.cpp
    bool ReadFromDisk(class CDiskTxPos pos);

    // Context-free checks, finality, relay policy, sig-op counts, fee; defined in chain/txcheck.cpp
    enum GetMinFee_mode { GMF_BLOCK = 0, GMF_RELAY = 1, GMF_SEND = 2 };
    bool CheckTransaction() const;
    bool IsFinal(int nBlockHeight = 0, int64_t nBlockTime = 0) const;
    bool IsStandard() const;
    bool AreInputsStandard(const class FetchedInputs& mapInputs) const;
    unsigned int GetLegacySigOpCount() const;
    unsigned int GetP2SHSigOpCount(const class FetchedInputs& mapInputs) const;
    int64_t GetMinFee(unsigned int nBlockSize = 1, GetMinFee_mode mode = GMF_BLOCK,
                      unsigned int nBytes = 0) const;

    // Spent outputs: loading, fetching, connecting, values; defined in chain/txinputs.cpp
    bool ReadFromDisk(class CTxDB& txdb, COutPoint prevout, class CTxIndex& txindexRet);
    bool ReadFromDisk(class CTxDB& txdb, COutPoint prevout);
    bool ReadFromDisk(COutPoint prevout);
    bool FetchInputs(class CTxDB& txdb, const class PendingIndexMap& mapTestPool, bool fBlock,
                     bool fMiner, class FetchedInputs& inputsRet, bool& fInvalid) const;
    const CTxOut& GetOutputFor(const CTxIn& input, const class FetchedInputs& inputs) const;
    int64_t GetValueIn(const class FetchedInputs& inputs) const;
    int64_t GetValueOut() const;
    int64_t GetBurnedValue() const;
    bool ConnectInputs(class CTxDB& txdb, const class FetchedInputs& inputs,
                       class PendingIndexMap& mapTestPool, const class CDiskTxPos& posThisTx,
                       const class CBlockIndex* pindexBlock, bool fBlock, bool fMiner) const;
    bool DisconnectInputs(class CTxDB& txdb) const;

    // Memory-pool admission of this transaction, defined in chain/mempool.cpp
    bool AcceptToMemoryPool(class CTxDB& txdb, bool fCheckInputs = true,
                            bool* pfMissingInputs = nullptr);

    // Exactly one input with a null outpoint, and at least one output.
    bool IsCoinbaseTx() const { return vin.size() == 1 && vin[0].prevout.IsNull() && !vout.empty(); }
    // A real first input, at least two outputs, and an empty first output.
    bool IsCoinstakeTx() const {
        return !vin.empty() && !vin[0].prevout.IsNull() && vout.size() >= 2 &&
               vout[0].IsEmptyOutput();
    }

    // Adds nScore to the misbehaviour score and passes fResult through, so a check can
    // write `return AddMisbehaviour(10, error(...));`.
    bool AddMisbehaviour(int nScore, bool fResult) const {
        nMisbehaviour += nScore;
        return fResult;
    }

    friend bool operator==(const CTransaction& a, const CTransaction& b) {
        return a.nVersion == b.nVersion && a.nTime == b.nTime && a.vin == b.vin &&
               a.vout == b.vout && a.nLockTime == b.nLockTime;
    }
    friend bool operator!=(const CTransaction& a, const CTransaction& b) { return !(a == b); }

    std::string ToString() const;
    void print() const;
};
