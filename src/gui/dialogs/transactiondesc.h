// TransactionDesc: the HTML page of details of one wallet transaction (status, date,
// source and recipient, credit, debit, fee and net lines, message, comment, id, the
// maturity note of minted coins and, with -debug, the transaction and its inputs), and
// the short status at its top. Static functions only. toHTML takes the wallet's lock
// (recursively; its callers hold cs_main and the wallet's lock already) and, with
// -debug, reads the index database; an amount outside the money range throws the
// wallet's std::runtime_error, which reaches the caller.
#pragma once

#include <QObject>
#include <QString>

class CWallet;
class CWalletTx;

class TransactionDesc : public QObject {
    Q_OBJECT

public:
    // Caller holds cs_main (depth and finality read the chain).
    static QString FormatTxStatus(const CWalletTx& wtx);
    static QString toHTML(CWallet* wallet, CWalletTx& wtx);

    // Confirmations a minted coin needs before the wallet spends it.
    static int MaturityConfirmations();

private:
    TransactionDesc() = default;
};
