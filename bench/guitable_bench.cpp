// The program's start with a wallet of 10,000 and 100,000 transactions, from cold (the
// wallet model, the history and overview filters, the balances and the stake weight over a
// freshly loaded wallet). Then the wallet history as the GUI holds it: the refresh
// (the transaction table filled from the wallet, with the history's and the overview's
// filters over it) and the update after a new block (every status recomputed, both
// filters re-run). Each runs beside its reference: the same work with a filter that reads
// labels the literal way, decoding each row's address and taking the wallet's lock. The
// payments go to 200 addresses, as a wallet's history reuses its addresses.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "crypto/standard.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/transactionfilterproxy.h"
#include "installed_fixture.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet_payments.h"

namespace {

const int kPerBlock = 1000;
const int kKeys = 200;
const int64_t kCoin = 100000000;

// Models have timers: they need an application object on this thread.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "mosvantrel_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// A test-network chain with nTransactions payments to the wallet, kPerBlock a block, to
// kKeys keys of which every other one has a label, and a wallet (without a file) holding
// them.
class HistoryWallet {
public:
    explicit HistoryWallet(int nTransactions) : dir("mosvantrel-guitable-bench")
    {
        installed.reset(new InstalledChain(MinedChain::Get()));
        {
            LOCK(wallet.cs_wallet);
            for (int k = 0; k < kKeys; k++) {
                CKey key;
                key.MakeNewKey(true);
                wallet.AddKey(key);
                scripts.push_back(GetScriptForDestination(key.GetPubKey().GetID()));
                if (k % 2 == 0) wallet.SetAddressBookName(key.GetPubKey().GetID(), "payer " + std::to_string(k));
            }
        }
        MinePaymentsIntoWallet(*installed, wallet, scripts, nTransactions, kPerBlock, 600,
                               [](int n) { return kCoin + n; });
        SetMockTime(installed->Tip()->BlockTime() + 600);
    }
    ~HistoryWallet()
    {
        SetMockTime(0);
        installed.reset();
    }

    // A new block on the tip, as the node would connect it.
    void NewBlock() { installed->MineAndAppend({}, installed->Tip()->nTime + 600); }

    // A new block of nPayments payments to the wallet, newer than every row, put into the
    // wallet's map as the node puts a downloaded block's: the notifications the wallet then
    // sends, oldest first.
    std::vector<std::pair<uint256, int>> PayIntoWallet(int nPayments)
    {
        std::vector<CTransaction> vtx;
        for (int i = 0; i < nPayments; i++) {
            CTransaction tx;
            tx.nTime = installed->Tip()->nTime;
            tx.vin.push_back(CTxIn(uint256((uint64_t)(++nPaymentsMade) << 32), 0));
            tx.vout.push_back(CTxOut(kCoin + i, scripts[i % scripts.size()]));
            vtx.push_back(tx);
        }
        const CBlockIndex* pindex = MineIntoWallet(*installed, wallet, vtx, installed->Tip()->nTime + 600);
        SetMockTime(pindex->nTime + 600);
        std::vector<std::pair<uint256, int>> changes;
        for (const CTransaction& tx : vtx) changes.emplace_back(tx.GetHash(), CT_NEW);
        return changes;
    }

