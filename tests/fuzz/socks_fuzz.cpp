// A SOCKS proxy's answers as the connection reads them: the 8-byte SOCKS 4 reply, and the
// SOCKS 5 connect reply, read in the pieces its own fields announce until it is complete,
// refused or malformed. No piece asked for is larger than the connection's buffer, the
// reply never grows past its longest form (a 255-byte name), and a completed reply is one
// the format describes: version 5, success, the reserved zero, then an address of its type.
// Layout: the first 8 bytes are the SOCKS 4 reply; the rest is the proxy's SOCKS 5 reply
// stream (bytes past a complete reply are left unread).
#include <string>

#include "fuzz.h"
#include "net/netbase.h"

FUZZ_TARGET_INIT(socks, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    const std::vector<unsigned char> vchSocks4 = input.Bytes(8);
    if (vchSocks4.size() == 8) {
        const bool fGranted = Socks4ReplyGranted(reinterpret_cast<const char*>(vchSocks4.data()));
        FUZZ_ASSERT(fGranted == (vchSocks4[1] == 0x5a));
    }

    std::string strReply;
    while (true) {
        std::string strError;
        const int nMore = Socks5ReplyRemaining(strReply, strError);
        if (nMore < 0) {
            FUZZ_ASSERT(!strError.empty());
            FUZZ_ASSERT(strReply.size() >= 4);
            return;
        }
        if (nMore == 0) break;
        FUZZ_ASSERT(nMore <= 257);
        const std::vector<unsigned char> vchPiece = input.Bytes(static_cast<size_t>(nMore));
        if (vchPiece.size() < static_cast<size_t>(nMore)) return;  // the proxy closed first
        strReply.append(vchPiece.begin(), vchPiece.end());
        FUZZ_ASSERT(strReply.size() <= 4 + 1 + 255 + 2);
    }
    FUZZ_ASSERT(strReply.size() >= 4 && strReply[0] == 5 && strReply[1] == 0 && strReply[2] == 0);
    size_t nAddress = 0;
    switch (strReply[3]) {
    case 1: nAddress = 4; break;
    case 4: nAddress = 16; break;
    case 3: nAddress = 1 + static_cast<unsigned char>(strReply[4]); break;
    default: FUZZ_ASSERT(false);
    }
    FUZZ_ASSERT(strReply.size() == 4 + nAddress + 2);
    // Judged complete, the reply stays complete.
    std::string strError;
    FUZZ_ASSERT(Socks5ReplyRemaining(strReply, strError) == 0);
}
