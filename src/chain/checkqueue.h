// The signature checks of a block, spread over worker threads. A BlockSignatureChecks is
// the SignatureDeferral (crypto/sighash.h) of the thread that makes it, for its lifetime:
// the verifications CheckSig leaves to it run on the pool's workers as they come and, in
// Wait, on that thread too. One session at a time: a session holds a process-wide lock
// from construction to destruction, so a second one waits. Workers verify and fill the
// signature cache, nothing else: they log nothing and take no chain lock.
// SetSignatureCheckThreads sizes the pool; call it while no session is open.
#pragma once

#include <mutex>

#include "crypto/sighash.h"

// Threads that verify a block's signatures, the connecting thread included: 1 verifies on
// that thread alone and defers nothing. Values below 1 mean 1. The default is the number of
// cores the process may run on (its affinity), at most 8.
void SetSignatureCheckThreads(int nThreads);
int GetSignatureCheckThreads();
// That default, as the process's affinity gives it now.
int DefaultSignatureCheckThreads();

class BlockSignatureChecks : public SignatureDeferral {
public:
    BlockSignatureChecks();
    // Waits for checks still running before it uninstalls itself.
    ~BlockSignatureChecks() override;
    BlockSignatureChecks(const BlockSignatureChecks&) = delete;
    BlockSignatureChecks& operator=(const BlockSignatureChecks&) = delete;

    void Defer(DeferredSignatureCheck&& check) override;

    // Verifies what is still queued, waits for the workers and uninstalls the deferral:
    // true when every deferred check passed. Checks after a failed one may be skipped.
    bool Wait();

private:
    std::unique_lock<std::mutex> sessionLock;
    SignatureDeferral* pSaved;
    bool fWaited = false;
    bool fResult = true;
};
