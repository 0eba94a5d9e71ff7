// What buffers cost on the heap, for bounds on memory that outside input fills (a peer's
// receive queue, the orphan-block pool). Estimates for 64-bit glibc; nothing here allocates.
#pragma once

#include <algorithm>
#include <cstddef>

// The heap a request of nBytes takes: the allocator's 8-byte chunk header, rounded to 16
// bytes, 32 at least; nothing for an empty buffer.
inline size_t HeapBytes(size_t nBytes) {
    if (nBytes == 0) return 0;
    return std::max<size_t>(32, (nBytes + 8 + 15) & ~static_cast<size_t>(15));
}
