#include "net/protocol.h"
#include "chain/loghash.h"

#include <stdexcept>

#include "support/logging.h"

namespace {

const char* const ppszTypeName[] = {"ERROR", "tx", "block"};
const int nTypeNames = sizeof(ppszTypeName) / sizeof(ppszTypeName[0]);

}  // namespace

CInv::CInv() : nInvType(0), hashItem(0) {}

CInv::CInv(int nTypeIn, const uint256& hashIn) : nInvType(nTypeIn), hashItem(hashIn) {}

CInv::CInv(const std::string& strType, const uint256& hashIn) : nInvType(0), hashItem(hashIn) {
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
    if (!IsKnownType())
        throw std::out_of_range(strprintf("CInv::GetCommand() : type=%d unknown type", nInvType));
    return ppszTypeName[nInvType];
}

std::string CInv::ToString() const {
    return strprintf("%s %s", GetCommand(), ShortBlockHash(hashItem).c_str());
}

void CInv::print() const { OutputDebugStringF("CInv(%s)\n", ToString().c_str()); }

CAddress::CAddress() : CService() { Init(); }

CAddress::CAddress(const CService& ipIn, uint64_t nServicesIn) : CService(ipIn) {
    Init();
    nServiceFlags = nServicesIn;
}

void CAddress::Init() {
    nServiceFlags = 1;
    nSeenTime = 100000000;
    nLastAttempt = 0;
}
