#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include "gui/guistartup.h"

namespace {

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
    const LangCase cases[] = {
        {"de_DE", "de_DE", "de"}, {"de", "de", ""}, {"pt_BR", "pt_BR", "pt"}, {"sr_RS_latin", "sr_RS_latin", "sr_RS"},
    };
    for (const auto& c : cases) {
        const LanguageNames names = ChooseLanguage(QString::fromLatin1(c.option));
        EXPECT_EQ(names.full.toStdString(), c.full);
        EXPECT_EQ(names.base.toStdString(), c.base);
    }
    EXPECT_FALSE(ChooseLanguage(QString()).full.isEmpty()) << "the system locale's name";
}

TEST(GuiStartup, EnglishCatalogueGivesThePluralForms)
{
    Translators translators;
    LoadTranslators(*qApp, ChooseLanguage(QStringLiteral("en_US")), translators);
    const char* source = "%n active connection(s) to mosVantrel network";
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", source, nullptr, 1),
              QStringLiteral("1 active connection to mosVantrel network"));
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", source, nullptr, 7),
              QStringLiteral("7 active connections to mosVantrel network"));
    EXPECT_EQ(QCoreApplication::translate("CaldrixGUI", "Wallet"), QStringLiteral("Wallet"));
    for (QTranslator* t : {translators.qtBase.get(), translators.qtFull.get(), translators.appBase.get(),
                           translators.appFull.get()})
        QCoreApplication::removeTranslator(t);
}

TEST(GuiStartup, CompiledInPicturesExist)
{
    EXPECT_FALSE(QPixmap(QStringLiteral(":/images/splash")).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/caldrix")).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/quit")).isNull());
}

}  // namespace
