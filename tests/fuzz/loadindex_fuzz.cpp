// Loading the block index at start-up from a damaged "txleveldb" and damaged block files.
// The load returns (true or false), throws the stream's failure for an undecodable record,
// or refuses the store as damaged; it never crashes, hangs or reads out of bounds, and a
// best chain it reports is one a lookup by height can walk: its heights step by one from
// the genesis block to the tip, and its pnext links lead back up.
// Layout: a byte picks -checklevel (0..6); then records, each a byte that is 0 at the end of
// the records, a short key and a value with a 2-byte length; the rest is "blk0001.dat".
#include <cstdio>
#include <ios>
#include <memory>

#include <boost/filesystem.hpp>
#include <leveldb/db.h>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/loadindex.h"
#include "chain/status.h"
#include "chain/txdb.h"
#include "fuzz.h"
#include "fuzz_fixtures.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/sync.h"

static void WriteIndex(FuzzInput& input) {
    leveldb::Options options;
    options.create_if_missing = true;
    leveldb::DB* pdb = nullptr;
    FUZZ_ASSERT(leveldb::DB::Open(options, (GetDataDir() / "txleveldb").string(), &pdb).ok());
    std::unique_ptr<leveldb::DB> db(pdb);
    while (input.Byte() != 0) {
        const std::vector<unsigned char> vchKey = input.ShortBytes();
        const std::vector<unsigned char> vchValue = input.Bytes(input.Integral<uint16_t>());
        const leveldb::Slice key((const char*)vchKey.data(), vchKey.size());
        const leveldb::Slice value((const char*)vchValue.data(), vchValue.size());
        FUZZ_ASSERT(db->Put(leveldb::WriteOptions(), key, value).ok());
    }
}

static void WriteBlockFile(const std::vector<unsigned char>& vchFile) {
    FILE* file = fopen(BlockFilePath(1).string().c_str(), "wb");
    FUZZ_ASSERT(file != nullptr);
    FUZZ_ASSERT(fwrite(vchFile.data(), 1, vchFile.size(), file) == vchFile.size());
    fclose(file);
}

static void InitLoadIndex() {
    FuzzUseTestNetwork();
    ForgetChainStateAtExit();
}

FUZZ_TARGET_INIT(loadindex, InitLoadIndex) {
    FuzzInput input(data, size);
    mapArgs["-checklevel"] = itostr(input.Byte() % 7);
    ForgetChainStateAndFiles();
    WriteIndex(input);
    WriteBlockFile(input.Rest());

    bool fLoaded = false;
    try {
        fLoaded = LoadBlockIndex(false);
    } catch (const std::ios_base::failure&) {
        // An undecodable record: start-up reports the failed load.
    } catch (const BlockStoreDamaged&) {
        // Records that do not fit together, or blocks that do not match them: start-up
        // stops with the damaged-store message.
    }
    LOCK(cs_main);
    if (fLoaded && pindexBest) {
        FUZZ_ASSERT(nBestHeight == pindexBest->nHeight);
        FUZZ_ASSERT(pindexBest->pnext == nullptr);
        const CBlockIndex* pindex = pindexBest;
        for (; pindex->pprev; pindex = pindex->pprev) {
            FUZZ_ASSERT(pindex->pprev->nHeight == pindex->nHeight - 1);
            FUZZ_ASSERT(pindex->pprev->pnext == pindex);
        }
        FUZZ_ASSERT(pindex->nHeight == 0);
        if (pindexGenesisBlock) FUZZ_ASSERT(pindex == pindexGenesisBlock);
        FUZZ_ASSERT(FindBlockByHeight(nBestHeight / 2) != nullptr);
    }
    for (const auto& item : mapBlockIndex) FUZZ_ASSERT(item.second && item.second->phashBlock == &item.first);
}
