// Value types of the peer-to-peer wire format used by the chain: the inventory entry that
// names a transaction or a block in "inv" and "getdata" messages. An entry is 36 bytes on
// the wire (int32 type, 32-byte hash) in every stream type and version. The text forms of
// an entry of unknown type throw std::out_of_range; IsKnownType tells first.
#pragma once

#include <string>

#include "net/netaddress.h"
#include "support/serialize.h"
#include "support/uint256.h"

// Inventory types; a peer may send any other value.
enum {
    MSG_TX = 1,
    MSG_BLOCK = 2,
};

class CInv {
public:
    int nInvType;
    uint256 hashItem;

    CInv();
    CInv(int nTypeIn, const uint256& hashIn);
    // "tx" or "block"; any other name throws std::out_of_range.
    CInv(const std::string& strType, const uint256& hashIn);

    IMPLEMENT_SERIALIZE
    (
        READWRITE(nInvType);
        READWRITE(hashItem);
    )

    // By type, then by hash (most significant word first), as maps keyed by CInv expect.
    friend bool operator<(const CInv& a, const CInv& b);
    friend bool operator==(const CInv& a, const CInv& b) {
        return a.nInvType == b.nInvType && a.hashItem == b.hashItem;
    }

    bool IsKnownType() const;
    // The type name; throws std::out_of_range for an unknown type.
    const char* GetCommand() const;
    // "<type> <first 20 hex digits>"; throws like GetCommand.
    std::string ToString() const;
    void print() const;
};

// From this version on, addresses in messages carry their last-seen time.
static const int CADDR_TIME_VERSION = 31402;

// A peer address with its service bits and last-seen time. Equality and ordering are those
// of CService: two records of one address and port are one. Forms: disk (an int32 version,
// the time, then the rest; 34 bytes), network from version 31402 (time first; 30 bytes),
// older network and hash forms (no time; 26 bytes). nLastAttempt is never serialised.
class CAddress : public CService {
public:
    uint64_t nServiceFlags;
    uint32_t nSeenTime;
    int64_t nLastAttempt;

    CAddress();
    explicit CAddress(const CService& ipIn, uint64_t nServicesIn = 1);
    void Init();

    IMPLEMENT_SERIALIZE
    (
        CAddress* pthis = const_cast<CAddress*>(this);
        if (fRead) pthis->Init();
        if (nType & SERIAL_DISK) READWRITE(nVersion);
        if ((nType & SERIAL_DISK) || (nVersion >= CADDR_TIME_VERSION && !(nType & SERIAL_HASH)))
            READWRITE(pthis->nSeenTime);
        READWRITE(pthis->nServiceFlags);
        READWRITE(*static_cast<CService*>(pthis));
    )
};
