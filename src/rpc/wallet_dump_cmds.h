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

#include "rpc/json.h"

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
