#include "support/ui_interface.h"

CClientUIInterface uiInterface;

void StartShutdown()
{
    uiInterface.QueueShutdown();
}

std::string _(const char* psz)
{
    boost::optional<std::string> translated = uiInterface.Translate(psz);
    return translated ? *translated : std::string(psz);
}
