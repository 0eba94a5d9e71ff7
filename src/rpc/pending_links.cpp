// Stand-in until start-up lands: the main wallet pointer.
#include "wallet/wallet.h"
CWallet* pwalletMain = nullptr;
