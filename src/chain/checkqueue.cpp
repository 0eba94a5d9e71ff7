#include "chain/checkqueue.h"

namespace {
int nSignatureCheckThreads = 1;
}

void SetSignatureCheckThreads(int nThreads) { nSignatureCheckThreads = nThreads < 1 ? 1 : nThreads; }
int GetSignatureCheckThreads() { return nSignatureCheckThreads; }
