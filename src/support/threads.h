// Worker threads and external commands.
// NewThread starts a detached thread that nobody joins: the thread watches fShutdown
// itself. runCommand blocks until the shell returns, so callers give it a thread.
#pragma once

#include <string>

// Starts pfn(parg) on a detached thread; false (and a log line) when none could start.
bool NewThread(void (*pfn)(void*), void* parg);
// Names the calling thread for debuggers and process listings, where the system allows.
void RenameThread(const char* name);
// Runs the user's configured command through /bin/sh and waits; logs a failure. The command
// gets the node's standard input, output and error only, SIGPIPE at its default and no
// signal blocked; the node's own signal handling stays as it is while the command runs.
void runCommand(const std::string& strCommand);
