// A wallet file of 10,000 plain keys: loading it, beside a bare cursor walk over the same
// file (the floor any load pays) and beside the same walk with the OpenSSL checks the loader
// used to run on every key (SetPubKey, SetPrivKey, comparison, IsValid).

#include <benchmark/benchmark.h>

#include <string>

#include "crypto/key.h"
#include "scratch_wallet_dir.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

const int kKeys = 10000;

// A data directory with a wallet file holding kKeys plain keys with their metadata.
class ScratchKeyWallet {
public:
    ScratchKeyWallet() : dir("mosvantrel-walletkeysbench") {
        CWallet wallet("wallet.dat");
        bool fFirstRun;
        wallet.LoadWallet(fFirstRun);
        CWalletDB db("wallet.dat");
        db.TxnBegin();
        for (int i = 0; i < kKeys; i++) {
            CKey key;
            key.MakeNewKey(i % 2 == 0);
            db.WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata(1700000000 + i));
        }
        db.TxnCommit();
    }

private:
    ScratchWalletDir dir;
};

// Walks every record; onKey sees the key records.
template <typename OnKey>
int WalkWalletFile(OnKey onKey) {
    CWalletDB db("wallet.dat", "r");
    Dbc* pcursor = db.GetCursor();
    if (!pcursor) return -1;
    int nRecords = 0;
    while (true) {
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        CDataStream ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        if (db.ReadAtCursor(pcursor, ssKey, ssValue) != 0) break;
        nRecords++;
        std::string strType;
        ssKey >> strType;
        if (strType == "key") {
            std::vector<unsigned char> vchPubKey;
            ssKey >> vchPubKey;
            CPrivKey pkey;
            ssValue >> pkey;
            onKey(vchPubKey, pkey);
        }
    }
    pcursor->close();
    return nRecords;
}

void BM_WalletLoad10kKeys(benchmark::State& state) {
    ScratchKeyWallet scratch;
    for (auto _ : state) {
        CWallet wallet("wallet.dat");
        bool fFirstRun;
        if (wallet.LoadWallet(fFirstRun) != LOAD_OK) state.SkipWithError("load failed");
        std::set<CKeyID> setKeys;
        wallet.GetKeys(setKeys);
        if (setKeys.size() != (size_t)kKeys) state.SkipWithError("keys missing");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_WalletLoad10kKeys)->Unit(benchmark::kMillisecond);

void BM_WalletFileCursorWalk10kKeys(benchmark::State& state) {
    ScratchKeyWallet scratch;
    for (auto _ : state) {
        int nKeys = 0;
        const int nRecords = WalkWalletFile([&](const std::vector<unsigned char>&, const CPrivKey&) { nKeys++; });
        if (nRecords < kKeys || nKeys != kKeys) state.SkipWithError("walk failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_WalletFileCursorWalk10kKeys)->Unit(benchmark::kMillisecond);

void BM_WalletFileWalkWithOpenSSLChecks10kKeys_Reference(benchmark::State& state) {
    ScratchKeyWallet scratch;
    for (auto _ : state) {
        int nValid = 0;
        WalkWalletFile([&](const std::vector<unsigned char>& vchPubKey, const CPrivKey& pkey) {
            CKey key;
            key.SetPubKey(CPubKey(vchPubKey));
            if (key.SetPrivKey(pkey) && key.GetPubKey() == CPubKey(vchPubKey) && key.IsValid()) nValid++;
        });
        if (nValid != kKeys) state.SkipWithError("keys refused");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_WalletFileWalkWithOpenSSLChecks10kKeys_Reference)->Unit(benchmark::kMillisecond);

}  // namespace
