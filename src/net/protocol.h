// Value types of the peer-to-peer wire format: the 24-byte message header that starts every
// message, the inventory entry that names a transaction or a block (36 bytes), and the peer
// address of "version" and "addr" messages and of "peers.dat". A message is a header
// immediately followed by exactly nMessageSize payload bytes. Reading past the end throws
// the stream's end-of-data failure; the text forms of an entry of unknown type throw
// std::out_of_range (IsKnownType tells first); IsValid never throws.
#pragma once

#include <cstdint>
#include <string>

#include "support/netaddress.h"
#include "support/serialize.h"
#include "support/uint256.h"

// Version a connection's messages are written and read with until the handshake agrees on
// another: min(peer's version, PROTOCOL_VERSION).
static const int INIT_PROTO_VERSION = 209;
// Peers below this version are refused in the handshake.
static const int MIN_PROTO_VERSION = 3000000;
// From this version on addresses carry the time they were last seen.
static const int CADDR_TIME_VERSION = 31402;
// Peers above this version send and expect a nonce in "ping" and "pong".
static const int BIP0031_VERSION = 60000;

// Service bits announced for an address.
enum {
    NODE_NETWORK = (1 << 0),  // a full network node
};

class CMessageHeader {
public:
    enum {
        MESSAGE_START_SIZE = 4,
        COMMAND_SIZE = 12,
        MESSAGE_SIZE_SIZE = 4,
        CHECKSUM_SIZE = 4,
        MESSAGE_SIZE_OFFSET = MESSAGE_START_SIZE + COMMAND_SIZE,
        CHECKSUM_OFFSET = MESSAGE_SIZE_OFFSET + MESSAGE_SIZE_SIZE,
        HEADER_SIZE = CHECKSUM_OFFSET + CHECKSUM_SIZE,
    };

    char pchMagic[MESSAGE_START_SIZE];
    char pchCommandName[COMMAND_SIZE];
    unsigned int nMessageSize;
    unsigned int nChecksum;

    // Magic of the selected network; command bytes 00 01 00 ..., size 0xFFFFFFFF: never
    // valid until read from a stream.
    CMessageHeader();
    // At most 12 characters of the command are taken, the rest NUL-filled; checksum 0.
    CMessageHeader(const char* pszCommand, unsigned int nMessageSizeIn);

    // All 12 bytes when the last is not NUL, else the bytes before the first NUL.
    std::string GetCommand() const;
    // Magic of this network, a printable NUL-padded command, and a size up to MAX_SIZE
    // (the size failure is logged).
    bool IsValid() const;

    IMPLEMENT_SERIALIZE
    (
        READWRITE(FLATDATA(pchMagic));
        READWRITE(FLATDATA(pchCommandName));
        READWRITE(nMessageSize);
        READWRITE(nChecksum);
    )
};

// The first four bytes of Hash256 of the payload, read little-endian (5d f6 e0 e2, that is
// 0xe2e0f65d, for an empty payload).
unsigned int MessageChecksum(const char* pPayload, size_t nSize);

// A peer address: a service with the service bits announced for it and the time it was
// last seen alive. Equality and order are those of the service (address, then port).
class CAddress : public CService {
public:
    uint64_t nServiceFlags;
    unsigned int nSeenTime;  // Unix time
    int64_t nLastAttempt;    // this node's last connection attempt; memory only

    CAddress();
    explicit CAddress(const CService& ipIn, uint64_t nServicesIn = NODE_NETWORK);

    void Init();

    // Disk form (type has SERIAL_DISK): int32 version, time. Otherwise the time only at
    // version 31402 or above outside hashing. Always the service bits, the 16 address bytes
    // and the port big-endian: 34 bytes on disk, 30 or 26 in messages.
    IMPLEMENT_SERIALIZE
    (
        CAddress* pthis = const_cast<CAddress*>(this);
        CService* pip = (CService*)pthis;
        if (fRead) pthis->Init();
        if (nType & SERIAL_DISK) READWRITE(nVersion);
        if ((nType & SERIAL_DISK) || (nVersion >= CADDR_TIME_VERSION && !(nType & SERIAL_HASH)))
            READWRITE(nSeenTime);
        READWRITE(nServiceFlags);
        READWRITE(*pip);
    )

    void print() const;
};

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
