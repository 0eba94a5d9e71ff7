// What a look-ahead remembers of the transactions it has parsed: the output scripts of the
// most recent ones, so that the signatures of later inputs spending them can be checked
// before those inputs' blocks are connected. Bounded: the oldest transaction is forgotten
// first once nMax are held. Not thread-safe; each look-ahead owns one on its parsing thread.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

#include "primitives/transaction.h"
#include "support/keyedhash.h"
#include "support/uint256.h"

class RecentOutputScripts {
public:
    explicit RecentOutputScripts(size_t nMaxIn) : nMax(nMaxIn) {}

    // The script an input spends, or null when its transaction is not remembered.
    const CScript* Find(const COutPoint& prevout) const {
        const auto it = mapOutputs.find(prevout.hash);
        if (it == mapOutputs.end() || prevout.n >= it->second.size()) return nullptr;
        return &it->second[prevout.n];
    }

    void Remember(const CTransaction& tx) {
        std::vector<CScript> vScripts;
        vScripts.reserve(tx.vout.size());
        for (const CTxOut& txout : tx.vout) vScripts.push_back(txout.scriptPubKey);
        const uint256 hashTx = tx.GetHash();
        if (mapOutputs.emplace(hashTx, std::move(vScripts)).second) vRemembered.push_back(hashTx);
        if (vRemembered.size() > nMax) {
            mapOutputs.erase(vRemembered.front());
            vRemembered.pop_front();
        }
    }

private:
    const size_t nMax;
    std::unordered_map<uint256, std::vector<CScript>, KeyedUint256Hasher> mapOutputs;
    std::deque<uint256> vRemembered;  // arrival order, oldest first
};
