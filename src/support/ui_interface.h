// The core's only way to tell or ask the user something: the signals of uiInterface.
// The GUI (or, without it, the console handlers) connects at start-up before any thread
// raises a signal and disconnects after they stop. Raising runs every handler in
// connection order on the raising thread, so notification handlers must not block:
// they may run with cs_main held. Connecting and raising are thread-safe.
#pragma once

#include <boost/signals2/last_value.hpp>
#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <string>

class uint256;

// What happened to an entry of a list the user sees (alerts, address book, wallet).
enum ChangeType {
    CT_NEW,
    CT_UPDATED,
    CT_DELETED,
};

// Bits of the style argument of ThreadSafeMessageBox.
enum MessageBoxStyle : int {
    STYLE_OK = 0x4,                  // an OK button
    STYLE_ICON_EXCLAMATION = 0x100,  // warning icon
    STYLE_MODAL = 0x40000,           // the raising thread waits until the box is closed
    STYLE_ERROR = STYLE_OK | STYLE_MODAL,
    STYLE_WARNING = STYLE_OK | STYLE_ICON_EXCLAMATION | STYLE_MODAL,
};

// Result of the fee question: the last handler's answer. With no handler connected
// the payment is declined rather than failing inside the wallet's send path.
struct FeeAnswerCombiner {
    typedef bool result_type;
    template <typename InputIterator>
    bool operator()(InputIterator first, InputIterator last) const
    {
        bool fAnswer = false;
        for (; first != last; ++first) fAnswer = *first;
        return fAnswer;
    }
};

class CClientUIInterface {
public:
    // Show a message; with STYLE_MODAL the handler returns only after the user closed it.
    boost::signals2::signal<void(const std::string& message, const std::string& caption, int style)>
        ThreadSafeMessageBox;

    // True to pay the required fee (base units), false to cancel the payment.
    boost::signals2::signal<bool(int64_t nFeeRequired, const std::string& strCaption), FeeAnswerCombiner>
        ThreadSafeAskFee;

    // Hand a payment URI to the send page.
    boost::signals2::signal<void(const std::string& strURI)> ThreadSafeHandleURI;

    // A start-up progress text.
    boost::signals2::signal<void(const std::string& message)> InitMessage;

    // Ask the application to quit from its own main loop.
    boost::signals2::signal<void()> QueueShutdown;

    // The translation of a user text; empty when no handler answered.
    boost::signals2::signal<std::string(const char* psz)> Translate;

    boost::signals2::signal<void()> NotifyBlocksChanged;
    boost::signals2::signal<void(int newNumConnections)> NotifyNumConnectionsChanged;
    boost::signals2::signal<void(const uint256& hash, ChangeType status)> NotifyAlertChanged;
};

// The one hub of the process, built before start-up and destroyed at exit.
extern CClientUIInterface uiInterface;

// Raises uiInterface.QueueShutdown and returns at once; whoever handles that signal (the
// GUI ends its event loop, the headless node wakes its main loop) then calls Shutdown.
// Every layer may ask for the end of the process this way without knowing who ends it.
void StartShutdown();

// The user's translation of a core text, or the text unchanged when nobody translates.
std::string _(const char* psz);
