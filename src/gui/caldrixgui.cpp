#include "gui/caldrixgui.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include "gui/util/units.h"
#include "support/globals.h"

CaldrixGUI::CaldrixGUI(QWidget* parent) : QMainWindow(parent), quitActionPtr(nullptr)
{
    resize(850, 550);
    setWindowTitle(tr("mosVantrel") + QStringLiteral(" Core ") + tr("Wallet"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/caldrix")));
    setAcceptDrops(true);

    quitActionPtr = new QAction(QIcon(QStringLiteral(":/icons/quit")), tr("E&xit"), this);
    quitActionPtr->setToolTip(tr("Quit application"));
    quitActionPtr->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitActionPtr->setMenuRole(QAction::QuitRole);
    connect(quitActionPtr, &QAction::triggered, qApp, &QApplication::quit);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(quitActionPtr);
    // The shortcut works while the menu bar is hidden or not focused.
    addAction(quitActionPtr);

    setCentralWidget(new QLabel(this));
}

void CaldrixGUI::showNetworkInTitle()
{
    if (fTestNet) setWindowTitle(windowTitle() + QStringLiteral(" ") + tr("[testnet]"));
}

void CaldrixGUI::error(const QString& title, const QString& message, bool modal)
{
    // Messages carry outside text (file names, peers' alerts): never read as markup.
    if (modal) {
        QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return;
    }
    // No desktop notification service here: a critical notice becomes a box that does
    // not hold up its caller.
    QMessageBox* box = new QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->show();
}

void CaldrixGUI::askFee(qint64 nFeeRequired, bool* payFee)
{
    const QString strMessage =
        tr("This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the "
           "nodes that process your transaction and helps to support the network.  Do you want to pay the fee?")
            .arg(CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, nFeeRequired));
    const QMessageBox::StandardButton retval = QMessageBox::question(
        this, tr("Confirm transaction fee"), strMessage, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    *payFee = (retval == QMessageBox::Yes);
}

void CaldrixGUI::handleURI(const QString& /*strURI*/)
{
    error(tr("URI handling"),
          tr("URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI "
             "parameters."),
          false);
}
