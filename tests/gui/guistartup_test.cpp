/*
 * Checks what the program settles at start-up: the settings name, the language and its
 * translators, the layout direction, the compiled-in pictures and the fit of a window to the
 * screen. ChooseLanguage turns an option or a locale into a full and a base name, and
 * LoadTranslators fills a set of four translators from that pair. Translators and the message
 * handler apply to the whole process, and the tests share one QApplication. LoadedLanguage and
 * MessageCatcher therefore undo their changes when they leave scope, and tests that look at state
 * afterwards use an inner block for it.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "gui/dialogs/askpassphrasedialog.h"
#include "gui/guistartup.h"
#include "gui/models/optionsmodel.h"
#include "gui/options_test_util.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "support/options.h"

namespace {

// Loads the translators for a language and takes them out again when it leaves scope, so
// that no test leaves a language behind for the next one.
class LoadedLanguage {
public:
    // Takes ready-made names so that a test can pass the result for a chosen locale; the other
    // constructor goes through the language option and ends up here.
    explicit LoadedLanguage(const LanguageNames& names) { LoadTranslators(*qApp, names, translators); }
    explicit LoadedLanguage(const char* lang) : LoadedLanguage(ChooseLanguage(QString::fromLatin1(lang))) {}
    ~LoadedLanguage()
    {
        // Removing a translator that was never installed does nothing, so all four are passed
        // without asking which of them loaded.
        for (QTranslator* t : installed()) QCoreApplication::removeTranslator(t);
        GUIUtil::setUiLanguage(QString());
    }
    std::vector<QTranslator*> installed() const
    {
        return {translators.qtBase.get(), translators.qtFull.get(), translators.appBase.get(),
                translators.appFull.get()};
    }
    // Members are destroyed after the destructor body, so the translators have left the
    // application before they are freed. Public, because tests ask single catalogues whether they
    // are empty.
    Translators translators;
};

// Collects every Qt message while it lives.
class MessageCatcher {
public:
    // qInstallMessageHandler returns the handler it replaces, which the destructor puts back.
    // Nested catchers must therefore end in reverse order, as scopes do.
    MessageCatcher() { previous = qInstallMessageHandler(&MessageCatcher::Catch); }
    ~MessageCatcher() { qInstallMessageHandler(previous); }
    // Static, because Qt takes a plain function as handler, which has no object to write to. The
    // list outlives each catcher, so a test clears it before use.
    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }

private:
    // Messages are only stored and not passed on to the previous handler, so they do not appear in
    // the test's output.
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& text) { Messages().append(text); }
    QtMessageHandler previous = nullptr;
};

TEST(GuiStartup, SettingsStoreIsChosenPerNetwork)
{
    EXPECT_EQ(SettingsApplicationName(false), QStringLiteral("mosVantrel-Qt"));
    EXPECT_EQ(SettingsApplicationName(true), QStringLiteral("mosVantrel-Qt-testnet"));
}

TEST(GuiStartup, LanguageBaseNameIsCutBeforeTheLastUnderscore)
{
    struct LangCase {
        const char* option;
        const char* full;
        const char* base;
    };
    // The cut is at the last underscore: "sr_RS_latin" gives "sr_RS", not "sr". "de" has no
    // underscore, so its base name is empty.
    const LangCase cases[] = {
        {"de_DE", "de_DE", "de"}, {"de", "de", ""}, {"pt_BR", "pt_BR", "pt"}, {"sr_RS_latin", "sr_RS_latin", "sr_RS"},
    };
    for (const auto& c : cases) {
        const LanguageNames names = ChooseLanguage(QString::fromLatin1(c.option));
        EXPECT_EQ(names.full.toStdString(), c.full);
        EXPECT_EQ(names.base.toStdString(), c.base);
    }
    EXPECT_FALSE(ChooseLanguage(QString()).full.isEmpty()) << "the system locale's name";

    // Without -lang the system locale decides; one that names no language (no LANG, the
    // C locale) gives English.
    EXPECT_EQ(ChooseLanguage(QString(), QLocale(QStringLiteral("de_DE"))).full, QStringLiteral("de_DE"));
    EXPECT_EQ(ChooseLanguage(QString(), QLocale::c()).full, QStringLiteral("en"));
    EXPECT_EQ(ChooseLanguage(QString(), QLocale::c()).base, QString());
    // A given option wins, whatever the locale says.
    EXPECT_EQ(ChooseLanguage(QStringLiteral("ru"), QLocale::c()).full, QStringLiteral("ru"));
}

TEST(GuiStartup, CLocaleStillGetsTheEnglishPluralForms)
{
    LoadedLanguage english(ChooseLanguage(QString(), QLocale::c()));
    // Without a catalogue translate() only fills in the number and would give "1 active
    // connection(s) to ...". The clean singular proves that an English catalogue was loaded.
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", "%n active connection(s) to mosVantrel network", nullptr, 1),
              QStringLiteral("1 active connection to mosVantrel network"));
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", "%n minute(s) ago", nullptr, 3), QStringLiteral("3 minutes ago"));
}

TEST(GuiStartup, CatalogueThatDoesNotLoadIsSkippedWithoutAMessage)
{
    // No catalogue of either kind for "xx_YY" or "xx"; "de" alone has an empty base name.
    for (const char* lang : {"xx_YY", "zz", "de"}) {
        // Declared before the language is loaded, so that messages from the loading itself are
        // caught.
        MessageCatcher catcher;
        MessageCatcher::Messages().clear();
        LoadedLanguage loaded(lang);
        EXPECT_TRUE(MessageCatcher::Messages().isEmpty())
            << lang << ": " << MessageCatcher::Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(loaded.translators.appBase->isEmpty()) << lang;
        // "de" has a catalogue under its full name, so only the two made-up languages must come up
        // empty there and fall back to the source text.
        if (std::string(lang) != "de") {
            EXPECT_TRUE(loaded.translators.appFull->isEmpty()) << lang;
            EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", "Wallet"), QStringLiteral("Wallet")) << lang;
        }
    }
}

TEST(GuiStartup, RightToLeftLanguagesTurnTheLayout)
{
    struct DirectionCase {
        const char* lang;
        Qt::LayoutDirection direction;
    };
    const DirectionCase cases[] = {{"ar", Qt::RightToLeft},  {"fa", Qt::RightToLeft}, {"he", Qt::RightToLeft},
                                   {"de", Qt::LeftToRight},  {"ja", Qt::LeftToRight}, {"en_US", Qt::LeftToRight},
                                   {"xx_YY", Qt::LeftToRight}};
    for (const auto& c : cases) {
        {
            // The block ends the language's life, so that the check after it sees the direction
            // once the translators are gone.
            LoadedLanguage loaded(c.lang);
            EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction) << c.lang;
        }
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "after " << c.lang;
    }
}

// The options fixture under a name of its own, for the test that changes the stored settings and
// the -lang argument.
class GuiStartupLanguageTest : public OptionsStateTest {};

TEST_F(GuiStartupLanguageTest, LanguageOptionWinsOverTheStoredLanguage)
{
    QSettings().setValue("language", "de");
    struct StoredCase {
        const char* langOption;  // null: not given
        const char* chosen;
    };
    const StoredCase cases[] = {{nullptr, "de"}, {"fr", "fr"}, {"ru", "ru"}};
    for (const auto& c : cases) {
        // Clears what the previous round left, so that a null option really means that none was
        // given.
        mapArgs.erase("-lang");
        if (c.langOption) mapArgs["-lang"] = c.langOption;
        // Must be made before GetArg is asked. In the first round no option is given, yet "de" is
        // expected, so the stored language has to reach the arguments through this model.
        OptionsModel model;
        const LanguageNames names = ChooseLanguage(QtCompat::fromNarrow(GetArg("-lang", "")));
        EXPECT_EQ(names.full.toStdString(), c.chosen);
        LoadedLanguage loaded(names);
        const QString overview = QCoreApplication::translate("CaldrixGUI", "&Overview");
        // An equivalence: the German text must appear for "de" and must not appear for "fr" or
        // "ru". Their own words are not checked.
        EXPECT_EQ(overview == QStringLiteral("&\u00dcbersicht"), std::string(c.chosen) == "de") << c.chosen;
    }
}

TEST(GuiStartup, EnglishCatalogueGivesThePluralForms)
{
    LoadedLanguage english("en_US");
    const char* source = "%n active connection(s) to mosVantrel network";
    // The same source text gives two forms, chosen by the number: 1 takes the singular, 7 the
    // plural.
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", source, nullptr, 1),
              QStringLiteral("1 active connection to mosVantrel network"));
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", source, nullptr, 7),
              QStringLiteral("7 active connections to mosVantrel network"));
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", "Wallet"), QStringLiteral("Wallet"));
}

// Qt's own texts (the buttons of the passphrase dialog and of the fee question) come from
// Qt's catalogues, which Debian's qt6-translations-l10n installs (scripts/install-deps).
TEST(GuiStartup, QtsOwnButtonsSpeakTheWindowLanguage)
{
    struct Case {
        const char* lang;
        const char* cancel;  // the translation of Qt's "Cancel", where it is known here
    };
    const Case cases[] = {{"de", "Abbrechen"}, {"de_DE", "Abbrechen"}, {"ar", nullptr}, {"ja", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        LoadedLanguage loaded(c.lang);
        // One of Qt's two catalogues is enough. "de" has no base name and depends on the full one,
        // while "de_DE" may be served by "de". ASSERT leaves the whole test, so a missing package
        // is reported once, for the first language.
        ASSERT_TRUE(!loaded.translators.qtBase->isEmpty() || !loaded.translators.qtFull->isEmpty())
            << "no Qt catalogue for " << c.lang << " in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
            << " (Debian's qt6-translations-l10n)";

        // Made while the translators are installed, so that its buttons get their texts in this
        // language.
        AskPassphraseDialog unlock(AskPassphraseDialog::ModeUnlock);
        QDialogButtonBox* buttons = unlock.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons);
        // Button texts may hold an ampersand that marks the shortcut key; without it "&Cancel" and
        // "Cancel" compare as equal.
        const QString ok = buttons->button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&'));
        const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        // "OK" is also the German and the Japanese word; Cancel is translated everywhere.
        if (c.cancel) {
            EXPECT_EQ(cancel, QString::fromUtf8(c.cancel));
        }
        EXPECT_NE(cancel, QStringLiteral("Cancel"));
        if (std::string(c.lang) == "ar") {
            EXPECT_NE(ok, QStringLiteral("OK"));
        }

        // The fee question's buttons.
        QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::Cancel);
        EXPECT_NE(question.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Yes"));
        EXPECT_NE(question.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    }
}

TEST(GuiStartup, CompiledInPicturesExist)
{
    // QPixmap reports a picture it cannot find or decode only by being null, so a wrong resource
    // path would otherwise go unnoticed until a window shows a gap.
    EXPECT_FALSE(QPixmap(QStringLiteral(":/images/splash")).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/caldrix")).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/quit")).isNull());
}

// A window of fixed size larger than the screen is cut to it, leaving a title bar's height;
// one that fits keeps its size.
TEST(GuiStartup, AWindowLargerThanTheScreenIsFittedToIt)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The available area leaves out what the desktop reserves, such as panels, and may be smaller
    // than the screen.
    const QSize room = screen->availableGeometry().size();
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    struct Case {
        const char* name;
        QSize wanted;
        QSize fitted;
    };
    // With a room of 800 x 600 and a title bar of 20, "too tall" goes from 400 x 700 to 400 x 580
    // and "too large" from 900 x 700 to 800 x 580. "too wide" goes from 900 x 300 to 800 x 300:
    // its height fits, so nothing is taken off for the title bar.
    const Case cases[] = {
        {"fits", room / 2, room / 2},
        {"too tall", QSize(room.width() / 2, room.height() + 100), QSize(room.width() / 2, room.height() - titleBar)},
        {"too wide", QSize(room.width() + 100, room.height() / 2), QSize(room.width(), room.height() / 2)},
        {"too large", room + QSize(100, 100), room - QSize(0, titleBar)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        // Sets minimum and maximum to the same size. A plain resize could not get below that
        // minimum, so the fitting has to move both limits, which the last check confirms.
        window.setFixedSize(c.wanted);
        FitToScreen(&window);
        EXPECT_EQ(window.size(), c.fitted);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "still of fixed size";
    }
}

}  // namespace
