// The wallet dump file as importwallet reads it, line by line: comments skipped, a key line
// giving its key, its time and its label (or none, for change and reserve keys). Whatever a
// line gives, the line dumpwallet would write for it reads back to the same key, time and
// label; a label escapes and unescapes to itself, and a time read from the file writes a
// text that reads back to it.
// Layout: the file's text (lines end at LF, as importwallet splits them).
#include <string>

#include "crypto/base58.h"
#include "fuzz.h"
#include "rpc/wallet_dump_cmds.h"

static void ReadDumpLine(const CSecureText& line) {
    DumpKeyLine parsed;
    const DumpLineKind kind = ParseDumpLine(line, parsed);
    FUZZ_ASSERT((kind == DumpLineKind::Comment) == (line.empty() || line[0] == '#'));
    if (kind != DumpLineKind::Key) return;

    FUZZ_ASSERT(DecodeDumpString(EncodeDumpString(parsed.strLabel)) == parsed.strLabel);
    const bool fTimeRead = parsed.nTime != DUMP_TIME_UNREADABLE;
    const std::string strTime = fTimeRead ? EncodeDumpTime(parsed.nTime) : std::string("unreadable");
    if (fTimeRead) FUZZ_ASSERT(DecodeDumpTime(strTime) == parsed.nTime);

    // The line dumpwallet writes for such a key.
    bool fCompressed = false;
    const CSecret vchSecret = parsed.key.GetSecret(fCompressed);
    CSecureText written;
    written += CCaldrixSecret(vchSecret, fCompressed).ToString().c_str();
    written += " " + strTime + " ";
    written += parsed.fLabel ? ("label=" + EncodeDumpString(parsed.strLabel)).c_str() : "change=1";
    written += " # addr=x";
    DumpKeyLine again;
    FUZZ_ASSERT(ParseDumpLine(written, again) == DumpLineKind::Key);
    FUZZ_ASSERT(again.key.GetPubKey() == parsed.key.GetPubKey());
    FUZZ_ASSERT(again.nTime == parsed.nTime);
    FUZZ_ASSERT(again.fLabel == parsed.fLabel);
    if (parsed.fLabel) FUZZ_ASSERT(again.strLabel == parsed.strLabel);
}

FUZZ_TARGET_INIT(walletdump, FuzzUseTestNetwork) {
    CSecureText line;
    for (size_t i = 0; i < size; i++) {
        if (data[i] != '\n') {
            line += static_cast<char>(data[i]);
            continue;
        }
        ReadDumpLine(line);
        line.clear();
    }
    ReadDumpLine(line);
}