    CWallet wallet;
    std::vector<CScript> scripts;
    uint64_t nPaymentsMade = 0;

private:
    TestNetScope testnet;
    PrivateDataDir dir;
    std::unique_ptr<InstalledChain> installed;
};

// Built once per size (the benchmarks are grouped by size).
HistoryWallet& Wallet(int nTransactions) { return bench_util::InstalledFixture<HistoryWallet>(nTransactions); }

// The reference filter: the label of every row looked up through the wallet's address
// book, which decodes the base58 address and takes the wallet's lock.
class DecodingFilterProxy : public TransactionFilterProxy {
public:
    explicit DecodingFilterProxy(AddressTableModel* bookIn) : book(bookIn) {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        const QString label = book->labelForAddress(index.data(TransactionTableModel::RoleAddress).toString());
        benchmark::DoNotOptimize(label);
        return TransactionFilterProxy::filterAcceptsRow(row, parent);
    }

private:
    AddressTableModel* book;
};

// The history page's filter and the overview's, as the pages set them up.
struct Views {
    Views(TransactionTableModel* table, AddressTableModel* book, bool fDecoding)
    {
        history.reset(fDecoding ? new DecodingFilterProxy(book) : new TransactionFilterProxy());
        overview.reset(fDecoding ? new DecodingFilterProxy(book) : new TransactionFilterProxy());
        history->setSourceModel(table);
        history->setDynamicSortFilter(true);
        history->setSortRole(Qt::EditRole);
        history->sort(TransactionTableModel::Date, Qt::DescendingOrder);
        overview->setSourceModel(table);
        overview->setLimit(5);
        overview->setDynamicSortFilter(true);
        overview->setSortRole(Qt::EditRole);
        overview->setShowInactive(false);
        overview->sort(TransactionTableModel::Status, Qt::DescendingOrder);
    }
    std::unique_ptr<TransactionFilterProxy> history, overview;
};

void Refresh(benchmark::State& state, bool fDecoding)
{
    EnsureApplication();
    const int n = (int)state.range(0);
    HistoryWallet& hw = Wallet(n);
    WalletModel model(&hw.wallet, nullptr);
    // One untimed refresh first: it fills the wallet's credit and debit caches, warm in a
    // running wallet, so that neither size's figure carries that one-off cost.
    { TransactionTableModel warm(&hw.wallet, &model); }
    for (auto _ : state) {
        std::unique_ptr<TransactionTableModel> table(new TransactionTableModel(&hw.wallet, &model));
        Views views(table.get(), model.getAddressTableModel(), fDecoding);
        if (views.history->rowCount() != n || views.overview->rowCount() != 5) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BlockUpdate(benchmark::State& state, bool fDecoding)
{
    EnsureApplication();
    const int n = (int)state.range(0);
    HistoryWallet& hw = Wallet(n);
    WalletModel model(&hw.wallet, nullptr);
    TransactionTableModel* table = model.getTransactionTableModel();
    Views views(table, model.getAddressTableModel(), fDecoding);
    table->updateConfirmations();
    for (auto _ : state) {
        state.PauseTiming();
        hw.NewBlock();
        state.ResumeTiming();
        // What the 500 ms poll does when the height moved: the proxies re-run on the signal.
        table->updateConfirmations();
        benchmark::DoNotOptimize(views.overview->index(0, 0).data(TransactionTableModel::RoleStatus));
    }
    if (views.history->rowCount() != n) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * n);
}

// A copy of the history wallet as the node hands a freshly loaded one to the program: new
// objects in a new map, every cache empty and every merkle branch unchecked, the same keys
// and labels. (The node's own load of the file is the wallet load benchmark's.)
std::unique_ptr<CWallet> ColdCopy(HistoryWallet& hw)
{
    std::unique_ptr<CWallet> cold(new CWallet());
    LOCK2(cs_main, hw.wallet.cs_wallet);
    LOCK(cold->cs_wallet);
    std::set<CKeyID> setKeys;
    hw.wallet.GetKeys(setKeys);
    for (const CKeyID& id : setKeys) {
        CKey key;
        hw.wallet.GetKey(id, key);
        cold->AddKey(key);
    }
    for (const auto& entry : hw.wallet.mapAddressBook) cold->SetAddressBookName(entry.first, entry.second);
    for (const auto& item : hw.wallet.mapWallet) {
        CWalletTx wtx(cold.get(), (const CMerkleTx&)item.second);
        wtx.fMerkleVerified = false;
        wtx.nReceivedTime = item.second.nReceivedTime;
        wtx.nSmartTime = item.second.nSmartTime;
        wtx.nOrderPosition = item.second.nOrderPosition;
        wtx.vfOutputSpent = item.second.vfOutputSpent;
        cold->mapWallet[item.first] = wtx;
    }
    return cold;
}

// What the program does with a wallet at start, from cold: the wallet model (its address and
// transaction tables, the history's rows with their statuses), the history's and the
// overview's filters, the four balances the overview shows and the staking indicator's
// stake weight. Beside it, the reference: the same refresh over caches a running wallet has
// warmed (BM_HistoryRefresh).
void StartFromCold(benchmark::State& state)
{
    EnsureApplication();
    const int n = (int)state.range(0);
    HistoryWallet& hw = Wallet(n);
    double dBytesPerRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CWallet> cold = ColdCopy(hw);
        const size_t nHeapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        {
            WalletModel model(cold.get(), nullptr);
            Views views(model.getTransactionTableModel(), model.getAddressTableModel(), false);
            benchmark::DoNotOptimize(model.getBalance() + model.getStake() + model.getUnconfirmedBalance() +
                                     model.getImmatureBalance());
            uint64_t nMinWeight = 0, nMaxWeight = 0, nWeight = 0;
            {
                LOCK2(cs_main, cold->cs_wallet);
                cold->GetStakeWeight(*cold, nMinWeight, nMaxWeight, nWeight);
            }
            benchmark::DoNotOptimize(nWeight);
            if (views.history->rowCount() != n || views.overview->rowCount() != 5) state.SkipWithError("rows missing");
            state.PauseTiming();
            // What the program holds for the wallet beyond the wallet itself: the rows, the
            // filters' mappings, the wallet's own caches.
            dBytesPerRow = ((double)mallinfo2().uordblks - (double)nHeapBefore) / n;
        }
        cold.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bytes_per_row"] = dBytesPerRow;
}

// A long download's payments reaching the history, as the wallet model hands them over:
// blocks of 256 new payments, each batch handled under one hold of the locks with the
// history's and the overview's filters attached, as the window blocks while it runs. The
// cost a row should not grow with the rows already there: the two sizes are each other's
// reference.
void DownloadUpdate(benchmark::State& state)
{
    EnsureApplication();
    const int n = (int)state.range(0);
    const int nPerBatch = 256;
    HistoryWallet& hw = Wallet(n);
    WalletModel model(&hw.wallet, nullptr);
    TransactionTableModel* table = model.getTransactionTableModel();
    Views views(table, model.getAddressTableModel(), false);
    std::vector<double> vMicrosPerRow;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::pair<uint256, int>> changes = hw.PayIntoWallet(nPerBatch);
        const int nRowsBefore = views.history->rowCount();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        table->updateTransactions(changes, changes.size());
        state.PauseTiming();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        vMicrosPerRow.push_back(took.count() / nPerBatch);
        if (views.history->rowCount() != nRowsBefore + nPerBatch) state.SkipWithError("rows missing");
        state.ResumeTiming();
    }
    bench_spread::SetSpreadCounters(state, "us_per_row", vMicrosPerRow);
    state.SetItemsProcessed(state.iterations() * nPerBatch);
}

void BM_DesktopStartFromCold(benchmark::State& state) { StartFromCold(state); }
void BM_HistoryDownloadUpdate(benchmark::State& state) { DownloadUpdate(state); }
void BM_HistoryRefresh(benchmark::State& state) { Refresh(state, false); }
void BM_HistoryRefreshDecodingLabels(benchmark::State& state) { Refresh(state, true); }
void BM_HistoryBlockUpdate(benchmark::State& state) { BlockUpdate(state, false); }
void BM_HistoryBlockUpdateDecodingLabels(benchmark::State& state) { BlockUpdate(state, true); }

// Grouped by size, so that each size's wallet is built once. The small refresh is short
// enough that three runs of it on a loaded machine swing by half; ten hold it steadier.
// Each figure is the median of BENCH_ROUNDS rounds of those runs, with min and max.
BENCHMARK(BM_DesktopStartFromCold)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryRefresh)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryRefreshDecodingLabels)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryBlockUpdate)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryBlockUpdateDecodingLabels)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryDownloadUpdate)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_DesktopStartFromCold)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryRefresh)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryRefreshDecodingLabels)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryBlockUpdate)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryBlockUpdateDecodingLabels)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_HistoryDownloadUpdate)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Apply(bench_spread::MedianOfRounds);

}  // namespace
