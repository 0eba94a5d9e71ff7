#include "support/sync.h"
