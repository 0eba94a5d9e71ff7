// Shared pieces of the payment widget tests: the models over the spendable test wallet
// with coin control switched on and a fee of 10000 per kB, the fee question answered by the
// test, an own 10-KUVAR output in the memory pool to pick, and an answerer for the modal
// message boxes the page shows.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "gui/dialogs/coincontroldialog.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "net/relay.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "wallet/coincontrol.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

// Answers every modal message box that opens while it lives, in order from the given
// answers (then with the last one), and keeps each box's title and text.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::vector<QMessageBox::StandardButton> answersIn = {QMessageBox::Ok},
                                std::function<void()> onBoxIn = nullptr)
        : answers(std::move(answersIn)), onBox(std::move(onBoxIn))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(5);
    }

    struct Box {
        QString title;
        QString text;
    };
    std::vector<Box> boxes;

private:
    void Poll()
    {
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        boxes.push_back({box->windowTitle(), box->text()});
        if (onBox) onBox();
        const QMessageBox::StandardButton answer = answers[std::min(boxes.size(), answers.size()) - 1];
        QAbstractButton* button = box->button(answer);
        if (!button) button = box->defaultButton();
        button->click();
    }

    std::vector<QMessageBox::StandardButton> answers;
    std::function<void()> onBox;
    QTimer timer;
};

class SendWidgetTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        SetMockTime(chain->Tip()->nTime + 100);
        mapArgs["-keypool"] = "5";
        {
            LOCK(wallet->cs_wallet);
            ASSERT_TRUE(wallet->TopUpKeyPool());
        }
        foreign.MakeNewKey(true);
        foreign2.MakeNewKey(true);
        feeAnswer = uiInterface.ThreadSafeAskFee.connect([this](int64_t nFee, const std::string&) {
            askedFee = nFee;
            return payFee;
        });
        QSettings().clear();
        savedFee = nTransactionFee;
        options.reset(new OptionsModel());
        nTransactionFee = 10000;
        options->setData(options->index(OptionsModel::RowCoinControlFeatures), true);
        model.reset(new WalletModel(wallet.get(), options.get()));
        ResetCoinControl();
    }
    void TearDown() override
    {
        ResetCoinControl();
        model.reset();
        options.reset();
        QCoreApplication::processEvents();
        QSettings().clear();
        feeAnswer.disconnect();
        nTransactionFee = savedFee;
        {
            LOCK(cs_mapRelay);
            mapRelay.clear();
            vRelayExpiration.clear();
        }
        SetMockTime(0);
        SpendableWalletTest::TearDown();
    }

    static void ResetCoinControl()
    {
        CoinControlDialog::coinControl->SetNull();
        CoinControlDialog::coinControl->fReturnChange = false;
        CoinControlDialog::payAmounts.clear();
    }

    static QString Addr(const CKey& key)
    {
        return QString::fromStdString(CCaldrixAddress(CDestination(key.GetPubKey().GetID())).ToString());
    }
    static SendCoinsRecipient To(const QString& address, qint64 amount, const QString& label = QString())
    {
        SendCoinsRecipient r;
        r.address = address;
        r.amount = amount;
        r.label = label;
        return r;
    }
    std::string Label(const CKey& key)
    {
        LOCK(wallet->cs_wallet);
        const auto it = wallet->mapAddressBook.find(key.GetPubKey().GetID());
        return it == wallet->mapAddressBook.end() ? "<none>" : it->second;
    }
    // A new key of the wallet, not in the address book.
    QString OwnAddress(bool fCompressed = true)
    {
        CKey key;
        key.MakeNewKey(fCompressed);
        LOCK(wallet->cs_wallet);
        EXPECT_TRUE(wallet->AddKey(key));
        return Addr(key);
    }
    // Pays 10 KUVAR to a new own key and returns that output, unconfirmed.
    COutPoint OwnTenCoinOutput(bool fCompressed = true)
    {
        const SendCoinsResult r = model->sendCoins({To(OwnAddress(fCompressed), 10 * COIN)}, 1, nullptr);
        EXPECT_EQ(r.status, WalletModel::SendOk);
        uint256 hash;
        hash.SetHex(r.txHash.toStdString());
        const CWalletTx& wtx = wallet->mapWallet.at(hash);
        for (unsigned int i = 0; i < wtx.vout.size(); i++)
            if (wtx.vout[i].nValue == 10 * COIN) return COutPoint(hash, i);
        ADD_FAILURE() << "no 10 KUVAR output";
        return COutPoint();
    }

    CKey foreign, foreign2;
    int64_t savedFee = 0;
    bool payFee = true;
    int64_t askedFee = -1;
    boost::signals2::connection feeAnswer;
    std::unique_ptr<OptionsModel> options;
    std::unique_ptr<WalletModel> model;
};
