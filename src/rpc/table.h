// The command table and its dispatcher: every RPC command is one row naming its handler,
// whether it may run while safe mode is in force, and which of the node's locks the
// dispatcher holds around it. The table is complete before main runs and never changes, so
// every RPC handler thread and the GUI console read it without a lock.
// CRPCTable::execute throws JSON error objects only: a handler's own object unchanged,
// every std::exception wrapped as code -1. It takes the row's locks in the node's order
// (cs_main, then the wallet's cs_wallet) around the handler call, released on every path.
// A row holds fewer than both only when its handler reads nothing those locks guard, or
// reads one chain value that is atomic, or takes the locks it needs itself. A handler that
// has read all it needs under the row's locks may give them back early (ReleaseRowLocks)
// and put its reply together without them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rpc/json.h"

// A handler: positional parameters and the help flag in, a JSON value out. With the help
// flag set, or a parameter count outside its range, it throws its usage text (first line
// the synopsis) as std::runtime_error; every other failure is a thrown JSONRPCError object.
typedef Value (*RPCMethodFn)(const Array& params, bool fHelp);

// The locks the dispatcher holds around a handler.
enum class RPCLocks {
    NONE,              // pure, atomic reads, or locks of its own (which may include both)
    CHAIN,             // cs_main: reads several chain globals that must agree
    CHAIN_AND_WALLET,  // cs_main, then the wallet's lock: touches the wallet
};

class CRPCCommand {
public:
    std::string strName;
    RPCMethodFn pfnHandler;  // null while the command is not built into this program
    bool fSafeModeOk;
    RPCLocks locks;
};

class CRPCTable {
public:
    // The table of the program: every built row of vRPCCommands.
    CRPCTable();
    // A table of other rows, for tests of the dispatcher; the rows must outlive the table.
    CRPCTable(const CRPCCommand* pCommands, size_t nCommands);

    // The row registered under exactly that name, or null.
    const CRPCCommand* operator[](const std::string& name) const;
    // Looks the method up, applies safe mode and the locks, runs the handler.
    Value execute(const std::string& method, const Array& params) const;
    // One synopsis line per command in name order, or one command's whole usage text; a
    // name that is not in the table gets "help: unknown command: <name>".
    std::string help(const std::string& name) const;

private:
    std::map<std::string, const CRPCCommand*> mapByName;
};

// Called by a handler that the dispatcher runs under its row's locks, once it has copied
// out everything it reads under them: releases them (the wallet's, then cs_main) before the
// handler returns, so that other callers need not wait while the reply is built. Does
// nothing when the handler runs without the dispatcher or the locks are already given back.
void ReleaseRowLocks();

// The commands that serve the table itself.
Value help(const Array& params, bool fHelp);
Value stop(const Array& params, bool fHelp);

// The program's table; constructed before main, read-only afterwards.
extern const CRPCTable tableRPC;
