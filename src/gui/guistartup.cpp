/*
 * Prepares the application around the main window: main names the settings store, picks a language
 * and loads its catalogues, and later fits the window to the screen. ChooseLanguage hands its
 * result to LoadTranslators, whose translators stay in a struct that the caller keeps. The
 * fatal-error box stands apart and ends the process.
 */
#include "gui/guistartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWidget>
#include <cstdlib>

#include "gui/caldrixgui.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "support/logging.h"

QString SettingsApplicationName(bool fTestNetSelected)
{
    return fTestNetSelected ? QStringLiteral("mosVantrel-Qt-testnet") : QStringLiteral("mosVantrel-Qt");
}

// A QSettings built without names takes the application's, so these must be set before one is
// created.
void SetSettingsStoreNames(bool fTestNetSelected)
{
    QApplication::setOrganizationName(QStringLiteral("mosVantrel"));
    QApplication::setOrganizationDomain(QString());
    QApplication::setApplicationName(SettingsApplicationName(fTestNetSelected));
}

LanguageNames ChooseLanguage(const QString& strLangOption, const QLocale& systemLocale)
{
    LanguageNames names;
    if (!strLangOption.isEmpty())
        names.full = strLangOption;
    else if (systemLocale.language() == QLocale::C)
        names.full = QStringLiteral("en");
    else
        names.full = systemLocale.name();
    // The cut is at the last underscore, so a script stays in the base: "zh_Hant_TW" has it at 7
    // and gives "zh_Hant".
    const int cut = names.full.lastIndexOf(QLatin1Char('_'));
    names.base = cut < 0 ? QString() : names.full.left(cut);
    return names;
}

void LoadTranslators(QApplication& app, const LanguageNames& names, Translators& tr)
{
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // installTranslator takes no ownership, so tr must live as long as its texts are needed. Qt
    // asks the translator installed last first, hence base before full and Qt's before the
    // program's.
    tr.qtBase = std::make_unique<QTranslator>();
    tr.qtFull = std::make_unique<QTranslator>();
    tr.appBase = std::make_unique<QTranslator>();
    tr.appFull = std::make_unique<QTranslator>();
    if (tr.qtBase->load(QStringLiteral("qt_") + names.base, qtDir)) app.installTranslator(tr.qtBase.get());
    if (tr.qtFull->load(QStringLiteral("qt_") + names.full, qtDir)) app.installTranslator(tr.qtFull.get());
    // An empty name would make load() look for the directory itself.
    if (!names.base.isEmpty() && tr.appBase->load(names.base, QStringLiteral(":/translations/")))
        app.installTranslator(tr.appBase.get());
    if (!names.full.isEmpty() && tr.appFull->load(names.full, QStringLiteral(":/translations/")))
        app.installTranslator(tr.appFull.get());
    // Dates follow the window's language as its texts do.
    GUIUtil::setUiLanguage(names.full);
}

void FitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen) return;
    QSize room = screen->availableGeometry().size();
    // A window manager puts its title bar above the window; where the height is short, the
    // bar's height is left for it.
    if (window->height() > room.height()) room.rheight() -= window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With 1366 x 768 available and a title bar of 30, a window of 1350 x 900 is bounded to 1366 x
    // 738 and becomes 1350 x 738.
    const QSize fitted = window->size().boundedTo(room);
    if (fitted != window->size()) window->setFixedSize(fitted);
}

void handleRunawayException(std::exception* e)
{
    PrintExceptionContinue(e, "Runaway exception");
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Runaway exception"),
                    CaldrixGUI::tr("A fatal error occurred. mosVantrel can no longer continue safely and will quit.") +
                        QStringLiteral("\n\n") + QtCompat::fromNarrow(GetMiscWarning()),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // std::exit does not unwind the stack, so locals of the callers, such as main's QApplication,
    // are not destroyed.
    std::exit(1);
}

void ipcScanRelay(int /*argc*/, char* /*argv*/[]) {}
void ipcInit(int /*argc*/, char* /*argv*/[]) {}
