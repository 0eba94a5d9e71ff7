// Signature verification ahead of a chain download: the counterpart of the import's
// look-ahead (importlookahead.h) for blocks that arrive from peers. The socket handler
// offers each "block" message as soon as it is complete, while it still waits in the
// peer's receive queue behind the blocks the message handler is connecting. A reader thread
// parses it, runs the scripts of its inputs whose spent outputs it has seen in blocks
// offered earlier, and helper threads verify the signature checks those scripts would make;
// the ones that pass go into the signature cache (crypto/sighash.h), where connecting the
// block then finds them.
//
// The outcome of a block does not depend on it: the cache only ever receives triples that
// verified, which the block's own check would have accepted anyway, so verdicts, scores and
// log lines are those of a download without it. Its own log lines are dropped.
//
// Bounded: only proof-of-work blocks that meet their own target are looked at (a peer cannot
// make this node verify signatures for nothing), at most 1000 offered blocks or 16 MiB
// wait (more are not looked at), no more signatures wait than a quarter of the cache holds,
// and the outputs of a bounded number of recent transactions are remembered. With one
// signature-check thread (-par or the like set to 1) it does nothing. Threads start with the
// first offer and end in StopBlockLookAhead. Safe from any thread; nothing here throws.
#pragma once

#include <cstddef>

// A received "block" payload, in network form; copied.
void OfferBlockAhead(const char* pch, size_t nSize);
// Ends and joins the threads for good; later offers are ignored.
void StopBlockLookAhead();
