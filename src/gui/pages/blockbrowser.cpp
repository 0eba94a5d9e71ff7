#include "gui/pages/blockbrowser.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <map>
#include <sstream>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/qtcompat.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "rpc/chain_cmds.h"
#include "support/sync.h"
#include "support/timedata.h"
#include "support/uint256.h"
#include "ui_blockbrowser.h"

namespace {

// What a height outside the chain shows in place of a hash.
const char* const OUT_OF_CHAIN_HASH = "0x0000004df023b83548fa01d36399b81d534373dec06d4e18c04b6d2ff5f6a5e0";

const CBlockIndex* lookupBlock(int nHeight)
{
    LOCK(cs_main);
    uint256 hash;
    hash.SetHex(getBlockHash(nHeight));
    // find, not operator[]: a lookup must never add an empty entry to the index.
    const auto it = mapBlockIndex.find(hash);
    return it == mapBlockIndex.end() ? nullptr : it->second;
}

double toCoins(int64_t nValue)
{
    return static_cast<double>(nValue) / 100000000.0;
}

// The default stream notation of a double: six significant digits, exponent form for
// large and small values.
std::string formatCoins(double dAmount)
{
    std::ostringstream stream;
    stream << dAmount;
    return stream.str();
}

// The output's address, or the text of an address of no destination for a script
// without a standard one.
std::string addressText(const CScript& scriptPubKey)
{
    CDestination dest;
    ExtractDestination(scriptPubKey, dest);
    return CCaldrixAddress(dest).ToString();
}

// The transaction of an id typed by the user; false when it is known nowhere (or the
// index cannot be read, which the page shows the same way).
bool findTransaction(const std::string& txid, CTransaction& tx)
{
    uint256 hash;
    hash.SetHex(txid);
    uint256 hashBlock;
    try {
        return GetTransaction(hash, tx, hashBlock);
    } catch (const std::exception&) {
        return false;
    }
}

// The outputs a transaction's inputs spend, in the inputs' order, each found by its index in
// its funding transaction. A funding transaction is read once however many of its outputs
// are spent: a payment gathering thousands of coins of one earlier payment would otherwise
// read and parse that payment again for every input, seconds on the window's thread.
// False when a funding transaction is unknown or has no output at an index.
bool findSpentOutputs(const CTransaction& tx, std::vector<CTxOut>& vSpent)
{
    std::map<uint256, std::vector<size_t>> inputsByFunding;
    for (size_t i = 0; i < tx.vin.size(); i++) inputsByFunding[tx.vin[i].prevout.hash].push_back(i);
    vSpent.assign(tx.vin.size(), CTxOut());
    for (const auto& [hashFunding, vInputs] : inputsByFunding) {
        CTransaction txPrev;
        if (!findTransaction(hashFunding.GetHex(), txPrev)) return false;
        for (size_t i : vInputs) {
            const unsigned int n = tx.vin[i].prevout.n;
            if (n >= txPrev.vout.size()) return false;
            vSpent[i] = txPrev.vout[n];
        }
    }
    return true;
}

}  // namespace

std::string getBlockHash(int nHeight)
{
    LOCK(cs_main);
    if (nHeight < 0 || nHeight > nBestHeight || !pindexBest) return OUT_OF_CHAIN_HASH;
    const CBlockIndex* pindex = pindexBest;
    while (pindex && pindex->nHeight > nHeight) pindex = pindex->pprev;
    if (!pindex) return OUT_OF_CHAIN_HASH;
    return pindex->GetBlockHash().GetHex();
}

const CBlockIndex* getBlockIndex(int nHeight)
{
    return lookupBlock(nHeight);
}

std::string getBlockMerkle(int nHeight)
{
    LOCK(cs_main);
    const CBlockIndex* pindex = lookupBlock(nHeight);
    if (!pindex) return "";
    return pindex->hashMerkleRoot.GetHex().substr(0, 10);
}

int getBlocknBits(int nHeight)
{
    LOCK(cs_main);
    const CBlockIndex* pindex = lookupBlock(nHeight);
    return pindex ? static_cast<int>(pindex->nBits) : 0;
}

int getBlockNonce(int nHeight)
{
    LOCK(cs_main);
    const CBlockIndex* pindex = lookupBlock(nHeight);
    return pindex ? static_cast<int>(pindex->nNonce) : 0;
}

int getBlockTime(int nHeight)
{
    LOCK(cs_main);
    const CBlockIndex* pindex = lookupBlock(nHeight);
    return pindex ? static_cast<int>(pindex->nTime) : 0;
}

