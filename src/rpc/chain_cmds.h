// Commands that read the block chain: the tip, heights and hashes, whole blocks as JSON,
// the memory pool and the sync checkpoint, plus settxfee. The dispatcher holds cs_main and
// the wallet's lock around each; blockToJSON and GetDifficulty expect cs_main held too.
// Failures are thrown as JSON error objects or runtime errors (reported as -1).
#pragma once

#include "rpc/json.h"

class CBlock;
class CBlockIndex;

// The difficulty of a block's target as a multiple of the minimum difficulty; without a
// block, of the newest proof-of-work block of the best chain (1.0 without a chain).
double GetDifficulty(const CBlockIndex* blockindex = nullptr);
// The difficulty of the newest block of the kind on the best chain, as GetDifficulty of
// GetLastBlockIndex(pindexBest, fProofOfStake) gives it (1.0 without a chain). The blocks
// found are remembered for the tip, so that a tip far past the last proof-of-work block
// costs the walk down to it once, not on every call.
double GetLastDifficulty(bool fProofOfStake);

// The JSON form of a block read from disk and its index entry; fTxDetails renders every
// transaction in full instead of by id.
Object blockToJSON(const CBlock& block, const CBlockIndex* blockindex, bool fTxDetails);

Value getbestblockhash(const Array& params, bool fHelp);
Value getblockcount(const Array& params, bool fHelp);
Value getdifficulty(const Array& params, bool fHelp);
Value settxfee(const Array& params, bool fHelp);
Value getrawmempool(const Array& params, bool fHelp);
Value getblockhash(const Array& params, bool fHelp);
Value getblock(const Array& params, bool fHelp);
Value getblockbynumber(const Array& params, bool fHelp);
Value getcheckpoint(const Array& params, bool fHelp);
