// "peers.dat": the address manager saved in the network-specific data directory. The file
// is the network magic, the manager's serialised content and a SHA-256d checksum over all
// bytes before it. Write builds the whole file in memory (under the manager's lock), then
// writes a temporary file, commits it to disk and renames it over the old one. Read checks
// the checksum and the magic before it parses, and leaves the manager untouched unless the
// whole content parsed. Both report failures through error() and return false; nothing
// leaves them by exception. Not for concurrent use on one object.
#pragma once

#include <boost/filesystem/path.hpp>

class CAddrMan;

class CAddrDB {
private:
    boost::filesystem::path pathAddr;

public:
    CAddrDB();
    bool Write(const CAddrMan& addr);
    bool Read(CAddrMan& addr);
    // Removes the temporary files ("peers.dat.%04x") of writes that never got to their
    // rename (the process killed, a full disk); for start-up, while the data directory's lock
    // keeps any other writer out. Returns how many it removed.
    int RemoveLeftovers();
};
