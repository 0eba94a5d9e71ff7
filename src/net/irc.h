// Peer discovery through an IRC channel: when -irc is on and a server is configured, one
// thread registers under a nickname that encodes this node's IPv4 address and port, learns
// its own address from the server, joins a channel and adds the addresses encoded in the
// other members' nicknames to the address manager, reconnecting with a growing back-off
// until shutdown. No server is built in: with strIRCServer empty the thread does nothing.
// The server's word about this node's address is taken only as a literal address, with the
// lowest score. The thread holds no lock of its own and is not counted by StopNode; it
// notices shutdown at least once a second. Nothing here throws to its callers.
#pragma once

#include <string>

#include "net/netbase.h"
#include "support/netaddress.h"

// "host" or "host:port" of the IRC server (port 6667 when none is given); empty: none.
// Set before StartNode.
extern std::string strIRCServer;

// "u" and the base58-with-checksum text of the 4 IPv4 bytes and the port (big-endian);
// empty for an address that is not IPv4.
std::string EncodeAddress(const CService& addr);
// The inverse; the first character is skipped unread.
bool DecodeAddress(std::string str, CService& addr);

// The pure steps of reading the server's lines, which the functions below apply to each line.
// True when the line is a PING; strPong is then the answer to send (PONG, the same token, CR).
bool IRCPongFor(const std::string& strLine, std::string& strPong);
// Whether the line's second word is the reply code.
bool IsIRCReplyLine(const std::string& strLine, const char* pszCode);
// This connection's address from the server's USERHOST reply (code 302): the text after the
// last "@" of the fourth word, taken only as a literal address.
bool ParseUserhostReply(const std::string& strLine, CNetAddr& ipRet);
// The nickname a channel line names (the eighth word of a WHO reply, or the sender of a
// JOIN); empty for any other line, one not starting with ":" or one of more than 900 bytes.
std::string IRCNameFromChannelLine(const std::string& strLine);

// One line that is not a PING (PINGs are answered); false at the end or on shutdown.
bool RecvLineIRC(SOCKET hSocket, std::string& strLine);
// 1 to 4 for the first marker found in a line, 0 when the connection ended first.
int RecvUntil(SOCKET hSocket, const char* psz1, const char* psz2 = nullptr, const char* psz3 = nullptr,
              const char* psz4 = nullptr);
// Waits the seconds, one at a time; false once shutdown began.
bool Wait(int nSeconds);
// The first line whose second word is the reply code.
bool RecvCodeLine(SOCKET hSocket, const char* psz1, std::string& strRet);
// The address the server reports for this connection (USERHOST); literal addresses only.
bool GetIPFromIRC(SOCKET hSocket, std::string strMyName, CNetAddr& ipRet);

void ThreadIRCSeed(void* parg);
void ThreadIRCSeed2(void* parg);
