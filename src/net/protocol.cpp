/*
 * Builds and checks message headers, computes payload checksums and gives addresses and inventory
 * entries their defaults, order and text. A sender fills a header from a command and a size, and
 * the checksum stays 0 until set separately. A receiver calls IsValid on the header first and
 * compares MessageChecksum with nChecksum itself, since IsValid does not look at the payload.
 */
#include "net/protocol.h"

#include <cstring>
#include <stdexcept>

#include "chain/chainstate.h"
#include "primitives/loghash.h"
#include "support/hash.h"
#include "support/logging.h"

namespace {

// Indexed by inventory type, so the order must match MSG_TX = 1 and MSG_BLOCK = 2; slot 0 is never
// accepted as a type.
const char* const ppszTypeName[] = {"ERROR", "tx", "block"};
const int nTypeNames = sizeof(ppszTypeName) / sizeof(ppszTypeName[0]);

}  // namespace

CMessageHeader::CMessageHeader() {
    std::memcpy(pchMagic, pchMessageStart, sizeof(pchMagic));
    std::memset(pchCommandName, 0, sizeof(pchCommandName));
    // A non-zero byte behind the first NUL: a default header cannot pass as a valid one.
    pchCommandName[1] = 1;
    nMessageSize = 0xFFFFFFFF;
    nChecksum = 0;
}

CMessageHeader::CMessageHeader(const char* pszCommand, unsigned int nMessageSizeIn) {
    std::memcpy(pchMagic, pchMessageStart, sizeof(pchMagic));
    std::memset(pchCommandName, 0, sizeof(pchCommandName));
    // A command of 12 characters fills the field and has no terminator.
    std::memcpy(pchCommandName, pszCommand, strnlen(pszCommand, COMMAND_SIZE));
    nMessageSize = nMessageSizeIn;
    nChecksum = 0;
}

std::string CMessageHeader::GetCommand() const {
    // strlen is safe to call only when the last byte is NUL; a full 12-character command would
    // send it past the field.
    if (pchCommandName[COMMAND_SIZE - 1] == 0) return std::string(pchCommandName, std::strlen(pchCommandName));
    return std::string(pchCommandName, pchCommandName + COMMAND_SIZE);
}

bool CMessageHeader::IsValid() const {
    if (std::memcmp(pchMagic, pchMessageStart, sizeof(pchMagic)) != 0) return false;

    // "tx" and ten NULs pass, while the default header's 00 01 fails at its second byte. Bytes
    // from 0x80 up fail whether char is signed or not.
    for (const char* p1 = pchCommandName; p1 < pchCommandName + COMMAND_SIZE; p1++) {
        if (*p1 == 0) {
            // Only NUL padding may follow the command.
            for (; p1 < pchCommandName + COMMAND_SIZE; p1++)
                if (*p1 != 0) return false;
        } else if (*p1 < ' ' || *p1 > 0x7E) {
            return false;
        }
    }

    // Tested last, so the command logged here is already known to be printable. A size of exactly
    // MAX_SIZE passes.
    if (nMessageSize > MAX_SIZE) {
        OutputDebugStringF("CMessageHeader::IsValid() : (%s, %u bytes) nMessageSize > MAX_SIZE\n",
                           GetCommand().c_str(), nMessageSize);
        return false;
    }
    return true;
}

unsigned int MessageChecksum(const char* pPayload, size_t nSize) {
    const uint256 hash = Hash256Bytes(nSize ? pPayload : nullptr, nSize);
    unsigned int nChecksum = 0;
    std::memcpy(&nChecksum, hash.begin(), sizeof(nChecksum));
    return nChecksum;
}

CAddress::CAddress() : CService() { Init(); }

CAddress::CAddress(const CService& ipIn, uint64_t nServicesIn) : CService(ipIn) {
    // Init must run first, as it resets the service bits to NODE_NETWORK.
    Init();
    nServiceFlags = nServicesIn;
}

void CAddress::Init() {
    nServiceFlags = NODE_NETWORK;
    // Stays in place after reading a form without a time, because reading calls Init before the
    // fields.
    nSeenTime = 100000000;
    nLastAttempt = 0;
}

void CAddress::print() const { OutputDebugStringF("CAddress(%s)\n", ToString().c_str()); }

CInv::CInv() : nInvType(0), hashItem(0) {}

CInv::CInv(int nTypeIn, const uint256& hashIn) : nInvType(nTypeIn), hashItem(hashIn) {}

CInv::CInv(const std::string& strType, const uint256& hashIn) : nInvType(0), hashItem(hashIn) {
    // Starts at 1, so the name "ERROR" throws like an unknown one.
    for (int i = 1; i < nTypeNames; i++) {
        if (strType == ppszTypeName[i]) {
            nInvType = i;
            return;
        }
    }
    throw std::out_of_range(strprintf("CInv::CInv(string, uint256) : unknown type '%s'", strType.c_str()));
}

bool operator<(const CInv& a, const CInv& b) {
    return a.nInvType < b.nInvType || (a.nInvType == b.nInvType && a.hashItem < b.hashItem);
}

bool CInv::IsKnownType() const { return nInvType >= 1 && nInvType < nTypeNames; }

const char* CInv::GetCommand() const {
    // The type may come from a peer, so it is checked before it indexes the table.
    if (!IsKnownType())
        throw std::out_of_range(strprintf("CInv::GetCommand() : type=%d unknown type", nInvType));
    return ppszTypeName[nInvType];
}

std::string CInv::ToString() const {
    return strprintf("%s %s", GetCommand(), ShortBlockHash(hashItem).c_str());
}

void CInv::print() const { OutputDebugStringF("CInv(%s)\n", ToString().c_str()); }
