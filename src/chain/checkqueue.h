// Signature checks spread over worker threads.
#pragma once

// How many threads verify a block's signatures: 1 (or less) verifies on the connecting
// thread alone.
void SetSignatureCheckThreads(int nThreads);
int GetSignatureCheckThreads();
