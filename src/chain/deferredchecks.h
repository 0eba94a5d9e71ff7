// The look-aheads' shared step: run the scripts of a block's inputs whose spent outputs are
// remembered, with the calling thread's signature deferral collecting the signature checks
// instead of making them. Nothing here locks or throws: a script that fails is left for the
// block's own connection to judge. The caller owns the collector and must have installed it
// with SetThreadSignatureDeferral on the calling thread.
#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "chain/outputmemory.h"
#include "crypto/interpreter.h"
#include "primitives/block.h"

// Records the checks CheckSig leaves to it instead of making them.
class CollectChecks : public SignatureDeferral {
public:
    void Defer(DeferredSignatureCheck&& check) override { vChecks.push_back(std::move(check)); }
    std::vector<DeferredSignatureCheck> vChecks;
};

// Hands each deferred check of the block to sink, then remembers every transaction's
// outputs for the inputs that follow it.
template <typename Sink>
void CollectBlockSignatureChecks(const CBlock& block, RecentOutputScripts& outputs, CollectChecks& collector,
                                 Sink&& sink) {
    for (const CTransaction& tx : block.vtx) {
        if (!tx.IsCoinbaseTx()) {
            for (unsigned int i = 0; i < tx.vin.size(); i++) {
                const CScript* pscriptSpent = outputs.Find(tx.vin[i].prevout);
                if (!pscriptSpent) continue;
                collector.vChecks.clear();
                try {
                    VerifyScript(tx.vin[i].scriptSig, *pscriptSpent, tx, i, 0);
                } catch (const std::exception&) {
                }
                for (DeferredSignatureCheck& check : collector.vChecks) sink(std::move(check));
            }
        }
        outputs.Remember(tx);
    }
}
