// Block files: numbered append-only files "blk%04u.dat" in the network's data directory.
// A record is the network magic, a 4-byte little-endian size and the block (disk form).
// Blocks are written under cs_main, which also guards nCurrentBlockFile. A read opens the
// file it needs and closes it again, unless a ScopedBlockFileReads lives on its thread:
// then the reads of that thread share one open handle per file, and its block writes one
// handle of the current file to append to (flushed after every block, so reads see each
// block at once), until the scope ends.
// Read failures are logged and reported as false; a failing write throws the stream error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <boost/filesystem/path.hpp>

// A file at or past this length takes no further block; the last block may overrun it.
static const unsigned int MAX_BLOCKFILE_SIZE = 0x7D000000;
// Free space kept on the data directory's volume beyond what a write asks for.
static const uint64_t nMinDiskSpace = 52428800;

// The first place in [pBegin, pBegin + nLen) where the four bytes of pchMessageStart begin,
// as memmem would find it; null when there is none. The searches of a block-file import run
// it over every byte of the file, hostile runs of a magic's first byte included, so it
// compares many bytes at a time where the processor can.
const unsigned char* FindNetworkMagic(const unsigned char* pBegin, size_t nLen);

// The ways FindNetworkMagic can search, for tests that hold each to memmem's answers.
// Unsupported ways fall back to the portable one.
enum class MagicSearch { kPortable, kSse2, kAvx2 };
const unsigned char* FindNetworkMagicUsing(MagicSearch how, const unsigned char* pBegin, size_t nLen);

// The path of block file nFile in the network's data directory.
boost::filesystem::path BlockFilePath(unsigned int nFile);

// Opens block file nFile with the C mode; null for file numbers 0 and 0xFFFFFFFF, a failed
// open or a failed seek. A read mode with nBlockPos not 0 is positioned there. The caller
// owns the file.
FILE* OpenBlockFile(unsigned int nFile, unsigned int nBlockPos, const char* pszMode = "rb");
// The first file from nCurrentBlockFile on that is below the cap, opened for appending and
// positioned at its end; nFileRet is its number (0 when none). Null when none opens.
FILE* AppendBlockFile(unsigned int& nFileRet);

// Makes the blocks written so far durable: an fsync of the file blocks were last appended
// to in this process (a file that filled was committed then), or, before the first append,
// of every block file an earlier run left. During the initial download a block file is
// committed only every 500 blocks, while the index records that point into it may become
// durable sooner: leveldb writes out its memory table, synced, whenever it fills. The index
// calls this before each such write, so that no durable record points past the durable end
// of a block file, as one would after a power cut. Thread-safe and lock-free (leveldb's own
// thread calls it, with cs_main possibly held by a writer waiting on that thread); false
// when a file could not be synced.
bool CommitWrittenBlockFiles();

// Within the outermost of these on a thread, block and transaction reads of that thread keep
// their files open (one handle per file) instead of reopening a file for every read, which
// connecting a block does once per spent input. Handles are private to the thread. Writes
// elsewhere stay visible, as every read seeks first. The scope also keeps a copy of the
// latest block records it wrote itself (up to 16 MiB), which transaction reads take without
// a system call. Not for scopes across which block files are removed or rewritten.
class ScopedBlockFileReads {
public:
    ScopedBlockFileReads();
    ~ScopedBlockFileReads();
    ScopedBlockFileReads(const ScopedBlockFileReads&) = delete;
    ScopedBlockFileReads& operator=(const ScopedBlockFileReads&) = delete;

private:
    bool fOwner;
};

// CTransaction::ReadFromDisk(pos), also giving the transaction's hash without hashing it
// where that is known: for a transaction of a block this thread's scope of shared handles
// wrote with its hashes frozen (fHashKnown then true and hashRet its hash, the one GetHash
// would give). Otherwise fHashKnown is false and hashRet untouched.
class CDiskTxPos;
class CTransaction;
class uint256;
bool ReadTransactionKnowingHash(const CDiskTxPos& pos, CTransaction& tx, uint256& hashRet, bool& fHashKnown);

// True when the volume of the data directory has 50 MiB plus nAdditionalBytes free.
// Otherwise warns the user, requests the shutdown and returns false. The file system is
// asked again unless its answer is under a second old and, less what was asked for since,
// still leaves 256 MiB over this request. Thread-safe.
bool CheckDiskSpace(uint64_t nAdditionalBytes = 0);

// CheckDiskSpace(0) after a write to the block store failed: the file system is asked
// again whatever its last answer said, since that answer let a write through that the
// volume refused. A short volume gets the same warning and shutdown; false then.
bool CheckDiskSpaceAfterFailedWrite();

// Free bytes available to the user on the volume of a directory. Tests replace the probe
// to simulate a full disk; null restores the file system's answer. Either way the next
// check asks the new probe.
typedef uint64_t (*DiskSpaceProbe)(const boost::filesystem::path& dir);
void SetDiskSpaceProbe(DiskSpaceProbe probe);