double getBlockHardness(int nHeight)
{
    LOCK(cs_main);
    const CBlockIndex* pindex = lookupBlock(nHeight);
    return pindex ? GetDifficulty(pindex) : 0.0;
}

double getTxTotalValue(const std::string& txid)
{
    CTransaction tx;
    if (!findTransaction(txid, tx)) return 0;
    double dTotal = 0;
    for (const CTxOut& txout : tx.vout) dTotal += toCoins(txout.nValue);
    return dTotal;
}

double getTxFees(const std::string& txid)
{
    CTransaction tx;
    if (!findTransaction(txid, tx)) return 0.000001;
    double dOut = 0;
    for (const CTxOut& txout : tx.vout) dOut += toCoins(txout.nValue);
    // The values of the outputs the inputs spend, by their index: another output to the
    // same script may hold a different amount.
    std::vector<CTxOut> vSpent;
    if (!findSpentOutputs(tx, vSpent)) return 0;
    double dIn = 0;
    for (const CTxOut& spent : vSpent) dIn += toCoins(spent.nValue);
    return dIn - dOut;
}

std::string getOutputs(const std::string& txid)
{
    CTransaction tx;
    if (!findTransaction(txid, tx)) return "N/A";
    std::string str;
    for (const CTxOut& txout : tx.vout)
        str += addressText(txout.scriptPubKey) + ": " + formatCoins(toCoins(txout.nValue)) + " KUVAR\n";
    return str;
}

std::string getInputs(const std::string& txid)
{
    CTransaction tx;
    if (!findTransaction(txid, tx)) return "N/A";
    std::vector<CTxOut> vSpent;
    if (!findSpentOutputs(tx, vSpent)) return "N/A";
    std::string str;
    for (const CTxOut& spent : vSpent)
        str += addressText(spent.scriptPubKey) + ": " + formatCoins(toCoins(spent.nValue)) + "KUVAR\n";
    return str;
}

int64_t getInputValue(const CTransaction& tx, const CScript& script)
{
    for (const CTxOut& txout : tx.vout) {
        if (txout.scriptPubKey == script) return txout.nValue;
    }
    return 0;
}

int64_t getBlockHashrate(int nHeight)
{
    LOCK(cs_main);
    if (nHeight <= 0) return 0;
    const int32_t nTimeDiff = static_cast<int32_t>(static_cast<uint32_t>(getBlockTime(nHeight)) -
                                                   static_cast<uint32_t>(getBlockTime(1)));
    const double dInterval = static_cast<double>(nTimeDiff) / static_cast<double>(nHeight);
    // Equal block times give no interval to divide by: no rate can be told.
    if (dInterval == 0) return 0;
    return static_cast<int64_t>(getBlockHardness(nHeight) * 4294967296.0 / dInterval);
}

int blocksInPastHours(int hours)
{
    LOCK(cs_main);
    const int32_t nCutoff = static_cast<int32_t>(static_cast<uint32_t>(GetTime()) - static_cast<uint32_t>(hours) * 3600u);
    int nCount = 0;
    for (const CBlockIndex* pindex = pindexBest; pindex; pindex = pindex->pprev) {
        if (static_cast<int32_t>(pindex->nTime) < nCutoff) break;
        nCount++;
    }
    return nCount;
}

double convertCoins(long long amount)
{
    return static_cast<double>(amount) / 100000000.0;
}

std::string getBlockDebug(int nHeight)
{
    LOCK(cs_main);
    const CBlockIndex* pindex = lookupBlock(nHeight);
    return pindex ? pindex->ToString() : "";
}

