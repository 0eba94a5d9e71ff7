// Parents-first ordering of unconfirmed transactions. See txorder.h for the contract.
#include "wallet/txorder.h"

#include <map>
#include <utility>

#include "support/uint256.h"

std::vector<size_t> ParentsFirstOrder(const std::vector<const CTransaction*>& vtx) {
    std::map<uint256, size_t> mapPosition;
    for (size_t i = 0; i < vtx.size(); i++) mapPosition.emplace(vtx[i]->GetHash(), i);

    enum class Mark : unsigned char { Unseen, Open, Placed };
    std::vector<Mark> vMark(vtx.size(), Mark::Unseen);
    std::vector<size_t> vOrder;
    vOrder.reserve(vtx.size());
    // (position, next input to look at): the depth-first walk, kept on the heap because a
    // wallet's own payments can form a chain thousands long.
    std::vector<std::pair<size_t, size_t>> vStack;
    for (size_t nStart = 0; nStart < vtx.size(); nStart++) {
        if (vMark[nStart] != Mark::Unseen) continue;
        vMark[nStart] = Mark::Open;
        vStack.emplace_back(nStart, 0);
        while (!vStack.empty()) {
            const size_t nTx = vStack.back().first;
            const size_t nInput = vStack.back().second;
            if (nInput < vtx[nTx]->vin.size()) {
                vStack.back().second++;
                const auto it = mapPosition.find(vtx[nTx]->vin[nInput].prevout.hash);
                // An Open parent would be a cycle, which ids rule out; skip it rather than loop.
                if (it != mapPosition.end() && vMark[it->second] == Mark::Unseen) {
                    vMark[it->second] = Mark::Open;
                    vStack.emplace_back(it->second, 0);
                }
                continue;
            }
            vMark[nTx] = Mark::Placed;
            vOrder.push_back(nTx);
            vStack.pop_back();
        }
    }
    return vOrder;
}
