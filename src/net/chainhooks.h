// Fills in the chain's peer hooks (chain/peerhooks.h) with this layer's peers, relay and
// alerts. Called once by node/ at start-up, before any thread runs; calling it again
// changes nothing. Each hook takes cs_vNodes or cs_mapAlerts as the code it stands for did.
#pragma once

void RegisterChainPeerHooks();
