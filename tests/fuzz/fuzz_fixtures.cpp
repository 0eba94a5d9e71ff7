/*
 * Builds repeatable transactions and a key for targets, and puts the node's global chain state
 * back to empty between inputs. The reset works in order: in-memory state under cs_main, then the
 * index database, then the files on disk. The same reset can be hooked to process exit.
 */
#include "fuzz_fixtures.h"

#include <cstdlib>

#include <boost/filesystem.hpp>

#include "chain/accept.h"
#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "support/allocators.h"
#include "support/options.h"
#include "support/sync.h"

void MakeFuzzSpend(const CScript& scriptPubKey, CTransaction& txFrom, CTransaction& txTo) {
    txFrom = CTransaction();
    txFrom.nTime = 1400000000;
    txFrom.vin.push_back(CTxIn(COutPoint(), CScript() << OP_0 << OP_0));
    txFrom.vout.push_back(CTxOut(50 * 100000000LL, scriptPubKey));

    txTo = CTransaction();
    txTo.nTime = 1400000600;
    // txFrom must be complete by now, because this input stores its hash; changing txFrom later
    // breaks the link.
    txTo.vin.push_back(CTxIn(COutPoint(txFrom.GetHash(), 0)));
    txTo.vout.push_back(CTxOut(49 * 100000000LL, CScript() << OP_TRUE));
}

CKey FuzzSigningKey(bool fCompressed) {
    CSecret secret(32, 0);
    for (int i = 0; i < 32; i++) secret[i] = (unsigned char)(0x11 + i);
    CKey key;
    key.SetSecret(secret, fCompressed);
    return key;
}

void ForgetChainStateAndFiles() {
    {
        LOCK(cs_main);
        ClearOrphanBlocks();
        // The map holds raw pointers, so the entries are deleted before clear, and the globals
        // pointing at them are nulled below.
        for (auto& item : mapBlockIndex) delete item.second;
        mapBlockIndex.clear();
        pindexGenesisBlock = nullptr;
        pindexBest = nullptr;
        nBestHeight = -1;
        hashBestChain = 0;
        nBestChainTrust = 0;
        nBestInvalidTrust = 0;
        nTimeBestReceived = 0;
        pblockindexFBBHLast = nullptr;
        ResetHardenedPathCache();
        setStakeSeen.clear();
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = 0;
        Checkpoints::hashPendingCheckpoint = 0;
        Checkpoints::hashInvalidCheckpoint = 0;
        Checkpoints::checkpointMessage.SetNull();
        Checkpoints::checkpointMessagePending.SetNull();
    }
    // Closed before its directory is removed, so that no open database is left on deleted files.
    CloseIndexDatabase();
    namespace fs = boost::filesystem;
    boost::system::error_code ignored;
    fs::remove_all(GetDataDir() / "txleveldb", ignored);
    // Goes one number past the current file: with nCurrentBlockFile at 1, files 1 and 2 are tried,
    // and a missing one is no error.
    for (unsigned int nFile = 1; nFile <= nCurrentBlockFile + 1; nFile++) fs::remove(BlockFilePath(nFile), ignored);
    nCurrentBlockFile = 1;
}

void ForgetChainStateAtExit() {
    static bool fRegistered = false;
    // Exit handlers run in reverse order, so registering this after the scratch directory's
    // handler lets it run while that directory still exists.
    if (!fRegistered) atexit(ForgetChainStateAndFiles);
    fRegistered = true;
}
