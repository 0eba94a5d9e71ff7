#include "node/shutdown.h"

#include "support/ui_interface.h"

void StartShutdown()
{
    uiInterface.QueueShutdown();
}
