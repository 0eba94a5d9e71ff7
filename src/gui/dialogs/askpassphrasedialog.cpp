/*
 * Turns what the user typed into a wallet action chosen by the mode, which the constructor also
 * uses to pick the visible edits. While typing goes on, textChanged decides whether OK is enabled,
 * and two key handlers keep one shared flag that drives the Caps Lock warning. Pressing OK runs
 * accept, which drains all three edits into local buffers before it looks at the mode, so any
 * attempt that fails afterwards starts again from empty edits. The model has to be set before
 * accept, which does nothing without one.
 */
#include "gui/dialogs/askpassphrasedialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <openssl/crypto.h>

#include "gui/models/walletmodel.h"
#include "ui_askpassphrasedialog.h"
#include "wallet/wallet.h"

namespace {

// Room for the longest passphrase an edit takes, as UTF-8 (a UTF-16 unit becomes at most
// three bytes), so that filling the buffer never reallocates and leaves a copy behind.
const size_t kPassphraseBytes = 3 * AskPassphraseDialog::kMaxPassphraseChars + 1;

// Appends one code point as one to four UTF-8 bytes. The lead byte carries the length mark and the
// top bits, each following byte 0x80 plus six more bits. The caller must have replaced lone
// surrogates already, since none are rejected here.
void AppendUtf8(CSecureText& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // For example U+20AC gives 0xE0 | 0x2, 0x80 | 0x02 and 0x80 | 0x2C, the bytes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Reached only through a surrogate pair, so two UTF-16 units become four bytes, which
        // stays below the three per unit the buffer is sized for.
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A passphrase buffer that is overwritten before it goes, whatever path accept takes.
struct PassphraseBuffer {
    CSecureText text;
    PassphraseBuffer() { text.reserve(kPassphraseBytes); }
    ~PassphraseBuffer()
    {
        // The destructor's body runs before the member's own destructor, so the memory is still
        // held here. Every break and return in accept passes through this.
        if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    }
};

}  // namespace

AskPassphraseDialog::AskPassphraseDialog(Mode mode, QWidget* parent)
    : QDialog(parent), ui(new Ui::AskPassphraseDialog), mode(mode)
{
    ui->setupUi(this);
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3}) {
        edit->setMaxLength(kMaxPassphraseChars);
        // Key presses meant for an edit reach eventFilter first; without this the dialog would not
        // see the letters the edit consumes.
        edit->installEventFilter(this);
    }
    ui->stakingCheckBox->hide();

    switch (mode) {
    case ModeEncrypt:
        ui->warningLabel->setText(
            tr("Enter the new passphrase to the wallet.<br/>Please use a passphrase of <b>10 or more random "
               "characters</b>, or <b>eight or more words</b>."));
        ui->passLabel1->hide();
        ui->passEdit1->hide();
        setWindowTitle(tr("Encrypt wallet"));
        break;
    case ModeUnlockForStaking:
        // Staking differs from a plain unlock only by this box, so the rest of the layout is
        // shared by falling through.
        ui->stakingCheckBox->setChecked(true);
        ui->stakingCheckBox->show();
        [[fallthrough]];
    case ModeUnlock:
        ui->warningLabel->setText(tr("This operation needs your wallet passphrase to unlock the wallet."));
        ui->passLabel2->hide();
        ui->passEdit2->hide();
        ui->passLabel3->hide();
        ui->passEdit3->hide();
        setWindowTitle(tr("Unlock wallet"));
        break;
    case ModeDecrypt:
        ui->warningLabel->setText(tr("This operation needs your wallet passphrase to decrypt the wallet."));
        ui->passLabel2->hide();
        ui->passEdit2->hide();
        ui->passLabel3->hide();
        ui->passEdit3->hide();
        setWindowTitle(tr("Decrypt wallet"));
        break;
    // The one mode that hides nothing: the first edit takes the old passphrase, the other two the
    // new one.
    case ModeChangePassphrase:
        setWindowTitle(tr("Change passphrase"));
        ui->warningLabel->setText(tr("Enter the old and new passphrase to the wallet."));
        break;
    }

    // Called once by hand because no edit has changed yet: it sets the OK button's first state for
    // this mode.
    textChanged();
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3})
        connect(edit, &QLineEdit::textChanged, this, &AskPassphraseDialog::textChanged);
}

