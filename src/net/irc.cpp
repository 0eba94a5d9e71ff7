// IRC peer discovery.
#include "net/irc.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cstring>
#include <vector>

#include "crypto/base58.h"
#include "net/addrman.h"
#include "net/localaddr.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/threads.h"
#include "support/timedata.h"

// Host that ThreadIRCSeed2 connects to. It is tested for being empty only once, before the
// connection loop, so it has to be set before the thread starts.
std::string strIRCServer;

namespace {

const int IRC_PORT = 6667;

// Any public IPv4 address will do: it only makes GetLocal prefer an IPv4 own address.
const char* const kIPv4Partner = "198.51.100.1";

#pragma pack(push, 1)
// The memory image of this struct is the payload of an address nickname: four address bytes, then
// the port in network order. Padding or a changed field would make nicknames that other nodes
// cannot decode, hence the packing and the size check.
struct ircaddr {
    struct in_addr ip;
    unsigned short port;
};
#pragma pack(pop)
static_assert(sizeof(ircaddr) == 6);

// Loops because send may take only part of the text. MSG_NOSIGNAL turns a closed connection into
// an error return instead of a SIGPIPE. Callers here ignore the result: a lost connection shows up
// at their next read.
bool Send(SOCKET hSocket, const char* pszSend) {
    if (strstr(pszSend, "PONG") != pszSend) OutputDebugStringF("IRC SENDING: %s\n", pszSend);
    const char* psz = pszSend;
    const char* pszEnd = psz + strlen(psz);
    while (psz < pszEnd) {
        const ssize_t ret = send(static_cast<int>(hSocket), psz, static_cast<size_t>(pszEnd - psz), MSG_NOSIGNAL);
        if (ret < 0) return false;
        psz += ret;
    }
    return true;
}

// The leading x keeps these names apart from encoded addresses, which start with u, so the channel
// loop does not try to decode them.
std::string RandomNick() { return strprintf("x%llu", static_cast<unsigned long long>(GetRand(1000000000))); }

}  // namespace

// Returns an empty string when the address has no IPv4 form; the thread then picks a random
// nickname at registration.
std::string EncodeAddress(const CService& addr) {
    struct ircaddr tmp;
    if (!addr.GetInAddr(&tmp.ip)) return "";
    tmp.port = htons(addr.GetPort());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&tmp);
    const std::vector<unsigned char> vch(p, p + sizeof(tmp));
    return std::string("u") + EncodeBase58Check(vch);
}

// Drops the first character without looking at it, so the caller checks for the u. A bad checksum
// or a payload that is not exactly six bytes gives false and leaves addr untouched.
bool DecodeAddress(std::string str, CService& addr) {
    std::vector<unsigned char> vch;
    if (str.empty() || !DecodeBase58Check(str.substr(1), vch)) return false;
    struct ircaddr tmp;
    if (vch.size() != sizeof(tmp)) return false;
    memcpy(&tmp, vch.data(), sizeof(tmp));
    addr = CService(tmp.ip, ntohs(tmp.port));
    return true;
}

// Answers PING here and reads on, so the functions built on this one never see a PING and the
// server gets its reply during any of their waits. False means that the read failed or the node is
// shutting down.
bool RecvLineIRC(SOCKET hSocket, std::string& strLine) {
    while (true) {
        if (!RecvLine(hSocket, strLine)) return false;
        if (fShutdown) return false;
        std::string strPong;
        if (IRCPongFor(strLine, strPong)) {
            Send(hSocket, strPong.c_str());
            continue;
        }
        return true;
    }
}

// Returns the number, 1 to 4, of the first pattern found anywhere in a line, or 0 once reading
// fails. Null patterns are skipped, and when a line holds several the lowest number wins. Lines
// without a match are logged and dropped.
int RecvUntil(SOCKET hSocket, const char* psz1, const char* psz2, const char* psz3, const char* psz4) {
    while (true) {
        std::string strLine;
        strLine.reserve(10000);
        if (!RecvLineIRC(hSocket, strLine)) return 0;
        OutputDebugStringF("IRC %s\n", strLine.c_str());
        if (psz1 && strLine.find(psz1) != std::string::npos) return 1;
        if (psz2 && strLine.find(psz2) != std::string::npos) return 2;
        if (psz3 && strLine.find(psz3) != std::string::npos) return 3;
        if (psz4 && strLine.find(psz4) != std::string::npos) return 4;
    }
}

// Sleeps in one-second slices so that a shutdown is noticed quickly; false means shutdown, and the
// thread then returns.
bool Wait(int nSeconds) {
    if (fShutdown) return false;
    OutputDebugStringF("IRC waiting %d seconds to reconnect\n", nSeconds);
    for (int i = 0; i < nSeconds; i++) {
        if (fShutdown) return false;
        MilliSleep(1000);
    }
    return true;
}

