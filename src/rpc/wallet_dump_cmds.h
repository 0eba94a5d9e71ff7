// Private keys in and out of the wallet as text: dumpprivkey, importprivkey, and the
// wallet dump file written by dumpwallet and read by importwallet. All four run under the
// dispatcher's cs_main and wallet lock; the imports rescan under them. Secrets pass
// through locked, wiped memory only and are never logged. dumpwallet writes a temporary
// file (mode 0600) beside the target and renames it into place only when every write and
// the close succeeded, so a failure never leaves a partial key backup under that name;
// only where the target's directory cannot take that file is the target written in place.
// It refuses the wallet file itself as its target.
#pragma once

#include <cstdint>
#include <string>

#include "crypto/key.h"
#include "rpc/json.h"
#include "support/allocators.h"

Value dumpprivkey(const Array& params, bool fHelp);
Value importprivkey(const Array& params, bool fHelp);
Value dumpwallet(const Array& params, bool fHelp);
Value importwallet(const Array& params, bool fHelp);

// Unix seconds as "%Y-%m-%dT%H:%M:%SZ" (UTC).
std::string EncodeDumpTime(int64_t nTime);
// The first of the dump file's five time formats that reads the text, as UTC seconds;
// DUMP_TIME_UNREADABLE when none does.
int64_t DecodeDumpTime(const std::string& str);
static const int64_t DUMP_TIME_UNREADABLE = 9223372036854LL;
// A label with '%', blanks, control bytes and bytes from 0x80 written as %xx, and back.
std::string EncodeDumpString(const std::string& str);
std::string DecodeDumpString(const std::string& str);

// One line of a dump file as importwallet reads it (the line without its newline).
enum class DumpLineKind {
    Comment,       // empty, or starting with "#"
    TooFewFields,  // fewer than two blank-separated fields
    NotAKey,       // the first field is not a private key of this network
    Key,           // the record below is filled
};
struct DumpKeyLine {
    CKey key;
    int64_t nTime = 0;  // the second field (DecodeDumpTime)
    // The last "label=" field's text before a field starting with "#"; fLabel is false when
    // "change=1" or "reserve=1" came after it (such a key gets no address-book entry).
    std::string strLabel;
    bool fLabel = true;
};
DumpLineKind ParseDumpLine(const CSecureText& line, DumpKeyLine& out);
