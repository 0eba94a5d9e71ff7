// Importing blocks from a file laid out like the block files (magic, size, block records,
// possibly with damaged stretches between them) and printing the block tree for diagnosis.
// The import hands every block to ProcessBlock with no peer, so imported blocks pass the
// same rules as blocks from peers; it holds cs_main for the whole file and takes over the
// file it is given. Read errors end the import and are logged; nothing here throws.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// The search of the import for the next record, reading the file forward through a buffer
// so that each byte is read and looked at once, however many bytes look like the start of
// a magic. Its answers are those of a search that reads a 64 KiB window at every place it
// steps to: it gives up at a step that starts 8 bytes or less before the end of the file.
// Reads the file's descriptor with pread, so the stream's position never moves and the file
// may be read elsewhere between calls. A long stretch without a magic is shared with up to
// nHelperThreads (at most 3) threads that live for that stretch only; the answers are the
// same with any number. One thread at a time.
class BlockRecordSearch {
public:
    explicit BlockRecordSearch(FILE* fileIn, int nHelperThreads = 0);

    // Advances nPos to just after the next network magic at or behind it. False at the
    // end of the file, on a read error, or when a shutdown is requested.
    bool FindNext(uint64_t& nPos);

    // The file's bytes from nPos on as the search holds them, at least nNeed of them when
    // the buffer can hold that many and the file has them; null on a read error. *pnHave
    // receives how many there are. Valid until the next call on this object.
    const unsigned char* BytesAt(uint64_t nPos, size_t nNeed, size_t* pnHave);

private:
    // Makes the buffer hold the bytes from nPos on, at least nNeed of them unless the file
    // ends first. False when the file cannot be positioned.
    bool Fill(uint64_t nPos, size_t nNeed);
    size_t Available(uint64_t nPos) const { return (size_t)(nBufStart + nBufLen - nPos); }
    const unsigned char* At(uint64_t nPos) const { return buffer.data() + (nPos - nBufStart); }

    FILE* file;
    std::vector<unsigned char> buffer;
    uint64_t nBufStart = 0;
    size_t nBufLen = 0;
    bool fEnd = false;  // the buffer reaches the end of the file
    const int nStretchHelpers;
};

// Imports the blocks of fileIn, which the call closes. Offsets are 64-bit, so files past
// 4 GiB are read to their end. True when at least one block was accepted (an orphan that
// ProcessBlock keeps counts). pnLoaded, when given, receives how many were accepted.
bool LoadExternalBlockFile(FILE* fileIn, int* pnLoaded = nullptr);

// Writes the tree of known blocks, forks included, to the debug log: the best chain in
// column 0, side branches to its right. Nothing without a genesis entry.
void PrintBlockTree();
