// Mining and staking over RPC: the network-rate estimates (the difficulty is the chain
// commands' GetDifficulty), the status
// commands, the work commands getwork and getworkex, and the block template and block
// submission. Handlers run under the dispatcher's cs_main and wallet lock; the work
// commands' kept state (the blocks handed out) is touched only under those locks and
// lives until the process ends. Handlers throw their usage text as std::runtime_error and
// every other failure as a JSON error object.
#pragma once

#include "rpc/json.h"

// The network's proof-of-work hash rate in millions per second, from a smoothed spacing
// of all proof-of-work blocks; 0 once no more proof-of-work blocks are allowed. The caller
// holds cs_main (it follows the best chain's successor links).
double GetPoWMHashPS();
// Stake kernels tried per second over the newest 72 proof-of-stake blocks; 0 with fewer
// than two of them. Takes no lock: it only follows predecessor links.
double GetPoSKernelPS();

class CBlock;
struct BlockTemplateInfo;

// The "transactions" array of getblocktemplate for a block and what its build kept
// (CreateNewBlock's info): every transaction but the coinbase and a coinstake, each with
// "data" and "hash", and "fee", "depends" and "sigops" where the info covers it. Reads
// nothing from disk and takes no lock.
Array TemplateTransactions(const CBlock& block, const BlockTemplateInfo& info);

Value getsubsidy(const Array& params, bool fHelp);
Value getmininginfo(const Array& params, bool fHelp);
Value getstakinginfo(const Array& params, bool fHelp);
Value getwork(const Array& params, bool fHelp);
Value getworkex(const Array& params, bool fHelp);
Value getblocktemplate(const Array& params, bool fHelp);
Value submitblock(const Array& params, bool fHelp);