// Discards every line before the wanted reply, so it must run before joining a channel, or names
// announced meanwhile would be lost.
bool RecvCodeLine(SOCKET hSocket, const char* psz1, std::string& strRet) {
    strRet.clear();
    while (true) {
        std::string strLine;
        if (!RecvLineIRC(hSocket, strLine)) return false;
        if (IsIRCReplyLine(strLine, psz1)) {
            OutputDebugStringF("IRC %s\n", strLine.c_str());
            strRet = strLine;
            return true;
        }
    }
}

bool GetIPFromIRC(SOCKET hSocket, std::string strMyName, CNetAddr& ipRet) {
    Send(hSocket, strprintf("USERHOST %s\r", strMyName.c_str()).c_str());

    std::string strLine;
    if (!RecvCodeLine(hSocket, "302", strLine)) return false;
    return ParseUserhostReply(strLine, ipRet);
}

bool IRCPongFor(const std::string& strLine, std::string& strPong) {
    std::vector<std::string> vWords;
    ParseString(strLine, ' ', vWords);
    if (vWords.empty() || vWords[0] != "PING") return false;
    // Only the second letter changes, so the server gets its own token back: "PING :abc" becomes
    // "PONG :abc" plus the carriage return that ends a command.
    strPong = strLine;
    strPong[1] = 'O';
    strPong += '\r';
    return true;
}

bool IsIRCReplyLine(const std::string& strLine, const char* pszCode) {
    std::vector<std::string> vWords;
    ParseString(strLine, ' ', vWords);
    // In a server line such as ":server 302 nick ..." the code is the second word, after the
    // sender.
    return vWords.size() >= 2 && vWords[1] == pszCode;
}

bool ParseUserhostReply(const std::string& strLine, CNetAddr& ipRet) {
    std::vector<std::string> vWords;
    ParseString(strLine, ' ', vWords);
    if (vWords.size() < 4) return false;

    // The fourth word looks like ":nick=+user@host"; the host is what follows the last @.
    const std::string& str = vWords[3];
    if (str.rfind('@') == std::string::npos) return false;
    const std::string strHost = str.substr(str.rfind('@') + 1);

    OutputDebugStringF("GetIPFromIRC() got userhost %s\n", strHost.c_str());

    // What the server says about us is not looked up: a name would go to a resolver
    // that may not be the one the user chose.
    const CNetAddr addr(strHost, false);
    // A host given as a name rather than a numeric address ends here, with ipRet unchanged.
    if (!addr.IsValid()) return false;
    ipRet = addr;
    return true;
}

// Returns an empty string for lines that announce nobody. WHO replies yield the members already
// present, JOIN lines those who arrive later.
std::string IRCNameFromChannelLine(const std::string& strLine) {
    if (strLine.empty() || strLine.size() > 900 || strLine[0] != ':') return "";

    std::vector<std::string> vWords;
    ParseString(strLine, ' ', vWords);
    if (vWords.size() < 2) return "";

    std::string strName;
    if (vWords[1] == "352" && vWords.size() >= 8) {
        // Who reply: the nickname is the eighth word.
        strName = vWords[7].substr(0, 9999);
        OutputDebugStringF("IRC got who\n");
    }
    if (vWords[1] == "JOIN" && vWords[0].size() > 1) {
        // ":name!user@host JOIN ..."
        strName = vWords[0].substr(1, 9999);
        if (strName.find('!') != std::string::npos) strName = strName.substr(0, strName.find('!'));
        OutputDebugStringF("IRC got join\n");
    }
    return strName;
}

