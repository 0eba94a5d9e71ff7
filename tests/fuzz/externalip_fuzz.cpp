// The answer of a web service that reports the caller's address, as the external-address
// discovery reads it: lines split as the socket reader splits them, the header up to its
// empty line, then the body's first line (no marker) or the first line holding the marker,
// and from it the address. An address taken is a literal, routable one (no name is looked
// up) that reads back from its own text.
// Layout: a byte choosing the marker (even: none; odd: "Current IP Address:"), then the
// service's bytes as they arrive.
#include <string>

#include "fuzz.h"
#include "net/localaddr.h"
#include "net/netbase.h"

static void InitExternalIP() {
    FuzzQuietScratchDataDir();
    fNameLookup = false;
}

FUZZ_TARGET_INIT(externalip, InitExternalIP) {
    FuzzInput input(data, size);
    const char* pszKeyword = (input.Byte() & 1) ? "Current IP Address:" : nullptr;
    const std::vector<unsigned char> vchReply = input.Rest();

    bool fInBody = false;
    std::string strLine;
    auto readLine = [&]() -> bool {  // true once the address's line was found
        if (!fInBody) {
            fInBody = strLine.empty();
            return false;
        }
        std::string strText;
        if (!ExternalIPTextOfLine(strLine, pszKeyword, strText)) return false;
        FUZZ_ASSERT(strText.size() <= strLine.size());
        CNetAddr addr;
        if (ParseExternalIP(strText, addr)) {
            FUZZ_ASSERT(addr.IsValid() && addr.IsRoutable());
            FUZZ_ASSERT(CNetAddr(addr.ToStringIP(), false) == addr);
        }
        return true;
    };
    for (unsigned char c : vchReply) {
        if (!AddLineByte(strLine, static_cast<char>(c))) continue;
        if (readLine()) return;
        strLine.clear();
    }
    // The service closed in the middle of a line: the reader hands that line on.
    if (!strLine.empty()) readLine();
}
