#include "node/noui.h"

#include <cstdio>

#include "support/logging.h"
#include "support/ui_interface.h"

void noui_ThreadSafeMessageBox(const std::string& message, const std::string& caption, int /*style*/)
{
    // Without a GUI nobody can answer a box, so errors and warnings look alike.
    OutputDebugStringF("%s: %s\n", caption.c_str(), message.c_str());
    fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
}

bool noui_ThreadSafeAskFee(int64_t /*nFeeRequired*/, const std::string& /*strCaption*/)
{
    return true;
}

void noui_connect()
{
    uiInterface.ThreadSafeMessageBox.connect(noui_ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.connect(noui_ThreadSafeAskFee);
}
