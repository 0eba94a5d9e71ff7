// CaldrixGUI: the main window. For now the frame that start-up needs: the title, the
// File menu with Exit, and the three slots the core's notification bridge calls (error
// boxes, the fee question, payment URIs). The pages, status bar and models attach here
// later. GUI thread only; nothing throws.
#pragma once

#include <QMainWindow>

class QAction;

class CaldrixGUI : public QMainWindow {
    Q_OBJECT

public:
    explicit CaldrixGUI(QWidget* parent = nullptr);

    QAction* quitAction() const { return quitActionPtr; }

    // Once the node runs (the test network is known only after AppInit2): " [testnet]"
    // after the title on the test network.
    void showNetworkInTitle();

public Q_SLOTS:
    // Modal: a critical box that returns when closed. Otherwise a box that does not wait.
    void error(const QString& title, const QString& message, bool modal);
    // The fee question of a payment over the size limit; writes the answer to *payFee.
    void askFee(qint64 nFeeRequired, bool* payFee);
    // A payment URI; the send page that takes it does not exist yet, so it is refused.
    void handleURI(const QString& strURI);

private:
    QAction* quitActionPtr;
};
