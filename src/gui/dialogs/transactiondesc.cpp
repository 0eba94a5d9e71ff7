#include "gui/dialogs/transactiondesc.h"

#include <map>
#include <vector>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "support/logging.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

namespace {

// A transaction not asked for by any peer this long after it arrived is shown offline.
const int64_t kOfflineSeconds = 2 * 60;

QString Amount(qint64 amount, bool plussign = false)
{
    return CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, amount, plussign);
}

// A text from outside the program (a label, a value the sender or the payer wrote) as the
// page shows it: escaped, and without direction controls, which would otherwise reorder the
// amounts and the ids of the lines that follow it.
QString Outside(const QString& text, bool multiLine = false)
{
    return GUIUtil::HtmlEscape(GUIUtil::stripDirectionControls(text), multiLine);
}

// "<b>Label:</b> " as every item of the page starts.
QString Item(const QString& label) { return QStringLiteral("<b>") + label + QStringLiteral(":</b> "); }

QString Label(const CWallet* wallet, const CDestination& dest)
{
    const auto mi = wallet->mapAddressBook.find(dest);
    return mi == wallet->mapAddressBook.end() ? QString() : QtCompat::fromNarrow(mi->second);
}

QString ValueOf(const CWalletTx& wtx, const char* key)
{
    const auto mi = wtx.mapTxInfo.find(key);
    return mi == wtx.mapTxInfo.end() ? QString() : QtCompat::fromNarrow(mi->second);
}

// A Debit line for each of the wallet's own inputs, then a Credit line for each own output.
QString OwnDebitsAndCredits(const CWallet* wallet, const CWalletTx& wtx, const QString& debit, const QString& credit)
{
    QString lines;
    for (const CTxIn& txin : wtx.vin)
        if (wallet->IsMine(txin)) lines += Item(debit) + Amount(-wallet->GetDebit(txin)) + QStringLiteral("<br>");
    for (const CTxOut& txout : wtx.vout)
        if (wallet->IsMine(txout)) lines += Item(credit) + Amount(txout.nValue) + QStringLiteral("<br>");
    return lines;
}

bool IsGenerated(const CWalletTx& wtx) { return wtx.IsCoinbaseTx() || wtx.IsCoinstakeTx(); }

// The outputs the transaction's inputs spend, as far as the index has them, each previous
// transaction read once: a payment of a thousand coins from one large payment would
// otherwise read and decode that payment again for every input, all the while holding the
// chain's and the wallet's locks and keeping the window waiting.
std::map<COutPoint, CTxOut> SpentOutputs(CTxDB& txdb, const CTransaction& tx)
{
    std::map<uint256, std::vector<unsigned int>> wanted;
    for (const CTxIn& txin : tx.vin) wanted[txin.prevout.hash].push_back(txin.prevout.n);
    std::map<COutPoint, CTxOut> spent;
    for (const auto& [hash, outputs] : wanted) {
        CTransaction prev;
        if (!txdb.ReadDiskTx(hash, prev)) continue;
        for (const unsigned int n : outputs)
            if (n < prev.vout.size()) spent.emplace(COutPoint(hash, n), prev.vout[n]);
    }
    return spent;
}

}  // namespace

int TransactionDesc::MaturityConfirmations()
{
    // The wallet's own margin of ten blocks over the consensus maturity, as its blocks-to-
    // maturity count uses: the note must promise what the wallet does.
    return nCoinbaseMaturity + 10;
}

QString TransactionDesc::FormatTxStatus(const CWalletTx& wtx)
{
    if (!wtx.IsFinal()) {
        if (wtx.nLockTime >= LOCKTIME_THRESHOLD)
            return tr("Open until %1").arg(GUIUtil::dateTimeStr((qint64)wtx.nLockTime));
        return tr("Open for %n block(s)", "", (int)((int64_t)wtx.nLockTime - nBestHeight + 1));
    }
    const int depth = wtx.GetDepthInMainChain();
    if (depth < 0) return tr("conflicted");
    if (GetAdjustedTime() - (int64_t)wtx.nReceivedTime > kOfflineSeconds && wtx.GetRequestCount() == 0)
        return tr("%1/offline").arg(depth);
    if (depth >= 10) return tr("%n confirmation(s)", nullptr, depth);
    return tr("%1/unconfirmed").arg(depth);
}

