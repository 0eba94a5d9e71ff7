/*
 * Drives the options dialog through its child widgets, found by object name, on top of a real
 * OptionsModel and settings store. The fixture gives each of its tests an emptied store, a new
 * model and a new dialog; the tests then check what the widgets show, when OK and Apply are
 * enabled, and what reaches the model, the settings and the node's globals. Edits stay in the
 * widgets until Apply or OK writes them. A test that sets off a modal warning needs a BoxCloser
 * alive beforehand. The last test checks the mapper that reports edits on its own.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "chain/chainstate.h"
#include "gui/dialogs/optionsdialog.h"
#include "gui/models/optionsmodel.h"
#include "gui/options_test_util.h"
#include "gui/util/units.h"
#include "gui/widgets/amountfield.h"
#include "gui/widgets/inputwidgets.h"
#include "net/netbase.h"
#include "support/options.h"
#include "wallet/db.h"


namespace {

// Closes every message box that opens while it lives and keeps their texts, so that the
// dialog's modal warnings do not stop the test.
class BoxCloser {
public:
    BoxCloser()
    {
        // A modal box holds up the test inside its own event loop, but timers still fire there.
        // This runs while the click that opened the box has not yet returned.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                QMessageBox* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible()) {
                    // Title and text are joined, so an entry reads "Warning: This setting will
                    // take effect...".
                    texts << box->windowTitle() + ": " + box->text();
                    // Hides the box at once, so the next tick does not see it as visible and
                    // record it twice.
                    box->done(QMessageBox::Ok);
                }
            }
        });
        timer.start(5);
    }
    QStringList texts;

private:
    // Declared after texts, so it is destroyed first and no tick can write to a list that is gone.
    QTimer timer;
};

class OptionsDialogTest : public OptionsStateTest {
protected:
    void SetUp() override
    {
        OptionsStateTest::SetUp();
        // The base class has just emptied the store, so the fee goes in after that, and before the
        // model is built on top of it.
        QSettings().setValue("nTransactionFee", 10000);
        model.reset(new OptionsModel);
        dialog.reset(new OptionsDialog);
        dialog->setModel(model.get());
        ok = Find<QPushButton>("okButton");
        apply = Find<QPushButton>("applyButton");
        proxyIp = Find<QValidatedLineEdit>("proxyIp");
        status = Find<QLabel>("statusLabel");
    }
    void TearDown() override
    {
        // The dialog was given a plain pointer to the model, so it goes first. The base class then
        // clears whatever the model wrote to the store.
        dialog.reset();
        model.reset();
        OptionsStateTest::TearDown();
    }
    template <typename W>
    W* Find(const char* name)
    {
        W* w = dialog->findChild<W*>(name);
        // Reports a missing child by name but does not stop the test; the caller still gets the
        // null pointer.
        EXPECT_TRUE(w) << name;
        return w;
    }
    void LeaveProxyField(const QString& text)
    {
        proxyIp->setText(text);
        // The address is checked when the field loses the focus, not while the text changes. The
        // dialog is not shown, so the event is sent directly.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(proxyIp, &out);
    }
    // The amount field's own unit selector.
    static int UnitOf(CaldrixAmountField* field) { return field->findChild<QValueComboBox*>()->value().toInt(); }

    // Declared before the dialog, so that even without TearDown() the dialog would be destroyed
    // first.
    std::unique_ptr<OptionsModel> model;
    std::unique_ptr<OptionsDialog> dialog;
    // These and the two pointers below belong to the dialog and are valid only until it is reset.
    QPushButton *ok = nullptr, *apply = nullptr;
    QValidatedLineEdit* proxyIp = nullptr;
    QLabel* status = nullptr;
};

TEST_F(OptionsDialogTest, OpensOnTheStoredValuesWithApplyOff)
{
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(Find<QTabWidget>("tabWidget")->currentIndex(), 3);
    EXPECT_FALSE(Find<QCheckBox>("mapPortUpnp")->isEnabled());
    // isVisibleTo() tells whether the tab would show if the dialog did; isVisible() would be false
    // for every child of a hidden dialog.
    EXPECT_FALSE(Find<QWidget>("tabWindow")->isVisibleTo(dialog.get()));
    // Proxy off: the fields are disabled and offer the default proxy.
    EXPECT_FALSE(Find<QCheckBox>("connectSocks")->isChecked());
    EXPECT_FALSE(proxyIp->isEnabled());
    EXPECT_EQ(proxyIp->text(), "127.0.0.1");
    EXPECT_EQ(Find<QLineEdit>("proxyPort")->text(), "9050");
    EXPECT_EQ(Find<QValueComboBox>("socksVersion")->value().toInt(), 5);
    // The fee that SetUp() put in the store.
    EXPECT_EQ(Find<CaldrixAmountField>("transactionFee")->value(), 10000);
    // The language list starts with the system language, then every compiled catalogue.
    QValueComboBox* lang = Find<QValueComboBox>("lang");
    EXPECT_EQ(lang->itemText(0), "(default)");
    EXPECT_EQ(lang->value().toString(), "");
}

TEST_F(OptionsDialogTest, LanguageListNamesEveryCompiledCatalogueInItsOwnLanguage)
{
    // The 39 codes in the listing order of the resource directory (by name, ignoring case).
    const QStringList codes = QStringLiteral(
        "ar ca_ES cs da de el_GR en eo es es_CL es_DO fa fi fr fr_CA gl he hr hu it ja ka ko_KR lt nb nl "
        "pam pl pt_BR pt_PT ro_RO ru sk sl_SI sv tr uk zh_CN zh_TW").split(QLatin1Char(' '));
    QValueComboBox* lang = Find<QValueComboBox>("lang");
    // Row 0 is "(default)", so the catalogue at position i sits in row i + 1.
    ASSERT_EQ(lang->count(), codes.size() + 1);
    for (int i = 0; i < codes.size(); ++i) EXPECT_EQ(lang->itemData(i + 1).toString(), codes[i]);
    struct Entry {
        const char* code;
        const char* text;
    };
    // A code with a country shows the country too; the names are the locale library's.
    const Entry entries[] = {
        {"de", "Deutsch (de)"},
        {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629 (ar)"},
        {"ja", "\u65e5\u672c\u8a9e (ja)"},
        {"pt_BR", "portugu\u00eas - Brasil (pt_BR)"},
        {"zh_TW", "\u7e41\u9ad4\u4e2d\u6587 - \u53f0\u7063 (zh_TW)"},
    };
    for (const Entry& e : entries) {
        const int row = lang->findData(QString::fromLatin1(e.code));
        // findData() returns -1 when nothing matches, and row 0 is the default entry, so a
        // catalogue has to be in row 1 or later.
        ASSERT_GE(row, 1) << e.code;
        EXPECT_EQ(lang->itemText(row).toStdString(), e.text);
    }
}

TEST_F(OptionsDialogTest, TickingTheProxyWarnsOnceAndEnablesItsFields)
{
    BoxCloser boxes;
    QCheckBox* socks = Find<QCheckBox>("connectSocks");
    // Returns only after the warning has been closed, so the recorded texts can be checked
    // straight away.
    socks->click();
    EXPECT_TRUE(proxyIp->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("proxyPort")->isEnabled());
    EXPECT_TRUE(Find<QValueComboBox>("socksVersion")->isEnabled());
    EXPECT_TRUE(apply->isEnabled());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], "Warning: This setting will take effect after restarting mosVantrel.");
    apply->click();
    EXPECT_FALSE(apply->isEnabled()) << "a second Apply in a row is impossible";
    // Unticking is an edit like any other and turns Apply back on, but the warning has already
    // been given in this dialog.
    socks->click();
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(boxes.texts.size(), 1) << "unticking warned again";
}

TEST_F(OptionsDialogTest, LeavingTheProxyFieldChecksTheAddress)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", false},          {"localhost", false},     {"proxy.example.org", false}, {"127.0.0.1", true},
        {"10.1.2.3", true},   {"127.0.0.1:9050", true}, {"::1", true},                {"[::1]:9050", true},
        {"300.1.2.3", false}, {"127.0.0.1:x", false},
    };
    // All cases share one dialog, so a good address after a bad one also shows that the message
    // goes away and both buttons come back.
    for (const auto& c : cases) {
        LeaveProxyField(QString::fromUtf8(c.text));
        EXPECT_EQ(ok->isEnabled(), c.valid) << c.text;
        EXPECT_EQ(apply->isEnabled(), c.valid) << c.text;
        EXPECT_EQ(status->text(), c.valid ? "" : "The supplied proxy address is invalid.") << c.text;
        if (!c.valid) {
            EXPECT_EQ(proxyIp->styleSheet(), STYLE_INVALID) << c.text;
        }
    }
    // The red stays on the label once an address failed; only its text goes.
    EXPECT_EQ(status->styleSheet(), "QLabel { color: red; }");
    // Other widgets losing the focus check nothing.
    LeaveProxyField("nonsense");
    QFocusEvent out(QEvent::FocusOut);
    // Brings OK back on after the bad address, so the event sent to the port field below has
    // something it could spoil.
    LeaveProxyField("10.0.0.1");
    QCoreApplication::sendEvent(Find<QLineEdit>("proxyPort"), &out);
    EXPECT_TRUE(ok->isEnabled());
}

// The port's check refuses letters as they are typed but leaves digits beyond the range (or
// an empty field): OK and Apply then refuse with the invalid-address message and store nothing.
TEST_F(OptionsDialogTest, APortOutsideTheRangeIsRefusedAtOkAndApply)
{
    BoxCloser boxes;
    // The proxy fields are disabled until this is ticked.
    Find<QCheckBox>("connectSocks")->click();
    QLineEdit* port = Find<QLineEdit>("proxyPort");
    // Taken before the first attempt; every refused port has to leave exactly this value.
    const QString stored = QSettings().value("addrProxy").toString();
    // 65535 is the highest port, so 65536 is the first number beyond it.
    for (const char* bad : {"70000", "65536", "0", ""}) {
        port->setText(QString::fromLatin1(bad));
        // Clicking a disabled button does nothing, so Apply is switched on by hand to make sure
        // that the click reaches the check.
        apply->setEnabled(true);
        apply->click();
        EXPECT_EQ(status->text(), "The supplied proxy address is invalid.") << bad;
        EXPECT_EQ(QSettings().value("addrProxy").toString(), stored) << bad;
        ok->click();
        // accept() would have made the result 1.
        EXPECT_EQ(dialog->result(), 0) << "the dialog stays open for " << bad;
    }
    port->setText(QStringLiteral("9150"));
    apply->click();
    // Address and port are kept in one setting, so the new port is the end of the stored text.
    EXPECT_TRUE(QSettings().value("addrProxy").toString().endsWith(QStringLiteral(":9150")));
}

// Under a locale that groups digits or writes others, the port field takes plain digits
// only: what it takes is what the model stores.
TEST_F(OptionsDialogTest, APortIsPlainDigitsInEveryLocale)
{
    BoxCloser boxes;
    for (const char* name : {"de_DE", "ar_EG", "fa_IR", "hi_IN"}) {
        const QLocale before;
        // Widgets and validators take the default locale when they are created, so it is changed
        // only while the dialog is built and put back right after.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        OptionsDialog localised;
        localised.setModel(model.get());
        QLocale::setDefault(before);
        localised.findChild<QCheckBox*>("connectSocks")->click();
        QLineEdit* port = localised.findChild<QLineEdit*>("proxyPort");
        // Five ways of writing 9050: grouped with a point, a comma or a space, then in
        // Arabic-Indic and in Persian digits.
        for (const QString& grouped : {QStringLiteral("9.050"), QStringLiteral("9,050"), QStringLiteral("9 050"),
                                       QString::fromUtf8("\u0669\u0660\u0665\u0660"),
                                       QString::fromUtf8("\u06f9\u06f0\u06f5\u06f0")}) {
            port->setText(grouped);
            // setText() does not ask the validator, so the text does land in the field and the
            // refusal shows only here.
            EXPECT_FALSE(port->hasAcceptableInput()) << name << " " << grouped.toStdString();
        }
        port->setText(QStringLiteral("9050"));
        EXPECT_TRUE(port->hasAcceptableInput()) << name;
    }
}

TEST_F(OptionsDialogTest, LanguageWarnsOncePerDialog)
{
    BoxCloser boxes;
    QValueComboBox* lang = Find<QValueComboBox>("lang");
    lang->setCurrentIndex(1);
    EXPECT_EQ(boxes.texts.size(), 1);
    // Going back to the first entry gives no second warning, and Apply stays on although the
    // choice is again the one the dialog opened with.
    lang->setCurrentIndex(0);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(apply->isEnabled());
    // A new dialog warns again.
    OptionsDialog second;
    // Both dialogs share the model, so what limits the warning to one is kept by the dialog.
    second.setModel(model.get());
    second.findChild<QValueComboBox*>("lang")->setCurrentIndex(1);
    EXPECT_EQ(boxes.texts.size(), 2);
}

TEST_F(OptionsDialogTest, ApplyWritesEveryRowAndSwitchesTheFeeUnitOnly)
{
    CaldrixAmountField* fee = Find<CaldrixAmountField>("transactionFee");
    CaldrixAmountField* reserve = Find<CaldrixAmountField>("reserveBalance");
    fee->setValue(500000);
    reserve->setValue(7 * 100000000LL);
    Find<QValueComboBox>("unit")->setValue(static_cast<int>(CaldrixUnits::mKUVAR));
    Find<QCheckBox>("displayAddresses")->setChecked(true);
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(model->getTransactionFee(), 10000) << "nothing is written before Apply";

    apply->click();
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(model->getTransactionFee(), 500000);
    // Apply reaches the node's global fee as well as the model, which is why the fixture saves
    // that value and restores it.
    EXPECT_EQ(nTransactionFee, 500000);
    EXPECT_EQ(model->getReserveBalance(), 7 * 100000000LL);
    EXPECT_EQ(model->getDisplayUnit(), CaldrixUnits::mKUVAR);
    EXPECT_TRUE(model->getDisplayAddresses());
    EXPECT_EQ(UnitOf(fee), CaldrixUnits::mKUVAR);
    // Only the fee field follows the display unit; the reserve stays in KUVAR.
    EXPECT_EQ(UnitOf(reserve), CaldrixUnits::KUVAR);
    // The field's value does not depend on the unit shown, so a switch that merely relabelled the
    // number would change it.
    EXPECT_EQ(fee->value(), 500000) << "the unit switch kept the amount";
}

TEST_F(OptionsDialogTest, CancelAndTheWindowTabWriteNothing)
{
    QCheckBox* tray = Find<QCheckBox>("minimizeToTray");
    QCheckBox* onClose = Find<QCheckBox>("minimizeOnClose");
    tray->setChecked(true);
    onClose->setChecked(true);
    EXPECT_FALSE(apply->isEnabled()) << "the Window tab is not mapped";
    // This box is mapped, so Cancel has a real edit to throw away.
    Find<QCheckBox>("coinControlFeatures")->setChecked(true);
    Find<QPushButton>("cancelButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(model->getCoinControlFeatures());

    OptionsDialog again;
    again.setModel(model.get());
    again.findChild<QCheckBox*>("minimizeToTray")->setChecked(true);
    again.findChild<QCheckBox*>("coinControlFeatures")->setChecked(true);
    // The same edits, now confirmed: OK writes the mapped box, while the tick on the Window tab
    // still does not reach the model.
    again.findChild<QPushButton*>("okButton")->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(model->getCoinControlFeatures());
    EXPECT_FALSE(model->getMinimizeToTray());
    EXPECT_FALSE(model->getMinimizeOnClose());
}

TEST(MonitoredDataMapper, ReportsEditsOfEveryUserProperty)
{
    MonitoredDataMapper mapper;
    QSignalSpy spy(&mapper, &MonitoredDataMapper::viewModified);
    QCheckBox check;
    QLineEdit edit;
    QValueComboBox combo;
    // Filled before it is mapped: the first item added to an empty box becomes the current one,
    // and that change should not be counted.
    combo.addItem("a", 1);
    combo.addItem("b", 2);
    CaldrixAmountField amount;
    QLabel label;  // no user property with a notify signal: nothing to monitor
    mapper.addMapping(&check, 0);
    mapper.addMapping(&edit, 1);
    mapper.addMapping(&combo, 2);
    mapper.addMapping(&amount, 3);
    mapper.addMapping(&label, 4);
    check.setChecked(true);
    edit.setText("x");
    combo.setCurrentIndex(1);
    amount.setValue(5);
    label.setText("y");
    // One signal each from the check box, the line edit, the combo box and the amount field, and
    // none from the label. A widget that reported its edit twice would fail here too.
    EXPECT_EQ(spy.count(), 4);
}

}  // namespace
