/*
 * Tests the passphrase dialog, first alone and then on a real wallet. The plain tests cover which
 * fields each mode shows, when OK is enabled, the Caps Lock warning and how the passphrase is
 * taken out of its field. The wallet tests go through Run, which fills a dialog, presses OK and
 * collects the message boxes that BoxAnswers clicks away, and then compare the boxes, the dialog's
 * result and the wallet's state. The staking-only flag is a global, so it is cleared after each
 * wallet test.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogs/askpassphrasedialog.h"
#include "gui_test_util.h"

namespace {

using Mode = AskPassphraseDialog::Mode;

// Borrowed pointers to the dialog's own widgets, valid as long as the dialog lives.
struct Edits {
    QLineEdit *e1, *e2, *e3;
    QCheckBox* staking;
    QPushButton* ok;
    QLabel* caps;
};

// Looks the widgets up by object name. A name that does not match gives a null pointer, except for
// the button box, which is used at once to fetch its OK button.
Edits Find(AskPassphraseDialog& dlg)
{
    return {dlg.findChild<QLineEdit*>("passEdit1"), dlg.findChild<QLineEdit*>("passEdit2"),
            dlg.findChild<QLineEdit*>("passEdit3"), dlg.findChild<QCheckBox*>("stakingCheckBox"),
            dlg.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok),
            dlg.findChild<QLabel*>("capsLabel")};
}

// What one message box showed.
struct Box {
    std::string title, text;
};

// Answers the next message boxes in turn with the given buttons and records them; the
// boxes are opened by whatever runs after the call.
class BoxAnswers {
public:
    // Starts watching at once, so the object must be created before the call that opens the first
    // box. The parameter hides the member of the same name, so the move takes from the parameter.
    explicit BoxAnswers(std::vector<QMessageBox::StandardButton> buttons) : buttons(std::move(buttons)) { Next(); }
    // The pending callback holds this object's address. Deleting the timer keeps it from firing
    // after the object is gone; the QPointer is null if the timer has already been deleted.
    ~BoxAnswers()
    {
        if (watch) delete watch.data();
    }
    std::vector<Box> seen;

private:
    void Next()
    {
        // Stops when there are as many boxes seen as answers given. With an empty list no watch is
        // ever set, and a box that did appear would stay open.
        if (seen.size() == buttons.size()) return;
        watch = WhenModal<QMessageBox>([this](QMessageBox* box) {
            seen.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            // The box was recorded just before, so its answer is at size - 1. With {Yes, Ok} the
            // first box makes the size 1 and gets buttons[0], Yes; the second makes it 2 and gets
            // buttons[1], Ok.
            const QMessageBox::StandardButton answer = buttons[seen.size() - 1];
            // Must come before the click: the click lets the tested code go on, and it may open
            // the next box straight away.
            Next();
            box->button(answer)->click();
        });
    }
    std::vector<QMessageBox::StandardButton> buttons;
    QPointer<QTimer> watch;
};

TEST(AskPassphraseDialog, EachModeShapesTheFormAndItsOkRule)
{
    // The flags edit1 to edit3 say which passphrase fields the mode shows; they also decide below
    // which fields OK depends on.
    struct ModeCase {
        Mode mode;
        const char* title;
        bool edit1, edit2, edit3, staking, stakingChecked;
    };
    const ModeCase cases[] = {
        {AskPassphraseDialog::ModeEncrypt, "Encrypt wallet", false, true, true, false, false},
        {AskPassphraseDialog::ModeUnlockForStaking, "Unlock wallet", true, false, false, true, true},
        {AskPassphraseDialog::ModeUnlock, "Unlock wallet", true, false, false, false, false},
        {AskPassphraseDialog::ModeChangePassphrase, "Change passphrase", true, true, true, false, false},
        {AskPassphraseDialog::ModeDecrypt, "Decrypt wallet", true, false, false, false, false},
    };
    for (const ModeCase& c : cases) {
        AskPassphraseDialog dlg(c.mode);
        const Edits e = Find(dlg);
        EXPECT_EQ(dlg.windowTitle().toStdString(), c.title) << c.mode;
        // isHidden reports an explicit hide even though the dialog is never shown here; isVisible
        // would be false for every field.
        EXPECT_EQ(!e.e1->isHidden(), c.edit1) << c.mode;
        EXPECT_EQ(!e.e2->isHidden(), c.edit2) << c.mode;
        EXPECT_EQ(!e.e3->isHidden(), c.edit3) << c.mode;
        EXPECT_EQ(!e.staking->isHidden(), c.staking) << c.mode;
        EXPECT_EQ(e.staking->isChecked(), c.stakingChecked) << c.mode;
        for (QLineEdit* edit : {e.e1, e.e2, e.e3}) EXPECT_EQ(edit->maxLength(), 1024);

        // OK only once every shown edit holds something, whatever the hidden ones hold.
        EXPECT_FALSE(e.ok->isEnabled()) << c.mode;
        // Each bit fills one field: 1 the first, 2 the second, 4 the third. Encrypt shows the
        // second and third, so masks 6 and 7 enable OK, while 2, 4 or 5 do not.
        for (int mask = 1; mask < 8; ++mask) {
            e.e1->setText(mask & 1 ? "x" : "");
            e.e2->setText(mask & 2 ? "y" : "");
            e.e3->setText(mask & 4 ? "z" : "");
            // For each field: either the mode hides it or this mask fills it.
            const bool full = (!c.edit1 || (mask & 1)) && (!c.edit2 || (mask & 2)) && (!c.edit3 || (mask & 4));
            EXPECT_EQ(e.ok->isEnabled(), full) << c.mode << " mask " << mask;
        }
    }
}

TEST(AskPassphraseDialog, CapsLockWarningFollowsTheCaseOfTypedLetters)
{
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlock);
    const Edits e = Find(dlg);
    // The order of the keys is part of the test, because the warning carries over from one to the
    // next. The '1' and the space are not letters and follow a letter that raised the warning, so
    // they must keep it.
    struct Key {
        char key;
        Qt::KeyboardModifiers mods;
        bool warned;
    };
    const Key keys[] = {
        {'a', Qt::ShiftModifier, true},  // lowercase while Shift is held
        {'1', Qt::NoModifier, true},     // not a letter: unchanged
        {'a', Qt::NoModifier, false},    // the expected case
        {'A', Qt::NoModifier, true},     // uppercase without Shift
        {' ', Qt::NoModifier, true},
        {'A', Qt::ShiftModifier, false},
    };
    for (const Key& k : keys) {
        const QString text = QString(QLatin1Char(k.key));
        // The key code is the same for all six events; the typed text and the modifiers are what
        // differ, and the warning has to follow from them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, k.mods, text);
        QCoreApplication::sendEvent(e.e1, &press);
        EXPECT_EQ(e.caps->text().isEmpty(), !k.warned) << k.key << " " << int(k.mods);
    }
    EXPECT_EQ(e.e1->text().size(), 6) << "the keys still reach the edit";
}

TEST(AskPassphraseDialog, PassphraseLeavesTheEditAsUtf8InPlace)
{
    QLineEdit edit;
    // a, a-umlaut, a character outside the basic plane, a lone surrogate.
    QString text = QStringLiteral("a\u00e4") + QString::fromUcs4(U"\U0001F600") + QChar(0xD800);
    edit.setText(text);
    // QString shares its data between copies, so the test gives up its own reference and does not
    // hold on to the text placed in the edit.
    text.clear();
    CSecureText out;
    // Room for the longest passphrase the dialog's fields allow: 1024 UTF-16 units at up to 3
    // bytes each, plus one, makes 3073. A character outside the basic plane needs 4 bytes but uses
    // two units, so it stays within this.
    out.reserve(3 * 1024 + 1);
    // Taken after the reserve, to show later that filling the string did not move it to a new
    // buffer and leave a copy behind in the old one.
    const char* buffer = out.data();
    // Earlier content, which must be replaced and not added to.
    out = "old";
    AskPassphraseDialog::TakePassphrase(&edit, out);
    // The bytes in turn: "a"; C3 A4 for the umlaut; F0 9F 98 80 for the surrogate pair joined into
    // one character; and EF BF BD, the replacement character, for the lone surrogate.
    EXPECT_EQ(std::string(out.begin(), out.end()), "a\xC3\xA4\xF0\x9F\x98\x80\xEF\xBF\xBD");
    EXPECT_EQ(out.data(), buffer) << "filled without reallocating";
    EXPECT_TRUE(edit.text().isEmpty()) << "the edit lets go of the passphrase at once";
}

TEST(AskPassphraseDialog, WithoutAModelOkChangesNothing)
{
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlock);
    const Edits e = Find(dlg);
    e.e1->setText("secret");
    // With no model set, accept returns early: the result stays at its initial 0 and the field
    // keeps its text, unlike on a wallet, where Run expects it to be emptied.
    dlg.accept();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(e.e1->text(), QStringLiteral("secret"));
}

class PassphraseWalletTest : public WalletChainTest {
protected:
    void SetUp() override
    {
        WalletChainTest::SetUp();
        model.reset(new WalletModel(wallet.get(), nullptr));
    }
    void TearDown() override
    {
        // The model was built on the raw wallet pointer, so it goes before the base class takes
        // the wallet down. The flag is reset because it is global and would carry over to the next
        // test, and events still queued are handled while the wallet exists.
        model.reset();
        fWalletUnlockStakingOnly = false;
        QCoreApplication::processEvents();
        WalletChainTest::TearDown();
    }
    // Leaves the wallet encrypted and locked, which is where the unlock and change tests start.
    void Encrypt(const char* pass)
    {
        ASSERT_TRUE(model->setWalletEncrypted(true, CSecureText(pass)));
        ASSERT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    }
    // Runs OK on a dialog of the mode with the three edits filled.
    int Run(Mode mode, const char* p1, const char* p2, const char* p3, std::vector<QMessageBox::StandardButton> answers,
            std::vector<Box>* boxes, bool* stillOpen = nullptr, bool uncheckStaking = false)
    {
        AskPassphraseDialog dlg(mode);
        dlg.setModel(model.get());
        const Edits e = Find(dlg);
        e.e1->setText(p1);
        e.e2->setText(p2);
        e.e3->setText(p3);
        if (uncheckStaking) e.staking->setChecked(false);
        // Shown so that isVisible can tell afterwards whether OK closed the dialog or left it open
        // for another try.
        dlg.show();
        {
            // Lives in its own block around accept: it is ready before the first box can open, and
            // its watch is removed before the checks that follow.
            BoxAnswers script(std::move(answers));
            dlg.accept();
            *boxes = script.seen;
        }
        if (stillOpen) *stillOpen = dlg.isVisible();
        // The edits never keep a passphrase once OK was pressed.
        for (QLineEdit* edit : {e.e1, e.e2, e.e3}) EXPECT_TRUE(edit->text().isEmpty());
        // A dialog that stays open still has its initial result 0, which equals QDialog::Rejected.
        // A caller that must tell a refusal from a closed dialog therefore needs stillOpen as
        // well.
        return dlg.result();
    }
    std::unique_ptr<WalletModel> model;
};

TEST_F(PassphraseWalletTest, EncryptionAsksFirstAndChecksTheRepeat)
{
    std::vector<Box> boxes;
    bool open = false;
    // Declined: rejected, the wallet untouched.
    EXPECT_EQ(Run(AskPassphraseDialog::ModeEncrypt, "", "one", "one", {QMessageBox::Cancel}, &boxes, &open),
              QDialog::Rejected);
    // An ASSERT, since the next lines index into the list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Confirm wallet encryption");
    EXPECT_NE(boxes[0].text.find("<b>LOSE ALL OF YOUR COINS</b>!<br><br>Are you sure"), std::string::npos);
    EXPECT_FALSE(open);
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnencrypted);

    // Two different passphrases: the question, then the mismatch; the dialog stays.
    Run(AskPassphraseDialog::ModeEncrypt, "", "one", "two", {QMessageBox::Yes, QMessageBox::Ok}, &boxes, &open);
    // The question comes before the two passphrases are compared, so a mismatch shows two boxes
    // and the second is the error.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Wallet encryption failed");
    EXPECT_EQ(boxes[1].text, "The supplied passphrases do not match.");
    EXPECT_TRUE(open);
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnencrypted);

    // Matching: encrypted, announced, closed as accepted.
    EXPECT_EQ(Run(AskPassphraseDialog::ModeEncrypt, "", "one", "one", {QMessageBox::Yes, QMessageBox::Ok}, &boxes,
                  &open),
              QDialog::Accepted);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Wallet encrypted");
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the phrase.
    EXPECT_EQ(boxes[1].text.rfind("<qt>mosVantrel will close now", 0), 0u);
    EXPECT_FALSE(open);
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    // Unlocking proves that the wallet was encrypted with the typed passphrase.
    EXPECT_TRUE(model->setWalletLocked(false, CSecureText("one")));
}

TEST_F(PassphraseWalletTest, UnlockSetsTheStakingOnlyFlagFromTheBox)
{
    Encrypt("right");
    std::vector<Box> boxes;
    bool open = false;
    Run(AskPassphraseDialog::ModeUnlockForStaking, "wrong", "", "", {QMessageBox::Ok}, &boxes, &open);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Wallet unlock failed");
    EXPECT_EQ(boxes[0].text, "The passphrase entered for the wallet decryption was incorrect.");
    EXPECT_TRUE(open);
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    EXPECT_FALSE(fWalletUnlockStakingOnly) << "a failed unlock leaves the flag as it was";

    // The flag as the keys become usable: a payment asked for by RPC at that moment must
    // already meet it.
    std::vector<bool> flagsAtUnlock;
    // The connection ends by itself when the test does. It is declared after the vector it writes
    // to, so it is cut before that vector is destroyed.
    boost::signals2::scoped_connection conn = wallet->StatusChanged.connect([&](CCryptoKeyStore* keystore) {
        // Locking the wallet for the next case may raise the same signal, so only notifications
        // with the keys available are recorded.
        if (!keystore->IsLocked()) flagsAtUnlock.push_back(fWalletUnlockStakingOnly);
    });
    struct UnlockCase {
        Mode mode;
        bool uncheck, stakingOnly;
    };
    const UnlockCase cases[] = {
        {AskPassphraseDialog::ModeUnlockForStaking, false, true},
        {AskPassphraseDialog::ModeUnlock, false, false},
        {AskPassphraseDialog::ModeUnlockForStaking, true, false},
    };
    for (const UnlockCase& c : cases) {
        ASSERT_TRUE(model->setWalletLocked(true));
        // Starts from the opposite of the expected value, so the check cannot pass unless the
        // dialog has set the flag.
        fWalletUnlockStakingOnly = !c.stakingOnly;
        // No answers are given, because a successful unlock should open no box.
        EXPECT_EQ(Run(c.mode, "right", "", "", {}, &boxes, &open, c.uncheck), QDialog::Accepted) << c.mode;
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
        EXPECT_EQ(fWalletUnlockStakingOnly, c.stakingOnly) << c.mode << " " << c.uncheck;
        // Exactly one entry: a single notification came with the keys unlocked, and the flag had
        // its final value by then.
        EXPECT_EQ(flagsAtUnlock, std::vector<bool>{c.stakingOnly}) << c.mode << " " << c.uncheck;
        flagsAtUnlock.clear();
    }
}

// On a wallet unlocked for staking only (a payment asking for the keys) the dialog only
// checks the passphrase: a wrong one leaves the wallet unlocked for staking only, the right
// one clears the flag, and the wallet is not locked on either way.
TEST_F(PassphraseWalletTest, AStakingOnlyWalletIsCheckedNotLocked)
{
    Encrypt("right");
    // Unlocked here once for all cases; the loop then sets the flag that limits the wallet to
    // staking.
    ASSERT_TRUE(model->setWalletLocked(false, CSecureText("right")));
    struct CheckCase {
        const char* pass;
        int result;
        size_t boxes;
        bool stakingOnly;
    };
    // "right " with a trailing space must fail like any other wrong passphrase, so the text may
    // not be trimmed before the check.
    const CheckCase cases[] = {
        {"wrong", QDialog::Rejected, 1, true},
        {"right ", QDialog::Rejected, 1, true},
        {"right", QDialog::Accepted, 0, false},
    };
    for (const CheckCase& c : cases) {
        // Set again for every case, so that none depends on what the one before left behind.
        fWalletUnlockStakingOnly = true;
        std::vector<Box> boxes;
        bool open = false;
        // One answer ready in every case, so that a box where none belongs fails the test
        // instead of waiting for a click.
        EXPECT_EQ(Run(AskPassphraseDialog::ModeUnlock, c.pass, "", "", {QMessageBox::Ok}, &boxes, &open), c.result)
            << c.pass;
        ASSERT_EQ(boxes.size(), c.boxes) << c.pass;
        if (c.boxes) {
            EXPECT_EQ(boxes[0].title, "Wallet unlock failed");
            EXPECT_EQ(boxes[0].text, "The passphrase entered for the wallet decryption was incorrect.");
        }
        EXPECT_EQ(open, c.result != QDialog::Accepted) << c.pass;
        EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked) << c.pass;
        EXPECT_EQ(fWalletUnlockStakingOnly, c.stakingOnly) << c.pass;
    }
}

TEST_F(PassphraseWalletTest, PassphraseChangeAndDecryption)
{
    Encrypt("old");
    std::vector<Box> boxes;
    bool open = false;
    // The old passphrase is correct here, so the differing repeat is the one reason left for the
    // failure.
    Run(AskPassphraseDialog::ModeChangePassphrase, "old", "new", "other", {QMessageBox::Ok}, &boxes, &open);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The supplied passphrases do not match.");
    EXPECT_TRUE(open);

    // Now the repeat matches and the old passphrase is wrong, which gives the other failure. The
    // dialog stays open in both cases.
    Run(AskPassphraseDialog::ModeChangePassphrase, "wrong", "new", "new", {QMessageBox::Ok}, &boxes, &open);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Wallet encryption failed");
    EXPECT_EQ(boxes[0].text, "The passphrase entered for the wallet decryption was incorrect.");
    EXPECT_TRUE(open);

    EXPECT_EQ(Run(AskPassphraseDialog::ModeChangePassphrase, "old", "new", "new", {QMessageBox::Ok}, &boxes, &open),
              QDialog::Accepted);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Wallet encrypted");
    EXPECT_EQ(boxes[0].text, "Wallet passphrase was successfully changed.");
    // The old passphrase must be refused and the new one accepted, which shows that the change
    // reached the wallet and not just the message.
    EXPECT_FALSE(model->setWalletLocked(false, CSecureText("old")));
    EXPECT_TRUE(model->setWalletLocked(false, CSecureText("new")));

    // Decryption is not offered: always the failure box, even with the right passphrase.
    Run(AskPassphraseDialog::ModeDecrypt, "new", "", "", {QMessageBox::Ok}, &boxes, &open);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Wallet decryption failed");
    EXPECT_TRUE(open);
}

}  // namespace
