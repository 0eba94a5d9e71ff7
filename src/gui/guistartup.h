// The steps of the GUI program's start-up that do not need the event loop, apart from
// main so that tests can run them: the settings-store names, the language names, the
// translators, the main window's size on a small screen, the runaway-exception box. GUI thread only. handleRunawayException never
// returns; nothing else throws.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <exception>
#include <memory>

class QApplication;
class QWidget;

// "mosVantrel-Qt", or "mosVantrel-Qt-testnet" on the test network.
QString SettingsApplicationName(bool fTestNetSelected);
// Organisation and application name of the settings store; before the options model.
void SetSettingsStoreNames(bool fTestNetSelected);

// The full language name (-lang, else the system locale's) and the name cut before its
// last underscore ("de_DE" gives "de"; a name without one gives an empty base name).
// A system locale that names no language (the C locale, as without LANG) gives "en", so
// that the English catalogue still supplies the plural forms.
struct LanguageNames {
    QString full;
    QString base;
};
LanguageNames ChooseLanguage(const QString& strLangOption, const QLocale& systemLocale = QLocale::system());

// Qt's catalogues for the base and the full name, then the program's: each translator is
// installed only when its catalogue loads, and one that does not load is skipped without
// a message. Owned by the caller; later ones win. A catalogue whose QT_LAYOUT_DIRECTION
// entry reads "RTL" turns the application's layout direction right-to-left.
struct Translators {
    std::unique_ptr<QTranslator> qtBase, qtFull, appBase, appFull;
};
void LoadTranslators(QApplication& app, const LanguageNames& names, Translators& translators);

// Before the main window first shows: a window of fixed size larger than the screen it
// opens on (900 x 600 at a scale of 1.5 on a 1366 x 768 screen) is fixed at the part that
// fits, so that its status bar and the pages' bottom rows of buttons stay on the screen.
// A window that fits keeps its size.
void FitToScreen(QWidget* window);

// Logs the exception (or an exception of unknown type when null), shows the fatal box
// and ends the process with exit code 1.
[[noreturn]] void handleRunawayException(std::exception* e);

// Inter-process hooks; nothing to do on this platform.
void ipcScanRelay(int argc, char* argv[]);
void ipcInit(int argc, char* argv[]);
