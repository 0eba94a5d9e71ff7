// The utilities in one include: logging, options and the data directory, clocks,
// text formats, randomness, threads and the process-wide flags. Prefer the single
// headers in new code; this exists for units that use most of them.
#pragma once

#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/threads.h"
#include "support/timedata.h"
