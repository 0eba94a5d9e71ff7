// Ending the node: the request (StartShutdown), the signal handlers that start-up installs,
// the ordered teardown (Shutdown), the wait of a node without the GUI, and the pid file.
// The signal handlers only store into atomic flags and raise the event descriptor that the
// wait of a node without the GUI sleeps on. Shutdown runs its teardown once per
// process; a second caller waits for the first and then ends its own thread. The pid file
// functions are called from the main thread only.
#pragma once

#include <boost/signals2/connection.hpp>

// The request itself, StartShutdown, belongs to the user-interface hub.
#include "support/ui_interface.h"

// SIGTERM and SIGINT: set fRequestShutdown. SIGHUP: set fReopenDebugLog.
void HandleSIGTERM(int);
void HandleSIGHUP(int);

// The ordered teardown; the argument is unused (the shape of a thread body). The first
// caller flushes, stops the network, releases the wallet, logs "mosVantrel exited" and
// returns; any other caller never returns.
void Shutdown(void* parg);
// A thread body that has nothing to do on this platform; Shutdown starts it.
void ExitTimeout(void* parg);

// For a node without the GUI: connects a QueueShutdown handler that wakes
// WaitForShutdownRequest. Call once, before start-up; the handler stays connected.
boost::signals2::connection ConnectHeadlessShutdownHandler();
// Blocks until QueueShutdown was raised or a termination signal set fRequestShutdown,
// asleep until then (no timed polling while a descriptor can be had).
void WaitForShutdownRequest();

// Writes this process's id into the pid file (-pid, default "mosVantreld.pid" in the data
// directory) and remembers that it did; false, logged, when the file cannot be written.
bool WriteOwnPidFile();
// Removes the pid file only when this process wrote it and it still holds this process's
// id, so a file written by someone else is never taken away.
void RemoveOwnPidFile();
