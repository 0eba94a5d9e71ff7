// Process-wide flags shared by every subsystem.
// fShutdown and fRequestShutdown are raised from signal handlers and shutdown and
// polled by every worker thread, so they are atomic; the others are set once during
// start-up, before the worker threads exist, and only read afterwards.
#pragma once

#include <atomic>

// Threads end their loops once this is set (set by Shutdown).
extern std::atomic<bool> fShutdown;
// A signal handler asks for an orderly shutdown; a thread that sees it starts one.
extern std::atomic<bool> fRequestShutdown;
// Running as a background daemon without a console.
extern bool fDaemon;
// The JSON-RPC server is enabled (-server).
extern bool fServer;
// Do not accept inbound peer connections (-listen=0 and its implications).
extern bool fNoListen;
// Running on the test network (-testnet); selects ports, data directory and chain.
extern bool fTestNet;
