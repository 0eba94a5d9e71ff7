// The wallet-model fixture the payment tests share: the spendable test wallet (coinbases of
// blocks 1 to 3 spendable) under a mock clock just past its tip, a filled key pool, two
// foreign keys to pay, and the fee question answered by the test (payFee) with what it was
// asked kept (askedFee, askedCaption). A derived fixture builds `model` in its own SetUp, so
// that it can first set up the options the model reads; tear-down drops the model, lets its
// queued notifications run and puts the transaction fee back. GUI thread only; nothing here
// throws, a failed set-up step is a test failure.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chain/chainstate.h"
#include "gui/models/walletmodel.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

class FeeAnsweredWalletTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        if (HasFatalFailure()) return;
        SetMockTime(chain->Tip()->nTime + 100);
        mapArgs["-keypool"] = "5";
        {
            LOCK(wallet->cs_wallet);
            ASSERT_TRUE(wallet->TopUpKeyPool());
        }
        foreign.MakeNewKey(true);
        foreign2.MakeNewKey(true);
        savedFee = nTransactionFee;
        feeAnswer = uiInterface.ThreadSafeAskFee.connect([this](int64_t nFee, const std::string& strCaption) {
            askedFee = nFee;
            askedCaption = strCaption;
            return payFee;
        });
    }
    void TearDown() override
    {
        model.reset();
        QCoreApplication::processEvents();
        feeAnswer.disconnect();
        nTransactionFee = savedFee;
        SpendableWalletTest::TearDown();
    }

    static QString Addr(const CKey& key) { return QString::fromStdString(KeyAddress(key)); }
    static SendCoinsRecipient To(const QString& address, qint64 amount, const QString& label = QString())
    {
        SendCoinsRecipient r;
        r.address = address;
        r.amount = amount;
        r.label = label;
        return r;
    }
    // The address-book label of the key, "<none>" where the book has no entry for it.
    std::string Label(const CKey& key)
    {
        LOCK(wallet->cs_wallet);
        const auto it = wallet->mapAddressBook.find(key.GetPubKey().GetID());
        return it == wallet->mapAddressBook.end() ? "<none>" : it->second;
    }

    CKey foreign, foreign2;
    int64_t savedFee = 0;
    bool payFee = true;
    int64_t askedFee = -1;
    std::string askedCaption;
    boost::signals2::connection feeAnswer;
    std::unique_ptr<WalletModel> model;
};
