// Helpers of the widget tests: the contrast of rendered text and a dark palette, acting on a
// modal dialog or popup menu from inside the exec() that shows it, and a wallet model over the test wallet with a small address
// book. GUI thread only.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "crypto/base58.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/walletmodel.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

// The contrast (as the web's accessibility rules define it, 1 to 21) between the ground of
// a rendered area, its most common colour, and the pixel that stands out most from it.
inline double InkContrast(const QImage& area)
{
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) counts[area.pixel(x, y) | 0xff000000]++;
    if (counts.empty()) return 0;
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    const double lGround = luminance(ground);
    double best = 1;
    for (const auto& item : counts) {
        const double l = luminance(item.first);
        best = std::max(best, (std::max(l, lGround) + 0.05) / (std::min(l, lGround) + 0.05));
    }
    return best;
}

// A dark desktop palette, as a dark theme gives it: light text on dark grounds.
inline QPalette DarkPalette()
{
    QPalette dark = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(35, 38, 41));
        dark.setColor(group, QPalette::Base, QColor(27, 30, 32));
        dark.setColor(group, QPalette::AlternateBase, QColor(35, 38, 41));
        dark.setColor(group, QPalette::Button, QColor(49, 54, 59));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(group, role, QColor(239, 240, 241));
    }
    return dark;
}

// Runs action on the widget of type T that active() returns, once it returns one, from the
// event loop of the exec() that shows it. Gives up silently after timeoutMs. The watch is
// the returned timer: a caller whose action refers to its own locals deletes it (when still
// there) before they go out of scope.
template <typename T>
QPointer<QTimer> WhenActive(QWidget* (*active)(), std::function<void(T*)> action, int timeoutMs)
{
    QTimer* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, active, action, timeoutMs]() {
        T* widget = qobject_cast<T*>(active());
        if (!widget && clock->elapsed() < timeoutMs) return;
        timer->stop();
        timer->deleteLater();
        if (widget) action(widget);
    });
    timer->start(10);
    return timer;
}

// The first modal widget of type T that becomes the active modal widget (QDialog::exec,
// QMessageBox::exec).
template <typename T>
QPointer<QTimer> WhenModal(std::function<void(T*)> action, int timeoutMs = 5000)
{
    return WhenActive<T>(&QApplication::activeModalWidget, std::move(action), timeoutMs);
}

// The same for a popup menu (QMenu::exec).
inline QPointer<QTimer> WhenPopup(std::function<void(QMenu*)> action, int timeoutMs = 5000)
{
    return WhenActive<QMenu>(&QApplication::activePopupWidget, std::move(action), timeoutMs);
}

// A WalletModel over the test wallet with a filled key pool, built once FillAddressBook
// (called under cs_wallet) has written the address book the test reads: the address table
// loads the book when the model is made. Tear-down drops the model and lets its queued
// notifications run.
class WalletModelOverBookTest : public WalletChainTest {
protected:
    void SetUp() override
    {
        WalletChainTest::SetUp();
        if (HasFatalFailure()) return;
        mapArgs["-keypool"] = "3";
        {
            LOCK(wallet->cs_wallet);
            ASSERT_TRUE(wallet->TopUpKeyPool());
            FillAddressBook();
        }
        if (HasFatalFailure()) return;
        model.reset(new WalletModel(wallet.get(), nullptr));
        table = model->getAddressTableModel();
    }
    void TearDown() override
    {
        model.reset();
        QCoreApplication::processEvents();
        WalletChainTest::TearDown();
    }
    virtual void FillAddressBook() = 0;

    static QString Addr(const CKey& key)
    {
        return QString::fromStdString(KeyAddress(key));
    }

    std::unique_ptr<WalletModel> model;
    AddressTableModel* table = nullptr;
};

// A WalletModel over the test wallet, whose address book holds two receiving entries
// ("mine", the key of block 1, and "Savings") and three sending ones ("alice", "Bob" and
// one without a label). Key c is in no book.
class AddressBookWalletTest : public WalletModelOverBookTest {
protected:
    void FillAddressBook() override
    {
        a.MakeNewKey(true);
        b.MakeNewKey(true);
        c.MakeNewKey(true);
        noLabel.MakeNewKey(true);
        savings.MakeNewKey(true);
        ASSERT_TRUE(wallet->AddKey(savings));
        wallet->SetAddressBookName(chain->Mined().Key(1).GetPubKey().GetID(), "mine");
        wallet->SetAddressBookName(savings.GetPubKey().GetID(), "Savings");
        wallet->SetAddressBookName(a.GetPubKey().GetID(), "alice");
        wallet->SetAddressBookName(b.GetPubKey().GetID(), "Bob");
        wallet->SetAddressBookName(noLabel.GetPubKey().GetID(), "");
    }
    QString Mine() const { return Addr(chain->Mined().Key(1)); }
    QString LabelOf(const CKey& key) const
    {
        return table->index(table->lookupAddress(Addr(key)), AddressTableModel::Label).data(Qt::EditRole).toString();
    }

    CKey a, b, c, noLabel, savings;
};
