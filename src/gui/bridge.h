// The GUI's handlers of the core's user-interface signals. The core raises them from any
// thread (node threads, RPC threads, or the GUI thread while AppInit2 runs); each handler
// carries the request to the main window (guiref), the splash screen (splashref) or the
// application on the GUI thread, and falls back to a fixed answer when no window exists.
// guiref and splashref are written by main on the GUI thread only, and read once on entry
// by the handlers; they never point at a destroyed object.
#pragma once

#include <QPointer>

#include <atomic>
#include <cstdint>
#include <string>

class CaldrixGUI;
class QSplashScreen;

// The main window while one exists, null otherwise.
extern std::atomic<CaldrixGUI*> guiref;
// The splash screen while it is shown, null otherwise.
extern std::atomic<QSplashScreen*> splashref;

void ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style);
bool ThreadSafeAskFee(int64_t nFeeRequired, const std::string& strCaption);
void ThreadSafeHandleURI(const std::string& strURI);
void InitMessage(const std::string& message);
void QueueShutdown();
std::string Translate(const char* psz);

// Whether a fee is paid without asking: below 10000 base units, covered by the fee per
// kB the user set, or in daemon mode.
bool FeePaidWithoutQuestion(int64_t nFeeRequired, int64_t nFeePerKB, bool fDaemonMode);

// Connects the six handlers to uiInterface; once, before the help check.
void ConnectGUIHandlers();
