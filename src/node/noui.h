// Console handlers of the user-interface signals, for a node running without the GUI.
// A message box becomes a log line plus the same line on standard error; the fee
// question is always answered yes. The handlers keep no state and take no lock beyond
// the logger's, so any thread may raise them.
#pragma once

#include <cstdint>
#include <string>

void noui_ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style);
bool noui_ThreadSafeAskFee(int64_t nFeeRequired, const std::string& strCaption);

// The headless node's own lines on a terminal, which debug.log does not replace: who runs,
// where its files are and how to end it, and that it ended. Built from the settings that
// start-up made (the RPC listener's state among them), so they say what the node does;
// read-only, no lock.
std::string HeadlessStartLine();
std::string HeadlessStopLine();

// Appends the two handlers above to uiInterface; connects nothing else. Call once,
// before start-up, instead of connecting the GUI's handlers.
void noui_connect();
