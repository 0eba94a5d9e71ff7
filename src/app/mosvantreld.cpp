// mosVantreld, the node without the GUI: options and "mosVantrel.conf", the console
// handlers, AppInit2, the wait for a shutdown request, and Shutdown.
#include <cstdio>
#include <exception>
#include <string>

#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "node/help.h"
#include "node/init.h"
#include "node/noui.h"
#include "node/shutdown.h"
#include "rpc/client.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/version.h"

namespace {

bool HelpRequested()
{
    return mapArgs.count("-?") || mapArgs.count("--help") || mapArgs.count("-help") || mapArgs.count("-h");
}

std::string UsageHeader()
{
    return "mosVantrel version " + FormatFullVersion() + "\n\nUsage:\n  mosVantreld [options]\n\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    ParseParameters(argc, argv);
    if (HelpRequested()) {
        fputs((UsageHeader() + HelpMessage()).c_str(), stdout);
        return 0;
    }

    try {
        if (GetDataDir(false).empty()) {
            fprintf(stderr, "Error: Specified data directory \"%s\" does not exist.\n", mapArgs["-datadir"].c_str());
            return 1;
        }
        try {
            ReadConfigFile(mapArgs, mapMultiArgs);
        } catch (const std::exception& e) {
            fprintf(stderr, "Error reading configuration file: %s\n", e.what());
            return 1;
        }

        // A command named on the command line makes this run the client of a running node.
        for (int i = 1; i < argc; ++i)
            if (argv[i][0] != '-') return CommandLineRPC(argc, argv);

        // A datadir line of the configuration file counts from here on. A directory named
        // there must exist as one named on the command line must, or the node would make
        // its wallet, block files and lock in the working directory instead.
        if (GetDataDir().empty()) {
            fprintf(stderr, "Error: Specified data directory \"%s\" does not exist.\n", mapArgs["-datadir"].c_str());
            return 1;
        }

        noui_connect();
        ConnectHeadlessShutdownHandler();

        if (!AppInit2()) {
            ExplainFailedStart();
            RemoveOwnPidFile();
            return 1;
        }
    } catch (std::exception& e) {
        PrintExceptionContinue(&e, "AppInit()");
        ExplainFailedStart();
        RemoveOwnPidFile();
        return 1;
    } catch (...) {
        PrintExceptionContinue(nullptr, "AppInit()");
        ExplainFailedStart();
        RemoveOwnPidFile();
        return 1;
    }

    // debug.log says all this too, but a user at a terminal should not have to look for it.
    const bool fTerminal = isatty(STDOUT_FILENO) == 1;
    if (fTerminal) printf("%s\n", HeadlessStartLine().c_str());
    fflush(stdout);
    WaitForShutdownRequest();
    Shutdown(nullptr);
    if (fTerminal) printf("%s\n", HeadlessStopLine().c_str());
    return 0;
}
