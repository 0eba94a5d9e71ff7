/*
 * Connects the layers in one call: network peer hooks first, then wallet operations.
 */
#include "node/layerhooks.h"

#include "net/chainhooks.h"
#include "wallet/walletops.h"

void ConnectLayerHooks() {
    RegisterChainPeerHooks();
    RegisterWalletOperations();
}