// Each pass of the loop is one connection: connect, wait for the server's greeting, register a
// nickname, ask the server for our address, join a channel and harvest nicknames until reading
// fails. Each failure path closes the socket before it waits.
void ThreadIRCSeed2(void*) {
    // Nothing to do without IPv4, with -connect and no listening, or without -irc.
    if (IsLimited(NET_IPV4)) return;
    if (mapArgs.count("-connect") && fNoListen) return;
    if (!GetBoolArg("-irc", false)) return;
    if (strIRCServer.empty()) return;

    OutputDebugStringF("ThreadIRCSeed started\n");
    int nFailWait = 10;
    int nReconnectWait = 10;
    int nNickTaken = 0;

    while (!fShutdown) {
        // The proxy settings and -dns decide how the server's name is reached.
        CService addrConnect;
        SOCKET hSocket = INVALID_SOCKET;
        if (!ConnectSocketByName(addrConnect, hSocket, strIRCServer.c_str(), IRC_PORT, nConnectTimeout)) {
            OutputDebugStringF("IRC connect failed\n");
            // The wait grows by a tenth plus 60 seconds per failure, and the sum is kept: 10 gives
            // 71, then 138, then 211.
            nFailWait = nFailWait * 11 / 10;
            if (Wait(nFailWait += 60))
                continue;
            else
                return;
        }
        // Reads wake up every second, so that a shutdown is noticed on a quiet channel.
        struct timeval tv = {1, 0};
        setsockopt(static_cast<int>(hSocket), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));

        if (!RecvUntil(hSocket, "Found your hostname", "using your IP address instead", "Couldn't look up your hostname",
                       "ignoring hostname")) {
            CloseSocket(hSocket);
            nFailWait = nFailWait * 11 / 10;
            if (Wait(nFailWait += 60))
                continue;
            else
                return;
        }

        const CNetAddr addrIPv4(kIPv4Partner);
        CService addrLocal;
        std::string strMyName;
        // After three refusals in a row the address nickname is given up for a random one, so a
        // name held by someone else cannot block registration forever.
        if (!fNoListen && GetLocal(addrLocal, &addrIPv4) && nNickTaken < 3)
            strMyName = EncodeAddress(GetLocalAddress(&addrConnect));
        if (strMyName.empty()) strMyName = RandomNick();

        Send(hSocket, strprintf("NICK %s\r", strMyName.c_str()).c_str());
        Send(hSocket, strprintf("USER %s 8 * : %s\r", strMyName.c_str(), strMyName.c_str()).c_str());

        // 004 arrives once registration succeeded, 433 when the nickname is taken. The spaces keep
        // the digits from matching inside a longer word.
        const int nRet = RecvUntil(hSocket, " 004 ", " 433 ");
        if (nRet != 1) {
            CloseSocket(hSocket);
            if (nRet == 2) {
                OutputDebugStringF("IRC name already in use\n");
                nNickTaken++;
                // The result can be ignored, since the loop condition tests fShutdown again. A
                // taken name does not lengthen nFailWait.
                Wait(10);
                continue;
            }
            nFailWait = nFailWait * 11 / 10;
            if (Wait(nFailWait += 60))
                continue;
            else
                return;
        }
        nNickTaken = 0;
        MilliSleep(500);

        // The server's view of our address, trusted least of all our sources.
        CNetAddr addrFromIRC;
        if (GetIPFromIRC(hSocket, strMyName, addrFromIRC)) {
            OutputDebugStringF("GetIPFromIRC() returned %s\n", addrFromIRC.ToString().c_str());
            // Only a node that accepts connections advertises itself. The nickname is encoded
            // again because the address just added may change what GetLocalAddress picks.
            if (!fNoListen && addrFromIRC.IsRoutable()) {
                AddLocal(addrFromIRC, LOCAL_IRC);
                strMyName = EncodeAddress(GetLocalAddress(&addrConnect));
                Send(hSocket, strprintf("NICK %s\r", strMyName.c_str()).c_str());
            }
        }

        if (fTestNet) {
            Send(hSocket, "JOIN #mosVantrelTEST\r");
            Send(hSocket, "WHO #mosVantrelTEST\r");
        } else {
            // Yields 0 to 4, so the channel suffix runs from 00 to 04.
            const int channel_number = GetRandInt(5);
            Send(hSocket, strprintf("JOIN #mosVantrel%02d\r", channel_number).c_str());
            Send(hSocket, strprintf("WHO #mosVantrel%02d\r", channel_number).c_str());
        }

        const int64_t nStart = GetTime();
        std::string strLine;
        strLine.reserve(10000);
        while (!fShutdown && RecvLineIRC(hSocket, strLine)) {
            const std::string strName = IRCNameFromChannelLine(strLine);
            if (!strName.empty() && strName[0] == 'u') {
                CService service;
                if (DecodeAddress(strName, service)) {
                    CAddress addr(service, 1);
                    // A channel line carries no time for the address, so it counts as seen now.
                    addr.nSeenTime = static_cast<uint32_t>(GetAdjustedTime());
                    if (addrman.Add(addr, addrConnect, 51 * 60))
                        OutputDebugStringF("IRC got new address: %s\n", addr.ToString().c_str());
                } else {
                    OutputDebugStringF("IRC decode failed\n");
                }
            }
        }
        CloseSocket(hSocket);

        // A session of more than 20 minutes cuts both waits to a third before the reconnect wait
        // grows again: from 10, a short session gives 71 seconds, a long one 63.
        if (GetTime() - nStart > 20 * 60) {
            nFailWait /= 3;
            nReconnectWait /= 3;
        }
        nReconnectWait = nReconnectWait * 11 / 10;
        if (!Wait(nReconnectWait += 60)) return;
    }
}

void ThreadIRCSeed(void* parg) {
    RenameThread("mosVantrel-ircseed");
    // The handlers sit outside the reconnect loop, so an exception ends discovery instead of
    // starting a new connection.
    try {
        ThreadIRCSeed2(parg);
    } catch (std::exception& e) {
        PrintExceptionContinue(&e, "ThreadIRCSeed()");
    } catch (...) {
        PrintExceptionContinue(nullptr, "ThreadIRCSeed()");
    }
    OutputDebugStringF("ThreadIRCSeed exited\n");
}
