// AskPassphraseDialog: the modal dialog that encrypts the wallet, unlocks it (fully or
// for staking only), changes its passphrase or asks to decrypt it. All work happens in
// accept: the passphrases are moved out of the edits into wiped secure buffers and the
// edits emptied at once, the wallet model acts, message boxes report the outcome. An
// unlock sets fWalletUnlockStakingOnly; on a wallet already unlocked (for staking only) it
// only checks the passphrase, so a wrong one leaves the wallet as it was. The wallet model
// is not owned. GUI thread only; nothing throws.
#pragma once

#include <QDialog>

#include "support/allocators.h"

namespace Ui {
class AskPassphraseDialog;
}
class QLineEdit;
class WalletModel;

class AskPassphraseDialog : public QDialog {
    Q_OBJECT

public:
    enum Mode {
        ModeEncrypt = 0,           // new passphrase twice; encrypt the wallet
        ModeUnlockForStaking = 1,  // current passphrase; unlock, staking-only box shown and checked
        ModeUnlock = 2,            // current passphrase; unlock
        ModeChangePassphrase = 3,  // current passphrase and the new one twice
        ModeDecrypt = 4,           // current passphrase; decrypt the wallet
    };

    static const int kMaxPassphraseChars = 1024;

    AskPassphraseDialog(Mode mode, QWidget* parent = nullptr);
    ~AskPassphraseDialog() override;

    void setModel(WalletModel* model);
    void accept() override;

    // The text of edit as UTF-8 in out, which is emptied first and must have room
    // reserved; the edit is emptied and the text's last copy overwritten. No other
    // copy of the passphrase is made on the way.
    static void TakePassphrase(QLineEdit* edit, CSecureText& out);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private Q_SLOTS:
    void textChanged();

private:
    void showCapsWarning();

    Ui::AskPassphraseDialog* ui;
    Mode mode;
    WalletModel* model = nullptr;
    bool fCapsLock = false;
};
