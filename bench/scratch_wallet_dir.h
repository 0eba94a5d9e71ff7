// A throw-away data directory for wallet benchmarks: the wallet's database environment is
// closed on the way in (so that it opens inside the new directory) and on the way out
// (before the directory is removed), and the flush thread stays off while it lives.
// Not thread-safe: it changes process-wide options, as PrivateDataDir does.
#pragma once

#include <string>

#include "common/chain_fixture.h"
#include "support/options.h"
#include "wallet/db.h"

class ScratchWalletDir {
public:
    explicit ScratchWalletDir(const std::string& strPrefix) : datadir((bitdb.Close(), strPrefix)) {
        mapArgs["-flushwallet"] = std::string(1, '0');  // a literal here trips a false -Wrestrict of GCC 12
    }
    ~ScratchWalletDir() {
        bitdb.Close();
        mapArgs.erase("-flushwallet");
    }
    ScratchWalletDir(const ScratchWalletDir&) = delete;
    ScratchWalletDir& operator=(const ScratchWalletDir&) = delete;

private:
    PrivateDataDir datadir;
};
