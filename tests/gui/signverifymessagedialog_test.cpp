/*
 * Tests the sign and verify tabs against the node's signmessage and verifymessage commands, which
 * serve as the independent reference. The fixture makes its wallet the global one, so the dialog
 * and the commands work with the same keys. Sign and Verify fill in a tab, click its button and
 * return the text shown; RpcSign and RpcVerify do the same work without the dialog. On top of
 * these, the tests cover text conversion, bad addresses and signatures, unlocking, focus, layout
 * and the address picker. The widgets are found by object name, with the suffix _SM or _VM telling
 * the tab.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "crypto/key.h"
#include "gui/dialogs/signverifymessagedialog.h"
#include "gui/pages/addressbookpage.h"
#include "gui/widgets/inputwidgets.h"
#include "gui_test_util.h"
#include "node/init.h"
#include "rpc/message_cmds.h"
#include "support/hash.h"
#include "support/version.h"

namespace {

typedef SignVerifyMessageDialog SVD;

// The dialog's wallet is also the node's (pwalletMain), as in the program.
class SignVerifyMessageDialogTest : public AddressBookWalletTest {
protected:
    void SetUp() override
    {
        AddressBookWalletTest::SetUp();
        // The commands take no wallet argument, so the global has to point at this wallet before
        // RpcSign is called. The old pointer is kept for TearDown.
        savedWallet = pwalletMain;
        pwalletMain = wallet.get();
        dlg.reset(new SVD());
        dlg->setModel(model.get());
        dlg->show();
    }
    void TearDown() override
    {
        // The dialog goes while its model still exists, and the global is put back before the base
        // class tears down, so it does not outlast this test's wallet.
        dlg.reset();
        pwalletMain = savedWallet;
        AddressBookWalletTest::TearDown();
    }
    template <typename T>
    T* W(const char* name)
    {
        // Both the type and the object name must match. GoogleTest's ASSERT macros cannot be used
        // in a function that returns a value, so EXPECT reports the name that was not found.
        T* widget = dlg->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Signs message with address on the sign tab; returns the signature shown.
    QString Sign(const QString& address, const QString& message)
    {
        dlg->showTab_SM(true);
        W<QValidatedLineEdit>("addressIn_SM")->setText(address);
        W<QPlainTextEdit>("messageIn_SM")->setPlainText(message);
        // click() runs the handler before it returns, including any unlock request it raises, so
        // the signature field can be read straight away. The tests below expect it to be empty
        // when signing fails.
        W<QPushButton>("signMessageButton_SM")->click();
        return W<QLineEdit>("signatureOut_SM")->text();
    }
    // Verifies on the verify tab; returns the status text.
    QString Verify(const QString& address, const QString& message, const QString& signature)
    {
        dlg->showTab_VM(true);
        W<QValidatedLineEdit>("addressIn_VM")->setText(address);
        W<QPlainTextEdit>("messageIn_VM")->setPlainText(message);
        W<QValidatedLineEdit>("signatureIn_VM")->setText(signature);
        W<QPushButton>("verifyMessageButton_VM")->click();
        return W<QLabel>("statusLabel_VM")->text();
    }
    bool RpcVerify(const QString& address, const QString& message, const QString& signature)
    {
        // The command wants the signature before the message, the other way round from this
        // helper's and Verify's parameters.
        Array params{Value(address.toStdString()), Value(signature.toStdString()), Value(message.toStdString())};
        return verifymessage(params, false).get_bool();
    }
    QString RpcSign(const QString& address, const QString& message)
    {
        Array params{Value(address.toStdString()), Value(message.toStdString())};
        return QString::fromStdString(signmessage(params, false).get_str());
    }
    static bool Red(QLabel* label) { return label->styleSheet() == QStringLiteral("QLabel { color: red; }"); }
    static bool Green(QLabel* label) { return label->styleSheet() == QStringLiteral("QLabel { color: green; }"); }
    // Any style sheet at all counts as a mark; the status colours above are compared with their
    // exact text.
    static bool MarkedInvalid(QLineEdit* edit) { return !edit->styleSheet().isEmpty(); }

    CWallet* savedWallet = nullptr;
    std::unique_ptr<SVD> dlg;
};

// QLabel::text() returns the markup as it was set, so the tags belong to the expected text.
const QString kVerified = QStringLiteral("<nobr>Message verified.</nobr>");
const QString kFailed = QStringLiteral("<nobr>Message verification failed.</nobr>");
const QString kDigest =
    QStringLiteral("The signature did not match the message digest. Please check the signature and try again.");

TEST_F(SignVerifyMessageDialogTest, SignaturesAreInterchangeableWithTheMessageCommands)
{
    // An ordinary text, an empty one, and one with a line feed and characters outside ASCII, which
    // toStdString() hands to the commands as UTF-8.
    const QString messages[] = {QStringLiteral("I own this address."), QString(),
                                QStringLiteral("Zeilen\nmit Umlauten: \u00e4\u00f6\u00fc \u20ac")};
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        const QString signature = Sign(Mine(), message);
        EXPECT_EQ(W<QLabel>("statusLabel_SM")->text(), QStringLiteral("<nobr>Message signed.</nobr>"));
        EXPECT_TRUE(Green(W<QLabel>("statusLabel_SM")));
        // 65 bytes is a compact signature: one header byte and two numbers of 32 bytes each.
        EXPECT_EQ(QByteArray::fromBase64(signature.toLatin1()).size(), 65);
        EXPECT_TRUE(RpcVerify(Mine(), message, signature));
        EXPECT_EQ(Verify(Mine(), message, signature), kVerified);
        EXPECT_TRUE(Green(W<QLabel>("statusLabel_VM")));

        // Now the other way round: the command signs and the dialog verifies, with a second
        // address of the wallet.
        const QString fromRpc = RpcSign(Addr(savings), message);
        EXPECT_EQ(Verify(Addr(savings), message, fromRpc), kVerified);
        // Another address, or one more line break, and it no longer holds.
        EXPECT_EQ(Verify(Mine(), message, fromRpc), kFailed);
        EXPECT_TRUE(Red(W<QLabel>("statusLabel_VM")));
        // Verifying recovers a public key from signature and message. With a changed message this
        // mostly yields some other key, which gives the failed status, but it can also yield none,
        // which gives the digest status. Both are right, and which one comes depends on the
        // signature.
        const QString longer = Verify(Addr(savings), message + QStringLiteral("\n"), fromRpc);
        EXPECT_TRUE(longer == kFailed || longer == kDigest) << longer.toStdString();
    }
    // The empty message's hash covers the prefix and a zero length.
    CHashWriter ss(SERIAL_HASH, PROTOCOL_VERSION);
    // Each string is written with its length in front: the prefix of 27 characters, then a length
    // of zero with no text after it.
    ss << std::string("mosVantrel Signed Message:\n") << std::string();
    EXPECT_EQ(MessageHash(std::string()), ss.GetHash());
}

// Keys text into a message box as a user would: Enter for a line feed, Shift+Enter for
// U+2028 (the line break it inserts), every other character as the text of a key press
// (as a keyboard layout or compose key delivers a no-break space).
static void TypeInto(QPlainTextEdit* box, const QString& text)
{
    box->clear();
    // Each character must add exactly one to the document, which the count at the end checks:
    // "a\tb" has to give 3 + 1 = 4. A Tab that moved the focus instead of being inserted would
    // show up there.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) QTest::keyClick(box, Qt::Key_Return);
        else if (c == QChar::LineSeparator)
            QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(box, Qt::Key_Tab);
        else {
            // QTest::keyClick takes a plain char, too narrow for U+00A0, so the key event is built
            // by hand and carries the character as its text. sendEvent delivers it before
            // returning, so the event may live on the stack.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // One character per key, and the paragraph separator every document ends with.
    ASSERT_EQ(box->document()->characterCount(), text.size() + 1) << "every key arrived";
}

TEST_F(SignVerifyMessageDialogTest, MessagesAreSignedAsTheBoxHoldsThem)
{
    struct Case {
        const char* name;
        QString text;        // put into the box
        QString signedText;  // what the node's commands must be given for the same signature
        bool typeable;       // also keyed in, not only pasted
    };
    // The three kinds of line break other than a plain line feed are all signed as one "\n", so
    // "a\r\nb" becomes three characters. The no-break space, tab and direction mark stay as they
    // are, since a changed character would change the hash.
    const Case cases[] = {
        {"no-break space", QStringLiteral("a\u00a0b"), QStringLiteral("a\u00a0b"), true},
        {"line separator", QStringLiteral("a\u2028b"), QStringLiteral("a\nb"), true},
        {"tab", QStringLiteral("a\tb"), QStringLiteral("a\tb"), true},
        // A format character is not typed but pasted (or put in by an input method).
        {"right-to-left override", QStringLiteral("\u202e1.0 KUVAR"), QStringLiteral("\u202e1.0 KUVAR"), false},
        {"trailing line feed", QStringLiteral("a\n"), QStringLiteral("a\n"), true},
        {"lines", QStringLiteral("first line\nsecond\n\n last"), QStringLiteral("first line\nsecond\n\n last"), true},
        {"paragraph separator", QStringLiteral("a\u2029b"), QStringLiteral("a\nb"), false},
        {"carriage return and line feed", QStringLiteral("a\r\nb"), QStringLiteral("a\nb"), false},
    };
    for (const Case& k : cases) {
        // Eight rows are pasted and the five typeable ones also keyed in, which makes 13 passes.
        for (const bool typed : {false, true}) {
            if (typed && !k.typeable) continue;
            SCOPED_TRACE(std::string(k.name) + (typed ? ", typed" : ", pasted"));
            const auto enter = [&](const char* boxName) {
                QPlainTextEdit* box = W<QPlainTextEdit>(boxName);
                if (typed) TypeInto(box, k.text);
                else
                    box->setPlainText(k.text);
            };
            dlg->showTab_SM(true);
            W<QValidatedLineEdit>("addressIn_SM")->setText(Mine());
            enter("messageIn_SM");
            W<QPushButton>("signMessageButton_SM")->click();
            const QString signature = W<QLineEdit>("signatureOut_SM")->text();
            // The node checks the dialog's signature here, and below the dialog checks the node's.
            // Were the dialog tested only against itself, the same wrong conversion on both tabs
            // would go unnoticed.
            EXPECT_TRUE(RpcVerify(Mine(), k.signedText, signature));

            dlg->showTab_VM(true);
            W<QValidatedLineEdit>("addressIn_VM")->setText(Mine());
            enter("messageIn_VM");
            W<QValidatedLineEdit>("signatureIn_VM")->setText(RpcSign(Mine(), k.signedText));
            W<QPushButton>("verifyMessageButton_VM")->click();
            // Compared as std::string so that a failure prints readable text.
            EXPECT_EQ(W<QLabel>("statusLabel_VM")->text().toStdString(), kVerified.toStdString());
        }
    }
}

TEST_F(SignVerifyMessageDialogTest, AddressChecksOnBothTabs)
{
    // The network flag decides how an address is encoded, so it is switched just for this one call
    // and set back to true before anything else runs.
    const QString mainNet = [this] {
        fTestNet = false;
        const QString text = Addr(c);
        fTestNet = true;
        return text;
    }();
    // This decodes as a valid address but stands for a script hash, so it gets past the validity
    // check and fails at the next one, which asks for a key.
    const QString script = QString::fromStdString(CCaldrixAddress(CScriptID(uint160(7))).ToString());
    const QString invalid = QStringLiteral("The entered address is invalid. Please check the address and try again.");
    const QString notKey =
        QStringLiteral("The entered address does not refer to a key. Please check the address and try again.");
    struct Case {
        const char* name;
        QString address, text;
    };
    // The bad checksum row keeps the first 33 characters and puts "a" after them, or "b" if the
    // address already ends in "a".
    const Case cases[] = {
        {"empty", QString(), invalid},
        {"the other network's", mainNet, invalid},
        {"bad checksum", Mine().left(33) + (Mine().endsWith(QLatin1Char('a')) ? "b" : "a"), invalid},
        {"a script", script, notKey},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Sign does not empty this field itself, so the old text shows whether the dialog does.
        W<QLineEdit>("signatureOut_SM")->setText(QStringLiteral("old signature"));
        Sign(k.address, QStringLiteral("m"));
        EXPECT_EQ(W<QLabel>("statusLabel_SM")->text(), k.text);
        EXPECT_TRUE(Red(W<QLabel>("statusLabel_SM")));
        EXPECT_TRUE(MarkedInvalid(W<QValidatedLineEdit>("addressIn_SM")));
        EXPECT_EQ(W<QLineEdit>("signatureOut_SM")->text(), QString()) << "no earlier signature stays";

        // "AAAA" decodes to only three bytes and could not pass as a signature. That its field
        // stays unmarked shows that a bad address ends the check before the signature is looked
        // at.
        EXPECT_EQ(Verify(k.address, QStringLiteral("m"), QStringLiteral("AAAA")), k.text);
        EXPECT_TRUE(MarkedInvalid(W<QValidatedLineEdit>("addressIn_VM")));
        EXPECT_FALSE(MarkedInvalid(W<QValidatedLineEdit>("signatureIn_VM")));
    }
}

TEST_F(SignVerifyMessageDialogTest, SigningNeedsTheKeyAndTheUnlock)
{
    // Valid, but another's.
    EXPECT_EQ(Sign(Addr(a), QStringLiteral("m")), QString());
    // The wallet is not encrypted yet, so this result comes from the missing key alone.
    EXPECT_EQ(W<QLabel>("statusLabel_SM")->text(), QStringLiteral("Private key for the entered address is not available."));
    EXPECT_TRUE(Red(W<QLabel>("statusLabel_SM")));

    CSecureText pass;
    pass = "pw";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    // Encrypting leaves the wallet locked, which the remaining steps rely on.
    ASSERT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    // Nobody answers the unlock request: as when the passphrase dialog is cancelled.
    EXPECT_EQ(Sign(Mine(), QStringLiteral("m")), QString());
    // Nothing is connected to requireUnlock yet, so the wallet is still locked when the signal
    // returns.
    EXPECT_EQ(W<QLabel>("statusLabel_SM")->text(), QStringLiteral("Wallet unlock was cancelled."));

    // Unlocked for this signature only, locked again afterwards.
    int asked = 0;
    // The slot runs inside the signal, in the same thread, so the wallet is open by the time the
    // dialog goes on. It holds pass and asked by reference.
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&] {
        asked++;
        model->setWalletLocked(false, pass);
    });
    const QString signature = Sign(Mine(), QStringLiteral("m"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(RpcVerify(Mine(), QStringLiteral("m"), signature));
    // The dialog has to lock the wallet again itself; nothing in this test does.
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    // The relocked wallet still finds no key for another's address, after asking again.
    EXPECT_EQ(Sign(Addr(a), QStringLiteral("m")), QString());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(W<QLabel>("statusLabel_SM")->text(), QStringLiteral("Private key for the entered address is not available."));
}

TEST_F(SignVerifyMessageDialogTest, SignaturesThatDoNotDecodeOrDerive)
{
    const QString message = QStringLiteral("m");
    const QString signature = RpcSign(Mine(), message);
    // 65 bytes make 21 groups of three and two bytes over, so 22 groups of four characters, the
    // last one ending in "=". The cut positions below depend on this length.
    ASSERT_EQ(signature.size(), 88);
    const QString undecodable =
        QStringLiteral("The signature could not be decoded. Please check the signature and try again.");
    struct Case {
        const char* name;
        QString signature, text;
        bool marked;
    };
    // Cutting after 85 characters leaves one character of a new group, and after 87 only the "="
    // is gone; both fail to decode. An empty text decodes to no bytes, so it fails one step later,
    // where a key is derived. The field is marked only when no key comes out: another message's
    // signature is well formed and stays unmarked.
    const Case cases[] = {
        // Decoding stops at "!": 21 whole groups before it, 63 bytes, no key.
        {"cut after whole groups", signature.left(84) + QStringLiteral("!") + signature.mid(84), kDigest, true},
        {"cut inside a group", signature.left(85) + QStringLiteral("!") + signature.mid(85), undecodable, true},
        {"fill missing", signature.left(87), undecodable, true},
        {"empty", QString(), kDigest, true},
        {"another message's", RpcSign(Mine(), QStringLiteral("n")), kFailed, false},
        {"whole", signature, kVerified, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Verify(Mine(), message, k.signature), k.text);
        EXPECT_EQ(MarkedInvalid(W<QValidatedLineEdit>("signatureIn_VM")), k.marked);
        // Starts the next row from an emptied tab, as the last two rows expect no mark.
        W<QPushButton>("clearButton_VM")->click();
    }
}

TEST_F(SignVerifyMessageDialogTest, StatusClearingClearButtonsAndTabs)
{
    Sign(Mine(), QStringLiteral("m"));
    QLineEdit* signatureOut = W<QLineEdit>("signatureOut_SM");
    ASSERT_FALSE(signatureOut->text().isEmpty());
    QTest::mouseClick(signatureOut, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(signatureOut->selectedText(), signatureOut->text()) << "one click selects the whole signature";
    // The same click also takes away the status left by signing.
    EXPECT_EQ(W<QLabel>("statusLabel_SM")->text(), QString());

    W<QPushButton>("copySignatureButton_SM")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), signatureOut->text());

    W<QPushButton>("clearButton_SM")->click();
    EXPECT_EQ(W<QValidatedLineEdit>("addressIn_SM")->text(), QString());
    EXPECT_EQ(W<QPlainTextEdit>("messageIn_SM")->toPlainText(), QString());
    EXPECT_EQ(signatureOut->text(), QString());

    // Paste and pre-filled addresses move on to the message.
    QApplication::clipboard()->setText(Addr(savings));
    W<QPushButton>("pasteButton_SM")->click();
    EXPECT_EQ(W<QValidatedLineEdit>("addressIn_SM")->text(), Addr(savings));
    // focusWidget() on the dialog gives the child that holds the focus within it, even when the
    // window is not the active one.
    EXPECT_EQ(dlg->focusWidget(), W<QPlainTextEdit>("messageIn_SM"));
    dlg->showTab_VM(true);
    dlg->setAddress_VM(Addr(a));
    EXPECT_EQ(W<QTabWidget>("tabWidget")->currentIndex(), 1);
    EXPECT_EQ(W<QValidatedLineEdit>("addressIn_VM")->text(), Addr(a));
    EXPECT_EQ(dlg->focusWidget(), W<QPlainTextEdit>("messageIn_VM"));

    // Verifying with empty fields produces an error status, which gives the click below something
    // to clear.
    Verify(QString(), QString(), QString());
    ASSERT_FALSE(W<QLabel>("statusLabel_VM")->text().isEmpty());
    QTest::mouseClick(W<QValidatedLineEdit>("signatureIn_VM"), Qt::LeftButton);
    EXPECT_EQ(W<QLabel>("statusLabel_VM")->text(), QString());
    W<QPushButton>("clearButton_VM")->click();
    EXPECT_FALSE(MarkedInvalid(W<QValidatedLineEdit>("addressIn_VM")));
    EXPECT_EQ(W<QValidatedLineEdit>("addressIn_VM")->text(), QString());
}

// Opened on either tab (the menu's Sign Message... and Verify Message...), the dialog puts
// the focus in the tab's address field, where the user starts typing.
TEST_F(SignVerifyMessageDialogTest, EachTabOpensOnItsAddressField)
{
    // The second round starts from a dialog that has already been opened on both tabs.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The focus is first put somewhere else, so that a focus left over from before cannot pass
        // the test.
        W<QPlainTextEdit>("messageIn_SM")->setFocus(Qt::OtherFocusReason);
        dlg->hide();
        dlg->showTab_VM(true);
        EXPECT_EQ(dlg->focusWidget(), W<QWidget>("addressIn_VM"));
        dlg->showTab_SM(true);
        EXPECT_EQ(dlg->focusWidget(), W<QWidget>("addressIn_SM"));
    }
}

// The two-sentence statuses wrap to three lines in the dialog's first size. Each status, in
// the order a user meets them, gets all the height its lines need and stays inside its tab,
// also in a larger font, where three lines are taller than the row's spacers.
TEST_F(SignVerifyMessageDialogTest, StatusesShowEveryLine)
{
    dlg->resize(700, 380);
    const QString script = QString::fromStdString(CCaldrixAddress(CScriptID(uint160(7))).ToString());
    const QString signature = RpcSign(Mine(), QStringLiteral("m"));
    // Zero stands for the label's own font, which the first pass leaves alone; a point size must
    // be above zero to be set.
    for (const int pointSize : {0, 14}) {
        SCOPED_TRACE(pointSize);
        for (const char* name : {"statusLabel_SM", "statusLabel_VM"}) {
            if (!pointSize) continue;
            QFont font = W<QLabel>(name)->font();
            font.setPointSize(pointSize);
            W<QLabel>(name)->setFont(font);
        }
        const auto fits = [this, pointSize](const char* labelName, const char* pageName) {
            // Layout changes caused by a new text or font are queued, so they have to run before
            // the heights are read.
            QApplication::processEvents();
            QLabel* label = W<QLabel>(labelName);
            QWidget* page = W<QWidget>(pageName);
            const int needed = label->heightForWidth(label->width());
            // Over 48 pixels for three lines means more than 16 a line, so the larger font really
            // asks for more room.
            if (pointSize) {
                EXPECT_GT(needed, 48) << "the larger font";
            }
            EXPECT_GE(label->height(), needed) << label->text().toStdString() << " at width " << label->width();
            // The label's bottom edge in the page's coordinates: a label at y 200 with a height of
            // 60 gives 260, which must not exceed the page's height.
            EXPECT_LE(label->mapTo(page, QPoint(0, label->height())).y(), page->height())
                << label->text().toStdString();
        };
        Sign(QString(), QStringLiteral("m"));
        fits("statusLabel_SM", "tabSignMessage");
        Sign(script, QStringLiteral("m"));
        fits("statusLabel_SM", "tabSignMessage");
        Verify(QString(), QStringLiteral("m"), signature);
        fits("statusLabel_VM", "tabVerifyMessage");
        Verify(script, QStringLiteral("m"), signature);
        fits("statusLabel_VM", "tabVerifyMessage");
        // One character is replaced, so the length stays 88. The 40 before it are ten whole
        // groups, which decode to 30 bytes: too few for a key, but no decoding error.
        Verify(Mine(), QStringLiteral("m"), signature.left(40) + QStringLiteral("*") + signature.mid(41));
        fits("statusLabel_VM", "tabVerifyMessage");
        // One whole group and a single character over, which cannot be decoded.
        Verify(Mine(), QStringLiteral("m"), QStringLiteral("AAAAA"));
        fits("statusLabel_VM", "tabVerifyMessage");
    }
}

TEST_F(SignVerifyMessageDialogTest, AddressBookButtonsPickFromTheirHalf)
{
    struct Case {
        const char *button, *field, *message;
        QString pick;
    };
    const Case cases[] = {
        {"addressBookButton_SM", "addressIn_SM", "messageIn_SM", Mine()},
        {"addressBookButton_VM", "addressIn_VM", "messageIn_VM", Addr(b)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        if (QString::fromLatin1(k.button).endsWith(QLatin1String("_SM"))) dlg->showTab_SM(true);
        else
            dlg->showTab_VM(true);
        QStringList offered;
        // Set up before the click, which blocks while the picker is open. The QPointer turns null
        // if the timer has already been deleted, and deleting null does nothing.
        QPointer<QTimer> watch = WhenModal<AddressBookPage>([&](AddressBookPage* picker) {
            QTableView* view = picker->findChild<QTableView*>();
            for (int row = 0; row < view->model()->rowCount(); row++)
                offered << view->model()->index(row, AddressTableModel::Address).data().toString();
            // The rows were read from the view's own model, so a position in the list is also the
            // row in the view. An address that is not offered gives -1, which selects nothing, and
            // the field check below then fails.
            view->selectRow(offered.indexOf(k.pick));
            picker->accept();
        });
        W<QPushButton>(k.button)->click();
        delete watch;
        // The sign tab must offer two addresses and the verify tab three, so a picker opened on
        // the wrong half fails here even if the address could be picked.
        EXPECT_EQ(offered.size(), QString::fromLatin1(k.button).endsWith(QLatin1String("_SM")) ? 2 : 3);
        EXPECT_EQ(W<QValidatedLineEdit>(k.field)->text(), k.pick);
        EXPECT_EQ(dlg->focusWidget(), W<QPlainTextEdit>(k.message));
    }
}

}  // namespace
