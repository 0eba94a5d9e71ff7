// The seams through which lower layers reach higher ones: the chain's peer hooks (filled
// by the network) and its wallet operations (filled by the wallet). Start-up calls
// ConnectLayerHooks first of all, before any thread runs, and so does every test program
// and tool that drives the chain with peers or wallets; calling it again changes nothing.
#pragma once

void ConnectLayerHooks();