AskPassphraseDialog::~AskPassphraseDialog()
{
    // Text still in the edits, as after a cancel, is replaced by as many spaces. Each setText
    // emits textChanged, whose slot reads the form, so this must come before the form is deleted.
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3})
        edit->setText(QString(edit->text().size(), QLatin1Char(' ')));
    delete ui;
}

void AskPassphraseDialog::setModel(WalletModel* walletModel) { model = walletModel; }

void AskPassphraseDialog::TakePassphrase(QLineEdit* edit, CSecureText& out)
{
    // Wiped before clear, because afterwards the size is zero and the call would cover nothing.
    OPENSSL_cleanse(out.data(), out.size());
    out.clear();
    // Shares the edit's buffer; once the edit lets go of it, this is its only holder and
    // can be overwritten in place.
    QString text = edit->text();
    // setText, unlike clear, also drops the edit's undo records, which keep removed text.
    edit->setText(QString());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
            // Skips the low half of the pair just written. The units D83D DE00, for instance, join
            // to U+1F600 and come out once as F0 9F 98 80.
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            // A surrogate without its partner has no UTF-8 form, so the replacement character
            // stands in, three bytes long.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    // Filling a string that is still shared would first detach it and blank only the new copy, so
    // this has to follow the setText above.
    text.fill(QChar(0));
}

