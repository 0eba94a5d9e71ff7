// Block-file import and the block-tree printout. See import.h for the contract.
#include "chain/import.h"

#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "chain/accept.h"
#include "chain/block.h"
#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/walletregistry.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/timedata.h"

namespace {

// The search reads the file through this window; consecutive windows overlap by three
// bytes so that a magic split across two windows is still found.
const size_t kSearchWindow = 65536;
const unsigned int kMaxImportedBlockSize = 4000000;

// Advances nPos to just after the next network magic at or behind it. False at the end of
// the file (8 bytes or fewer left) or when a shutdown is requested.
bool FindNextRecord(FILE* file, uint64_t& nPos, std::vector<unsigned char>& buffer) {
    while (!fRequestShutdown) {
        if (fseeko(file, (off_t)nPos, SEEK_SET) != 0) return false;
        const size_t nRead = fread(buffer.data(), 1, buffer.size(), file);
        if (nRead <= 8) return false;
        const unsigned char* pBegin = buffer.data();
        const void* pFound = memchr(pBegin, pchMessageStart[0], nRead - 3);
        if (pFound == nullptr) {
            nPos += kSearchWindow - 4 + 1;
            continue;
        }
        const size_t k = (size_t)(static_cast<const unsigned char*>(pFound) - pBegin);
        if (memcmp(pBegin + k, pchMessageStart, sizeof(pchMessageStart)) == 0) {
            nPos += k + 4;
            return true;
        }
        nPos += k + 1;
    }
    return false;
}

}  // namespace

bool LoadExternalBlockFile(FILE* fileIn) {
    const int64_t nStart = GetTimeMillis();
    int nLoaded = 0;

    if (fileIn == nullptr) {
        OutputDebugStringF("LoadExternalBlockFile() : no file to load\n");
        return false;
    }

    {
        LOCK(cs_main);
        CAutoFile blkdat(fileIn, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        try {
            std::vector<unsigned char> buffer(kSearchWindow);
            // A 64-bit offset: a 32-bit one would wrap past 4 GiB and search the file
            // again from its start without end.
            uint64_t nPos = 0;
            while (blkdat.good() && !ferror(blkdat.Get()) && !fRequestShutdown) {
                if (!FindNextRecord(blkdat.Get(), nPos, buffer)) break;

                if (fseeko(blkdat.Get(), (off_t)nPos, SEEK_SET) != 0) break;
                unsigned int nSize = 0;
                blkdat >> nSize;
                if (nSize > 0 && nSize <= kMaxImportedBlockSize) {
                    CBlock block;
                    blkdat >> block;
                    if (ProcessBlock(nullptr, &block)) {
                        nLoaded++;
                        nPos += 4 + nSize;
                    }
                }
            }
        } catch (const std::exception&) {
            OutputDebugStringF("%s() : Deserialize or I/O error caught during load\n",
                               "bool LoadExternalBlockFile(FILE *)");
        }
    }
    OutputDebugStringF("Loaded %i blocks from external file in %lldms\n", nLoaded,
                       (long long)(GetTimeMillis() - nStart));
    return nLoaded > 0;
}

void PrintBlockTree() {
    LOCK(cs_main);
    if (pindexGenesisBlock == nullptr) return;

    // Children of every entry, in key order of the map.
    std::map<CBlockIndex*, std::vector<CBlockIndex*>> mapNext;
    for (const auto& item : mapBlockIndex) mapNext[item.second->pprev].push_back(item.second);

    std::vector<std::pair<int, CBlockIndex*>> vStack;
    vStack.push_back(std::make_pair(0, pindexGenesisBlock));

    int nPrevCol = 0;
    while (!vStack.empty()) {
        const int nCol = vStack.back().first;
        CBlockIndex* pindex = vStack.back().second;
        vStack.pop_back();

        if (nCol > nPrevCol) {
            for (int i = 0; i < nCol - 1; i++) OutputDebugStringF("| ");
            OutputDebugStringF("|\\\n");
        } else if (nCol < nPrevCol) {
            for (int i = 0; i < nCol; i++) OutputDebugStringF("| ");
            OutputDebugStringF("|\n");
        }
        nPrevCol = nCol;

        for (int i = 0; i < nCol; i++) OutputDebugStringF("| ");

        // A failed read still prints: what it left in the block is part of the diagnosis.
        CBlock block;
        block.ReadFromDisk(pindex);
        OutputDebugStringF("%d (%u,%u) %s  %08x  %s  mint %7s  tx %zu", pindex->nHeight, pindex->nFile,
                           pindex->nBlockPos, block.GetHash().ToString().c_str(), block.nBits,
                           FormatUtcDateTime("%x %H:%M:%S", block.BlockTime()).c_str(),
                           FormatMoney(pindex->nMint).c_str(), block.vtx.size());
        PrintWallets(block);

        // The best chain continues in this column; side branches open columns to the right.
        std::vector<CBlockIndex*>& vNext = mapNext[pindex];
        for (size_t i = 0; i < vNext.size(); i++) {
            if (vNext[i]->pnext) {
                std::swap(vNext[0], vNext[i]);
                break;
            }
        }
        for (size_t i = 0; i < vNext.size(); i++) vStack.push_back(std::make_pair(nCol + (int)i, vNext[i]));
    }
}