QString TransactionDesc::toHTML(CWallet* wallet, CWalletTx& wtx)
{
    QString strHTML;
    LOCK(wallet->cs_wallet);
    strHTML.reserve(4000);
    strHTML += QStringLiteral("<html><font face='verdana, arial, helvetica, sans-serif'>");

    const int64_t nTime = wtx.GetTxTime();
    const int64_t nCredit = wtx.GetCredit();
    const int64_t nDebit = wtx.GetCachedDebit();
    const int64_t nNet = nCredit - nDebit;
    const bool fGenerated = IsGenerated(wtx);
    const QString strFrom = ValueOf(wtx, "from");
    const QString strTo = ValueOf(wtx, "to");

    strHTML += Item(tr("Status")) + FormatTxStatus(wtx);
    const int nRequests = wtx.GetRequestCount();
    if (nRequests == 0)
        strHTML += tr(", has not been successfully broadcast yet");
    else if (nRequests > 0)
        strHTML += tr(", broadcast through %n node(s)", "", nRequests);
    strHTML += QStringLiteral("<br>");

    strHTML += Item(tr("Date")) + (nTime ? GUIUtil::dateTimeStr(nTime) : QString()) + QStringLiteral("<br>");

    // Where the coins came from.
    if (fGenerated) {
        strHTML += Item(tr("Source")) + tr("Generated") + QStringLiteral("<br>");
    } else if (!strFrom.isEmpty()) {
        strHTML += Item(tr("From")) + Outside(strFrom) + QStringLiteral("<br>");
    } else if (nNet > 0) {
        // A payment received: name the own address it came in on, when the book knows it.
        for (const CTxOut& txout : wtx.vout) {
            if (!wallet->IsMine(txout)) continue;
            CDestination address;
            if (ExtractDestination(txout.scriptPubKey, address) && IsMine(*wallet, address) &&
                wallet->mapAddressBook.count(address)) {
                strHTML += Item(tr("From")) + tr("unknown") + QStringLiteral("<br>");
                strHTML += Item(tr("To"));
                strHTML += GUIUtil::HtmlEscape(CCaldrixAddress(address).ToString());
                const QString label = Label(wallet, address);
                if (!label.isEmpty())
                    strHTML += QStringLiteral(" (") + tr("own address") + QStringLiteral(", ") + tr("label") +
                               QStringLiteral(": ") + Outside(label) + QStringLiteral(")");
                else
                    strHTML += QStringLiteral(" (") + tr("own address") + QStringLiteral(")");
                strHTML += QStringLiteral("<br>");
            }
            break;
        }
    }

    // The recipient the sender wrote down.
    if (!strTo.isEmpty()) {
        strHTML += Item(tr("To"));
        const CCaldrixAddress to(QtCompat::toNarrow(strTo));
        if (to.IsValid()) {
            const QString label = Label(wallet, to.Get());
            if (!label.isEmpty()) strHTML += Outside(label) + QStringLiteral(" ");
        }
        strHTML += Outside(strTo) + QStringLiteral("<br>");
    }

    // Amounts.
    if (wtx.IsCoinbaseTx() && nCredit == 0) {
        const int64_t nUnmatured = wallet->GetCredit((const CTransaction&)wtx);
        strHTML += Item(tr("Credit"));
        if (wtx.IsInMainChain())
            strHTML += Amount(nUnmatured) + QStringLiteral(" (") +
                       tr("matures in %n more block(s)", "", wtx.GetBlocksToMaturity()) + QStringLiteral(")");
        else
            strHTML += QStringLiteral("(") + tr("not accepted") + QStringLiteral(")");
        strHTML += QStringLiteral("<br>");
    } else if (nNet > 0) {
        strHTML += Item(tr("Credit")) + Amount(nNet) + QStringLiteral("<br>");
    } else {
        bool fAllFromMe = true;
        for (const CTxIn& txin : wtx.vin) fAllFromMe = fAllFromMe && wallet->IsMine(txin);
        bool fAllToMe = true;
        for (const CTxOut& txout : wtx.vout) fAllToMe = fAllToMe && wallet->IsMine(txout);

        if (fAllFromMe) {
            for (const CTxOut& txout : wtx.vout) {
                if (wallet->IsMine(txout)) continue;
                if (strTo.isEmpty()) {
                    CDestination address;
                    if (ExtractDestination(txout.scriptPubKey, address)) {
                        strHTML += Item(tr("To"));
                        const QString label = Label(wallet, address);
                        if (!label.isEmpty()) strHTML += Outside(label) + QStringLiteral(" ");
                        strHTML += GUIUtil::HtmlEscape(CCaldrixAddress(address).ToString()) + QStringLiteral("<br>");
                    }
                }
                strHTML += Item(tr("Debit")) + Amount(-txout.nValue) + QStringLiteral("<br>");
            }

            if (fAllToMe) {
                // A payment to yourself: what left the wallet is what came back, less change.
                const int64_t nChange = wtx.GetCachedChange();
                const int64_t nValue = nCredit - nChange;
                strHTML += Item(tr("Debit")) + Amount(-nValue) + QStringLiteral("<br>");
                strHTML += Item(tr("Credit")) + Amount(nValue) + QStringLiteral("<br>");
            }

            // Burned (OP_RETURN) outputs are neither value out nor fee.
            const int64_t nTxFee = nDebit - wtx.GetValueOut() - wtx.GetBurnedValue();
            if (nTxFee > 0) strHTML += Item(tr("Transaction fee")) + Amount(-nTxFee) + QStringLiteral("<br>");
        } else {
            // Mixed: only the wallet's own inputs and outputs are named.
            strHTML += OwnDebitsAndCredits(wallet, wtx, tr("Debit"), tr("Credit"));
        }
    }

    strHTML += Item(tr("Net amount")) + Amount(nNet, true) + QStringLiteral("<br>");

    const QString strMessage = ValueOf(wtx, "message");
    if (!strMessage.isEmpty())
        strHTML += QStringLiteral("<br><b>") + tr("Message") + QStringLiteral(":</b><br>") +
                   Outside(strMessage, true) + QStringLiteral("<br>");
    const QString strComment = ValueOf(wtx, "comment");
    if (!strComment.isEmpty())
        strHTML += QStringLiteral("<br><b>") + tr("Comment") + QStringLiteral(":</b><br>") +
                   Outside(strComment, true) + QStringLiteral("<br>");

    strHTML += Item(tr("Transaction ID")) + QtCompat::fromNarrow(wtx.GetHash().GetHex()) + QStringLiteral("<br>");

    if (fGenerated)
        strHTML += QStringLiteral("<br>") +
                   tr("Generated coins must mature %1 blocks before they can be spent. When you generated this "
                      "block, it was broadcast to the network to be added to the block chain. If it fails to get "
                      "into the chain, its state will change to \"not accepted\" and it won't be spendable. This "
                      "may occasionally happen if another node generates a block within a few seconds of yours.")
                       .arg(MaturityConfirmations()) +
                   QStringLiteral("<br>");

    if (fDebug) {
        strHTML += QStringLiteral("<hr><br>") + tr("Debug information") + QStringLiteral("<br><br>");
        strHTML += OwnDebitsAndCredits(wallet, wtx, tr("Debit"), tr("Credit"));

        strHTML += QStringLiteral("<br><b>") + tr("Transaction") + QStringLiteral(":</b><br>");
        strHTML += GUIUtil::HtmlEscape(wtx.ToString(), true);

        CTxDB txdb("r");
        strHTML += QStringLiteral("<br><b>") + tr("Inputs") + QStringLiteral(":</b>");
        strHTML += QStringLiteral("<ul>");
        {
            LOCK(wallet->cs_wallet);
            const std::map<COutPoint, CTxOut> spent = SpentOutputs(txdb, wtx);
            for (const CTxIn& txin : wtx.vin) {
                const auto it = spent.find(txin.prevout);
                if (it == spent.end()) continue;
                strHTML += QStringLiteral("<li>");
                const CTxOut& vout = it->second;
                CDestination address;
                if (ExtractDestination(vout.scriptPubKey, address)) {
                    const QString label = Label(wallet, address);
                    if (!label.isEmpty()) strHTML += Outside(label) + QStringLiteral(" ");
                    strHTML += QtCompat::fromNarrow(CCaldrixAddress(address).ToString());
                }
                strHTML += QStringLiteral(" ") + tr("Amount") + QStringLiteral("=") + Amount(vout.nValue);
                strHTML += QStringLiteral(" IsMine=") + (wallet->IsMine(vout) ? tr("true") : tr("false")) +
                           QStringLiteral("</li>");
            }
        }
        strHTML += QStringLiteral("</ul>");
    }

    strHTML += QStringLiteral("</font></html>");
    return strHTML;
}
