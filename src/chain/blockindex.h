// Growing the in-memory block tree: CBlock::AddToBlockIndex (declared on CBlock) turns a
// block already in the block files into a mapBlockIndex entry with its height, chain trust,
// stake entropy bit and stake modifier, stores its index record, and hands it to the
// best-chain switch when it brings more trust. The entry joins mapBlockIndex and
// setStakeSeen only once its record is committed, so a failed write leaves no trace in
// memory. Callers hold cs_main. Failures are logged through error() and reported as false.
#pragma once

#include "primitives/block.h"