namespace {

// A label with a link takes the focus from Tab without choosing its link, so that each
// link took two presses: the key that brought the focus is handed on to the label, which
// then chooses its link (as a second press did).
class LinkFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            QLabel* label = qobject_cast<QLabel*>(watched);
            if (label && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
                const int key = reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab;
                QPointer<QLabel> target(label);
                QMetaObject::invokeMethod(
                    label,
                    [target, key] {
                        if (!target || !target->hasFocus() || !target->selectedText().isEmpty()) return;
                        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                        QApplication::sendEvent(target, &press);
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

BlockBrowser::BlockBrowser(QWidget* parent) : QWidget(parent), ui(new Ui_BlockBrowser), model(nullptr)
{
    ui->setupUi(this);
    // The captions are white: the links panel sits on a dark ground.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x1d, 0x2b, 0x3a));
    setPalette(pal);
    setAutoFillBackground(true);
    // The links' pictures keep their width, and the page grows beyond its 400 pixels when a
    // language's captions need more ("Messaggistica", "Esploratore"): a long caption once
    // took the room of its picture and ran over it.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("<img"))) label->setFixedWidth(label->sizeHint().width());
    }
    setFixedSize(std::max(400, sizeHint().width()), 420);

    connect(ui->blockButton, &QPushButton::pressed, this, &BlockBrowser::blockClicked);
    connect(ui->txButton, &QPushButton::pressed, this, &BlockBrowser::txClicked);

    // The links are reached with Tab too, row by row as they are read, and Enter opens
    // one; the pictures lead to the same places and stay for the mouse, so that each link
    // is one stop. The explorer's controls sit in a box too small to be seen, and Tab
    // went on into them where the focus could not be seen.
    QWidget* previous = nullptr;
    LinkFocus* linkFocus = new LinkFocus(this);
    for (QLabel* caption : {ui->label_22, ui->label_7, ui->label_18, ui->label_10, ui->label_8, ui->label_12,
                            ui->label_13, ui->label_16, ui->label_14, ui->label_20, ui->label_19, ui->label_21}) {
        caption->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        caption->installEventFilter(linkFocus);
        // The frame around the chosen link is drawn in the text colour: dark on the dark
        // ground it could hardly be seen. (A palette set here would not last: the window's
        // style sheet puts back the palette the label had when it was first polished.)
        caption->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
        if (previous) QWidget::setTabOrder(previous, caption);
        previous = caption;
    }
    for (QWidget* control : ui->widget->findChildren<QWidget*>()) control->setFocusPolicy(Qt::NoFocus);
}

void BlockBrowser::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (layoutDirection() != Qt::RightToLeft || !parentWidget()) return;
    const int right = parentWidget()->width() - width();
    if (x() != right) move(right, y());
}

BlockBrowser::~BlockBrowser()
{
    delete ui;
}

void BlockBrowser::setModel(ClientModel* clientModel)
{
    model = clientModel;
}

void BlockBrowser::blockClicked()
{
    updateExplorer(true);
}

void BlockBrowser::txClicked()
{
    updateExplorer(false);
}

void BlockBrowser::updateExplorer(bool block)
{
    if (block) {
        for (QWidget* w : std::vector<QWidget*>{ui->heightLabel_2, ui->heightLabel, ui->hashLabel, ui->hashBox,
                                                ui->merkleLabel, ui->merkleBox, ui->nonceLabel, ui->nonceBox,
                                                ui->bitsLabel, ui->bitsBox, ui->timeLabel, ui->timeBox,
                                                ui->hardLabel, ui->hardBox})
            w->show();

        // One lock over the clamp and every value, so that all of them describe one chain;
        // the labels are filled after it is released.
        int nHeight = ui->heightBox->value();
        QString hash, merkle;
        int nBits = 0, nNonce = 0, nTime = 0;
        double dHardness = 0;
        {
            LOCK(cs_main);
            if (nHeight > nBestHeight) {
                ui->heightBox->setValue(nBestHeight);
                nHeight = nBestHeight;
            }
            hash = QtCompat::fromNarrow(getBlockHash(nHeight));
            merkle = QtCompat::fromNarrow(getBlockMerkle(nHeight));
            nBits = getBlocknBits(nHeight);
            nNonce = getBlockNonce(nHeight);
            nTime = getBlockTime(nHeight);
            dHardness = getBlockHardness(nHeight);
        }

        ui->heightLabel->setText(QString::number(nHeight));
        ui->hashBox->setText(hash);
        ui->merkleBox->setText(merkle);
        ui->bitsBox->setText(QString::number(nBits));
        ui->nonceBox->setText(QString::number(nNonce));
        ui->timeBox->setText(QString::number(nTime));
        ui->hardBox->setText(QString::number(dHardness, 'f', 6));
        return;
    }

    for (QWidget* w : std::vector<QWidget*>{ui->txLabel, ui->txID, ui->valueLabel, ui->valueBox, ui->feesLabel,
                                            ui->feesBox, ui->outputLabel, ui->outputBox, ui->inputLabel,
                                            ui->inputBox})
        w->show();

    const QString text = ui->txBox->text();
    const std::string txid = QtCompat::toNarrow(text);
    const double dValue = getTxTotalValue(txid);
    const double dFees = getTxFees(txid);
    const std::string outputs = getOutputs(txid);
    const std::string inputs = getInputs(txid);

    ui->valueBox->setText(QString::number(dValue, 'f', 6) + QStringLiteral(" KUVAR"));
    ui->txID->setText(text);
    ui->outputBox->setText(QtCompat::fromNarrow(outputs));
    ui->inputBox->setText(QtCompat::fromNarrow(inputs));
    ui->feesBox->setText(QString::number(dFees, 'f', 6) + QStringLiteral(" KUVAR"));
}
