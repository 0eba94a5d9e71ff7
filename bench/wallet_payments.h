// Big wallets for the benchmarks: blocks of one-input payments mined onto a test chain and
// put into a wallet's map. Single-threaded set-up code; takes cs_main and the wallet's lock
// itself.
#pragma once

#include <cstdint>
#include <vector>

#include "common/chain_fixture.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "wallet/wallet.h"

// Mines one block holding vtx onto installed at nTime (0: the chain fixture's own spacing)
// and puts every one of them straight into wallet's map, confirmed, as a load puts them;
// the block's index entry.
inline CBlockIndex* MineIntoWallet(InstalledChain& installed, CWallet& wallet, const std::vector<CTransaction>& vtx,
                                   uint32_t nTime) {
    CBlockIndex* pindex = installed.MineAndAppend(vtx, nTime);
    CBlock block;
    block.ReadFromDisk(pindex);
    LOCK2(cs_main, wallet.cs_wallet);
    for (const CTransaction& tx : vtx) {
        CWalletTx wtx(&wallet, tx);
        wtx.SetMerkleBranch(&block);
        wtx.nReceivedTime = wtx.nSmartTime = pindex->nTime;
        wtx.nOrderPosition = wallet.IncOrderPosNext();
        wallet.mapWallet[tx.GetHash()] = wtx;
    }
    return pindex;
}

// Mines nPayments / nPerBlock blocks onto installed, each holding nPerBlock payments of one
// input (payment n pays nValueOf(n) to scripts[n % scripts.size()]), nSpacing seconds apart
// (0: the chain fixture's own spacing), and puts every payment straight into wallet's map,
// confirmed, as a load puts them: adding them one by one would order each against all
// before it, which for this many would cost more than what the benchmarks measure.
template <typename ValueOf>
void MinePaymentsIntoWallet(InstalledChain& installed, CWallet& wallet, const std::vector<CScript>& scripts,
                            int nPayments, int nPerBlock, uint32_t nSpacing, ValueOf nValueOf) {
    for (int b = 0; b < nPayments / nPerBlock; b++) {
        std::vector<CTransaction> vtx;
        for (int i = 0; i < nPerBlock; i++) {
            const int n = b * nPerBlock + i;
            CTransaction tx;
            tx.nTime = installed.Tip()->nTime;
            tx.vin.push_back(CTxIn(uint256((uint64_t)(n + 1)), 0));
            tx.vout.push_back(CTxOut(nValueOf(n), scripts[n % scripts.size()]));
            vtx.push_back(tx);
        }
        MineIntoWallet(installed, wallet, vtx, nSpacing ? installed.Tip()->nTime + nSpacing : 0);
    }
}
