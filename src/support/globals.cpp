/*
 * Holds the single definition of each flag; all start out false.
 */
#include "support/globals.h"

std::atomic<bool> fShutdown{false};
std::atomic<bool> fRequestShutdown{false};
bool fDaemon = false;
bool fServer = false;
bool fNoListen = false;
bool fTestNet = false;
