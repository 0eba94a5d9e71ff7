// Block-file import (-loadblock, bootstrap files): any file, garbage between records,
// damaged records and blocks the rules refuse. The import returns, the best chain it leaves
// is a chain down to the genesis block, and the tree printer walks whatever it built.
// A node with only its genesis block imports each input, so inputs do not affect each other.
#include <cstdio>

#include <boost/filesystem.hpp>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/import.h"
#include "chain/loadindex.h"
#include "fuzz.h"
#include "fuzz_fixtures.h"
#include "support/options.h"
#include "support/sync.h"

static std::string strImportPath;

static void StartFreshNode() {
    ForgetChainStateAndFiles();
    FUZZ_ASSERT(LoadBlockIndex(true));
    FUZZ_ASSERT(mapBlockIndex.size() == 1 && nBestHeight == 0);
}

static void InitImport() {
    FuzzUseTestNetwork();
    strImportPath = (GetDataDir() / "import.dat").string();
    StartFreshNode();
    ForgetChainStateAtExit();
}

FUZZ_TARGET_INIT(import, InitImport) {
    FILE* file = fopen(strImportPath.c_str(), "wb");
    FUZZ_ASSERT(file != nullptr);
    FUZZ_ASSERT(fwrite(data, 1, size, file) == size);
    fclose(file);

    const bool fLoaded = LoadExternalBlockFile(fopen(strImportPath.c_str(), "rb"));
    {
        LOCK(cs_main);
        FUZZ_ASSERT(pindexBest != nullptr && nBestHeight == pindexBest->nHeight);
        int nHeight = nBestHeight;
        for (const CBlockIndex* pindex = pindexBest; pindex; pindex = pindex->pprev, nHeight--) {
            FUZZ_ASSERT(pindex->nHeight == nHeight && pindex->IsOnMainChain());
            if (pindex->pprev) FUZZ_ASSERT(pindex->pprev->pnext == pindex);
        }
        FUZZ_ASSERT(nHeight == -1);
        if (!fLoaded) FUZZ_ASSERT(mapBlockIndex.size() == 1 && mapOrphanBlocks.empty());
    }
    if (mapBlockIndex.size() != 1 || !mapOrphanBlocks.empty()) {
        PrintBlockTree();
        StartFreshNode();
    }
}
