// BlockBrowser: the links page of the main window, twelve pictures and captions that
// open the project's pages in the web browser, with a small block and transaction
// explorer behind them. The explorer reads the node's chain state directly: the block
// functions below take cs_main themselves (a recursive lock, so callers may hold it), the
// transaction functions look transactions up with GetTransaction, which takes its own
// locks. A height or an id that names nothing gives the fixed fallbacks below, never an
// error; nothing here throws. The page lives on the GUI thread; the client model handed
// to it is not owned.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class CBlockIndex;
class CScript;
class CTransaction;
class ClientModel;
class Ui_BlockBrowser;

// The hash text of the main-chain block at nHeight (64 lower-case hex digits), or the
// fixed text for a height outside the chain.
std::string getBlockHash(int nHeight);
// The entry of the main-chain block at nHeight, or null.
const CBlockIndex* getBlockIndex(int nHeight);
// The first ten hex digits of the block's merkle root; empty without a block.
std::string getBlockMerkle(int nHeight);
// The header fields as the page shows them (signed 32-bit); 0 without a block.
int getBlocknBits(int nHeight);
int getBlockNonce(int nHeight);
int getBlockTime(int nHeight);
// The difficulty of the block's compact target (1.0 at 0x1d00ffff); 0 without a block.
double getBlockHardness(int nHeight);

// Sum of the outputs in coins; 0 when the transaction is unknown.
double getTxTotalValue(const std::string& txid);
// Inputs minus outputs in coins (negative for a coinstake); 0.000001 when the transaction
// is unknown, 0 when a spent output is unknown.
double getTxFees(const std::string& txid);
// One line "address: amount KUVAR" per output; "N/A" when the transaction is unknown.
std::string getOutputs(const std::string& txid);
// One line "address: amountKUVAR" per input; "N/A" when the transaction or a spent output
// is unknown, empty without inputs.
std::string getInputs(const std::string& txid);
// The value of the first output of tx paying exactly script; 0 when none does.
int64_t getInputValue(const CTransaction& tx, const CScript& script);

// Not shown by the page.
int64_t getBlockHashrate(int nHeight);
int blocksInPastHours(int hours);
double convertCoins(long long amount);
std::string getBlockDebug(int nHeight);

class BlockBrowser : public QWidget {
    Q_OBJECT

public:
    explicit BlockBrowser(QWidget* parent = nullptr);
    ~BlockBrowser() override;

    void setModel(ClientModel* model);

public Q_SLOTS:
    void blockClicked();
    void txClicked();
    void updateExplorer(bool block);

protected:
    // The page has a fixed size, and the page stack puts it at its top left corner; in a
    // right-to-left window it moves to the top right, beside the tabs.
    void moveEvent(QMoveEvent* event) override;

private:
    Ui_BlockBrowser* ui;
    ClientModel* model;
};
