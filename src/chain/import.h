// Importing blocks from a file laid out like the block files (magic, size, block records,
// possibly with damaged stretches between them) and printing the block tree for diagnosis.
// The import hands every block to ProcessBlock with no peer, so imported blocks pass the
// same rules as blocks from peers; it holds cs_main for the whole file and takes over the
// file it is given. Read errors end the import and are logged; nothing here throws.
#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "support/uint256.h"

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

    // True once a read of the file failed (not merely ended).
    bool ReadFailed() const { return fReadFailed; }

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
    bool fReadFailed = false;
    const int nStretchHelpers;
};

// What imports did with the blocks they read, for a caller that must say what came in.
// ProcessBlock's answer does not tell: it accepts an orphan it parks, and the pool may drop
// that orphan later. One tally may run over several files, since an orphan parked from one
// file joins the index when a later file brings its parent. Used under cs_main.
class BlockImportTally {
public:
    // A block the import read, after block processing had it: fKnown when the index held
    // it before, fAccepted what ProcessBlock answered.
    void NoteProcessed(const uint256& hash, bool fKnown, bool fAccepted);
    // Decides the fate of the orphans parked so far: joined the index, gone from the pool,
    // or still parked. Call before reading the counts.
    void Settle();

    int nRead = 0;         // blocks handed to block processing
    int nKnown = 0;        // of those, in the index already when read
    int nAdded = 0;        // entries the index gained, orphans that joined it included
    int nRefused = 0;      // refused by block processing: neither stored nor parked
    // Parked as orphans, then gone from the pool without joining the index: dropped when the
    // pool was full (at once, or later), or refused when their parent came.
    int nDropped = 0;
    int nStillParked = 0;  // parked as orphans, still waiting for their parent (after Settle)

    // Blocks read and not in the index now: refused, dropped or still parked.
    int NotStored() const { return nRefused + nDropped + nStillParked; }

private:
    // Drops from setParked the orphans whose fate is decided, counting the dropped ones.
    void SettleDecided();

    std::set<uint256> setParked;  // parked by the imports; fate open until settled
};

// How the import of one file ended.
enum class ImportEnd {
    FINISHED,    // read to its end, or to a record it cannot read past: another import of
                 // the file would end at the same place
    SHUTDOWN,    // a shutdown request stopped it before the end
    READ_ERROR,  // the system failed a read or seek; another attempt may get further
};

// Opens strPath for an import when it is a regular file. Anything else, a named pipe (whose
// open would wait for a writer), a device such as /dev/zero (which never ends) or a
// directory, is logged with its name as "not a regular file" and not opened. Null then, and
// when the file cannot be opened.
FILE* OpenBlockFileForImport(const std::string& strPath);

// Imports the blocks of fileIn, which the call closes. Offsets are 64-bit, so files past
// 4 GiB are read to their end. True when at least one block was accepted (an orphan that
// ProcessBlock keeps counts). pnLoaded, when given, receives how many were accepted; pTally,
// when given, counts what became of them; pEnd, when given, how the import ended.
bool LoadExternalBlockFile(FILE* fileIn, int* pnLoaded = nullptr, BlockImportTally* pTally = nullptr,
                           ImportEnd* pEnd = nullptr);

// Writes the tree of known blocks, forks included, to the debug log: the best chain in
// column 0, side branches to its right. Nothing without a genesis entry.
void PrintBlockTree();