void AskPassphraseDialog::accept()
{
    // Returns before the edits are touched, so the typed text stays and the dialog remains open.
    if (!model) return;

    // These live until accept returns, including while message boxes are open. A break without
    // QDialog::accept or reject leaves the dialog open for another try.
    PassphraseBuffer oldpass, newpass1, newpass2;
    TakePassphrase(ui->passEdit1, oldpass.text);
    TakePassphrase(ui->passEdit2, newpass1.text);
    TakePassphrase(ui->passEdit3, newpass2.text);

    switch (mode) {
    case ModeEncrypt: {
        if (newpass1.text.empty() || newpass2.text.empty()) break;
        const QMessageBox::StandardButton retval = QMessageBox::question(
            this, tr("Confirm wallet encryption"),
            tr("Warning: If you encrypt your wallet and lose your passphrase, you will <b>LOSE ALL OF YOUR "
               "COINS</b>!") +
                QStringLiteral("<br><br>") + tr("Are you sure you wish to encrypt your wallet?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (retval != QMessageBox::Yes) {
            // Declining the warning closes the dialog as cancelled, unlike a mismatch, which keeps
            // it open.
            QDialog::reject();
            break;
        }
        // Compared only after the confirmation. The edits are already empty by now, so both
        // entries must be typed again.
        if (newpass1.text != newpass2.text) {
            QMessageBox::critical(this, tr("Wallet encryption failed"), tr("The supplied passphrases do not match."));
            break;
        }
        if (model->setWalletEncrypted(true, newpass1.text)) {
            QMessageBox::warning(
                this, tr("Wallet encrypted"),
                QStringLiteral("<qt>") +
                    tr("mosVantrel will close now to finish the encryption process. Remember that encrypting your "
                       "wallet cannot fully protect your coins from being stolen by malware infecting your "
                       "computer.") +
                    QStringLiteral("<br><br><b>") +
                    tr("IMPORTANT: Any previous backups you have made of your wallet file should be replaced with "
                       "the newly generated, encrypted wallet file. For security reasons, previous backups of the "
                       "unencrypted wallet file will become useless as soon as you start using the new, encrypted "
                       "wallet.") +
                    QStringLiteral("</b></qt>"));
            // Only asks the event loops to end; control comes back here and the dialog is still
            // closed below.
            QCoreApplication::quit();
        } else {
            QMessageBox::critical(this, tr("Wallet encryption failed"),
                                  tr("Wallet encryption failed due to an internal error. Your wallet was not "
                                     "encrypted."));
        }
        // Reached after success and after an internal failure alike, so either outcome closes the
        // dialog with an accepted result.
        QDialog::accept();
        break;
    }
    case ModeUnlockForStaking:
    case ModeUnlock: {
        // A wallet unlocked for staking only is asked again for a payment; its passphrase is
        // checked without locking it, so that a wrong one leaves it staking.
        const bool fUnlocked = model->getEncryptionStatus() == WalletModel::WalletUnlocked;
        const bool fStakingOnly = ui->stakingCheckBox->isChecked();
        // A locked wallet is unlocked for staking only from its first moment: the flag set
        // only after the unlock would let a payment asked for by RPC meanwhile spend from it.
        const bool fWasStakingOnly = fWalletUnlockStakingOnly;
        // An unlocked wallet keeps its present flag until the passphrase has been checked.
        if (!fUnlocked) fWalletUnlockStakingOnly = fStakingOnly;
        if (!(fUnlocked ? model->checkPassphrase(oldpass.text) : model->setWalletLocked(false, oldpass.text))) {
            // Undoes the early change when a locked wallet stays locked; for an unlocked one the
            // value is the same as before.
            fWalletUnlockStakingOnly = fWasStakingOnly;
            QMessageBox::critical(this, tr("Wallet unlock failed"),
                                  tr("The passphrase entered for the wallet decryption was incorrect."));
            break;
        }
        // For an unlocked wallet this is the actual change: with the box unticked, a correct
        // passphrase turns staking only into a full unlock without locking in between.
        fWalletUnlockStakingOnly = fStakingOnly;
        QDialog::accept();
        break;
    }
    case ModeDecrypt:
        if (!model->setWalletEncrypted(false, oldpass.text)) {
            QMessageBox::critical(this, tr("Wallet decryption failed"),
                                  tr("The passphrase entered for the wallet decryption was incorrect."));
            break;
        }
        QDialog::accept();
        break;
    case ModeChangePassphrase:
        if (newpass1.text != newpass2.text) {
            QMessageBox::critical(this, tr("Wallet encryption failed"), tr("The supplied passphrases do not match."));
            break;
        }
        // The old passphrase is verified by this call itself, so a false result is reported as a
        // wrong old passphrase and the dialog stays open.
        if (model->changePassphrase(oldpass.text, newpass1.text)) {
            QMessageBox::information(this, tr("Wallet encrypted"), tr("Wallet passphrase was successfully changed."));
            QDialog::accept();
        } else {
            QMessageBox::critical(this, tr("Wallet encryption failed"),
                                  tr("The passphrase entered for the wallet decryption was incorrect."));
        }
        break;
    }
}

// Enables OK only when each edit the mode uses holds text. Whether the two new entries match is
// left to accept, so a mismatch shows up as a message and not as a disabled button.
void AskPassphraseDialog::textChanged()
{
    bool acceptable = false;
    switch (mode) {
    case ModeEncrypt:
        acceptable = !ui->passEdit2->text().isEmpty() && !ui->passEdit3->text().isEmpty();
        break;
    case ModeUnlockForStaking:
    case ModeUnlock:
    case ModeDecrypt:
        acceptable = !ui->passEdit1->text().isEmpty();
        break;
    case ModeChangePassphrase:
        acceptable = !ui->passEdit1->text().isEmpty() && !ui->passEdit2->text().isEmpty() &&
                     !ui->passEdit3->text().isEmpty();
        break;
    }
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

void AskPassphraseDialog::showCapsWarning()
{
    ui->capsLabel->setText(fCapsLock ? tr("Warning: The Caps Lock key is on!") : QString());
}

// Sees the key presses that reach the dialog itself. The Caps Lock key only flips the flag here,
// whereas a letter typed in an edit sets it outright in eventFilter.
bool AskPassphraseDialog::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QKeyEvent* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_CapsLock) fCapsLock = !fCapsLock;
        showCapsWarning();
    }
    return QDialog::event(event);
}

bool AskPassphraseDialog::eventFilter(QObject* object, QEvent* event)
{
    // A letter of the wrong case for the Shift state means Caps Lock is on; a letter of
    // the right case that it is off; anything else says nothing.
    if (event->type() == QEvent::KeyPress) {
        const QKeyEvent* ke = static_cast<QKeyEvent*>(event);
        const QString str = ke->text();
        if (!str.isEmpty()) {
            const QChar ch = str.at(0);
            const bool fShift = (ke->modifiers() & Qt::ShiftModifier) != 0;
            // With Shift held, "a" means Caps Lock is on and "A" that it is off; without Shift it
            // is the reverse. A digit fails both tests and leaves flag and warning alone.
            if ((fShift && ch.isLower()) || (!fShift && ch.isUpper())) {
                fCapsLock = true;
                showCapsWarning();
            } else if (ch.isLetter()) {
                fCapsLock = false;
                showCapsWarning();
            }
        }
    }
    // The key is only observed: the base class's answer is passed on, so the edit still receives
    // the character.
    return QDialog::eventFilter(object, event);
}
