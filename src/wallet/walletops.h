// Fills in the chain's table of wallet operations (chain/walletregistry.h) with this
// layer's CWallet methods. Called once by node/ at start-up, before any wallet registers
// and before any thread runs; calling it again changes nothing.
#pragma once

void RegisterWalletOperations();
