// Shared pieces of the payment widget tests: the models of walletmodel_fixture.h with an
// options model that switches coin control on and a fee of 10000 per kB, an own 10-KUVAR
// output in the memory pool to pick, and an answerer for the modal message boxes the page
// shows. Tear-down clears the coin-control choice and the settings the test wrote.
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

#include "crypto/base58.h"
#include "gui/dialogs/coincontroldialog.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "wallet/coincontrol.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"
#include "walletmodel_fixture.h"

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

class SendWidgetTest : public FeeAnsweredWalletTest {
protected:
    void SetUp() override
    {
        FeeAnsweredWalletTest::SetUp();
        if (HasFatalFailure()) return;
        QSettings().clear();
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
        FeeAnsweredWalletTest::TearDown();
    }

    static void ResetCoinControl()
    {
        CoinControlDialog::coinControl->SetNull();
        CoinControlDialog::coinControl->fReturnChange = false;
        CoinControlDialog::payAmounts.clear();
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

    std::unique_ptr<OptionsModel> options;
};
