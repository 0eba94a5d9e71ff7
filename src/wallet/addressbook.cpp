// The address book and the wallet's lines in the block-tree dump.
#include "crypto/base58.h"
#include "support/logging.h"
#include "wallet/wallet.h"

bool CWallet::SetAddressBookName(const CDestination& address, const std::string& strName) {
    bool fUpdated = mapAddressBook.count(address) != 0;
    mapAddressBook[address] = strName;
    // Subscribers see the change even when the record write then fails.
    NotifyAddressBookChanged(this, address, strName, ::IsMine(*this, address), fUpdated ? CT_UPDATED : CT_NEW);
    if (!fHasFile) return false;
    return CWalletDB(strFileName).WriteName(CCaldrixAddress(address).ToString(), strName);
}

bool CWallet::DelAddressBookName(const CDestination& address) {
    mapAddressBook.erase(address);
    NotifyAddressBookChanged(this, address, "", ::IsMine(*this, address), CT_DELETED);
    if (!fHasFile) return false;
    return CWalletDB(strFileName).EraseName(CCaldrixAddress(address).ToString());
}

void CWallet::PrintWallet(const CBlock& block) {
    {
        LOCK(cs_wallet);
        // The minting transaction of the block, when this wallet holds it.
        auto printMinted = [&](const char* pszLabel, const CTransaction& tx) {
            auto mi = mapWallet.find(tx.GetHash());
            if (mi == mapWallet.end()) return;
            const CWalletTx& wtx = mi->second;
            OutputDebugStringF("    %s %d  %d  %lld", pszLabel, wtx.GetDepthInMainChain(),
                               wtx.GetBlocksToMaturity(), (long long)GetCredit(wtx));
        };
        if (block.IsWorkBlock() && !block.vtx.empty()) printMinted("mine: ", block.vtx[0]);
        if (block.IsStakeBlock()) printMinted("stake:", block.vtx[1]);
    }
    OutputDebugStringF("\n");
}
