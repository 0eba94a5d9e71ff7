// Importing blocks from a file laid out like the block files (magic, size, block records,
// possibly with damaged stretches between them) and printing the block tree for diagnosis.
// The import hands every block to ProcessBlock with no peer, so imported blocks pass the
// same rules as blocks from peers; it holds cs_main for the whole file and takes over the
// file it is given. Read errors end the import and are logged; nothing here throws.
#pragma once

#include <cstdio>

// Imports the blocks of fileIn, which the call closes. Offsets are 64-bit, so files past
// 4 GiB are read to their end. True when at least one block was accepted (an orphan that
// ProcessBlock keeps counts).
bool LoadExternalBlockFile(FILE* fileIn);

// Writes the tree of known blocks, forks included, to the debug log: the best chain in
// column 0, side branches to its right. Nothing without a genesis entry.
void PrintBlockTree();
