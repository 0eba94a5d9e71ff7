// getinfo: node, network and wallet state in one object. Runs under the dispatcher's
// cs_main and wallet lock; reading the oldest pool key may top the key pool up (it writes
// pool records when the wallet is unlocked).
#pragma once

#include "rpc/json.h"

Value getinfo(const Array& params, bool fHelp);
