// The request to end the node. StartShutdown only raises uiInterface.QueueShutdown and
// returns at once; whoever handles that signal (the GUI ends its event loop) then runs
// the ordered teardown from its own thread. With no handler connected it does nothing.
#pragma once

void StartShutdown();
