// Commands on the peer-to-peer network: the number of peers, a snapshot of each, and
// sendalert, which signs an alert with a caller's key, processes it as if received and
// relays it. The dispatcher holds cs_main and the wallet's lock; these take cs_vNodes after
// them only to read the peer list. sendalert's key lives in locked, wiped memory.
#pragma once

#include "rpc/json.h"

Value getconnectioncount(const Array& params, bool fHelp);
Value getpeerinfo(const Array& params, bool fHelp);
Value sendalert(const Array& params, bool fHelp);
