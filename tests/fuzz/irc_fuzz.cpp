// An IRC server's lines as the discovery thread reads them: split into lines as the socket
// reader splits them, each line answered when it is a PING, read for this node's own
// address when it is a USERHOST reply, and read for a member's nickname, which decodes to
// an address, when it is a channel line. A PONG echoes the PING's token; the own address is
// a literal one (no name is looked up) that reads back from its own text; a nickname that
// decodes names an IPv4 address whose own nickname decodes to it again.
// Layout: the server's bytes, as they arrive on the connection.
#include <string>

#include "fuzz.h"
#include "net/irc.h"
#include "net/localaddr.h"
#include "net/netbase.h"

static void InitIrc() {
    FuzzQuietScratchDataDir();
    fNameLookup = false;
}

static void ReadLine(const std::string& strLine) {
    std::string strPong;
    if (IRCPongFor(strLine, strPong)) {
        FUZZ_ASSERT(strPong.size() == strLine.size() + 1 && strPong.compare(0, 4, "PONG") == 0);
        FUZZ_ASSERT(strPong.compare(4, std::string::npos, strLine.substr(4) + "\r") == 0);
        return;
    }
    IsIRCReplyLine(strLine, "302");

    CNetAddr addrOwn;
    if (ParseUserhostReply(strLine, addrOwn)) {
        FUZZ_ASSERT(addrOwn.IsValid());
        FUZZ_ASSERT(CNetAddr(addrOwn.ToStringIP(), false) == addrOwn);
    }

    const std::string strName = IRCNameFromChannelLine(strLine);
    FUZZ_ASSERT(strName.empty() || strName.size() < strLine.size());
    CService service;
    if (!strName.empty() && strName[0] == 'u' && DecodeAddress(strName, service)) {
        FUZZ_ASSERT(service.IsIPv4());
        CService again;
        FUZZ_ASSERT(DecodeAddress(EncodeAddress(service), again) && again == service);
    }
}

FUZZ_TARGET_INIT(irc, InitIrc) {
    std::string strLine;
    for (size_t i = 0; i < size; i++) {
        if (!AddLineByte(strLine, static_cast<char>(data[i]))) continue;
        FUZZ_ASSERT(strLine.size() <= 9000);
        ReadLine(strLine);
        strLine.clear();
    }
    // The connection ended in the middle of a line: the reader hands that line on.
    if (!strLine.empty()) ReadLine(strLine);
}
