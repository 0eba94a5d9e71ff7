// The index database as a node's own code first meets it after a start: the shared handle
// open, leveldb's block cache empty and no transaction record held in the memory of
// recently written ones. A fixture that has just written its chain leaves all of that
// warm, so a benchmark of work that a node does after its start reopens the index first
// (untimed). No CTxDB may be alive; call from the benchmark's main thread.
#pragma once

#include "chain/txdb.h"

namespace bench_util {

inline void ReopenIndexAsAtStart() {
    // The start-up's load opened the handle before anything else ran.
    CloseIndexDatabase();
    CTxDB txdb("r");
}

}  // namespace bench_util
