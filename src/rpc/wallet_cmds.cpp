#include "rpc/wallet_cmds.h"

#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "net/msg_handshake.h"
#include "net/netbase.h"
#include "net/node.h"
#include "primitives/block.h"
#include "rpc/chain_cmds.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/globals.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

// The text of an address, kept per thread for the address it was made for: the address a
// node reports changes rarely, and its text costs a name-service call each time.
template <typename Address>
const std::string& AddressText(const Address& addr, std::string (Address::*pfnText)() const) {
    thread_local Address addrMadeFor;
    thread_local std::string strText;
    thread_local bool fMade = false;
    if (!fMade || !(addr == addrMadeFor)) {
        strText = (addr.*pfnText)();
        addrMadeFor = addr;
        fMade = true;
    }
    return strText;
}

}  // namespace

Value getinfo(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getinfo\nReturns an object containing various state info.");
    CWallet& wallet = RequireWallet();

    // Everything the chain's and the wallet's locks guard is read first, in one go; the
    // locks go back before the reply is put together, which is most of the call's work.
    const int nWalletVersion = wallet.GetVersion();
    const int64_t nBalance = wallet.GetBalance();
    const int64_t nNewMint = wallet.GetNewMint();
    const int64_t nStake = wallet.GetStake();
    const int nBlocks = nBestHeight.load();
    const int64_t nMoneySupply = pindexBest ? pindexBest->nMoneySupply : 0;
    const CNetAddr addrSeen = addrSeenByPeer;
    const double dProofOfWork = GetLastDifficulty(false);
    const double dProofOfStake = GetLastDifficulty(true);
    // Read before the size: taking the oldest key may top the pool up first.
    const int64_t nKeyPoolOldest = wallet.GetOldestKeyPoolTime();
    const int64_t nKeyPoolSize = (int64_t)wallet.setKeyPool.size();
    const int64_t nPayTxFee = nTransactionFee;
    const int64_t nMinInput = nMinimumInputValue;
    const bool fCrypted = wallet.IsCrypted();
    ReleaseRowLocks();

    proxyType proxy;
    GetProxy(NET_IPV4, proxy);

    Object obj, diff;
    obj.reserve(20);
    diff.reserve(2);
    static const std::string strVersion = FormatFullVersion();
    obj.push_back(Pair("version", strVersion));
    obj.push_back(Pair("protocolversion", (int)PROTOCOL_VERSION));
    obj.push_back(Pair("walletversion", nWalletVersion));
    obj.push_back(Pair("balance", ValueFromAmount(nBalance)));
    obj.push_back(Pair("newmint", ValueFromAmount(nNewMint)));
    obj.push_back(Pair("stake", ValueFromAmount(nStake)));
    obj.push_back(Pair("blocks", nBlocks));
    obj.push_back(Pair("timeoffset", GetTimeOffset()));
    obj.push_back(Pair("moneysupply", ValueFromAmount(nMoneySupply)));
    int nConnections;
    {
        LOCK(cs_vNodes);
        nConnections = (int)vNodes.size();
    }
    obj.push_back(Pair("connections", nConnections));
    obj.push_back(Pair("proxy", proxy.first.IsValid() ? AddressText<CService>(proxy.first, &CService::ToStringIPPort)
                                                      : std::string()));
    obj.push_back(Pair("ip", AddressText<CNetAddr>(addrSeen, &CNetAddr::ToStringIP)));

    diff.push_back(Pair("proof-of-work", dProofOfWork));
    diff.push_back(Pair("proof-of-stake", dProofOfStake));
    obj.push_back(Pair("difficulty", std::move(diff)));

    obj.push_back(Pair("testnet", fTestNet));
    obj.push_back(Pair("keypoololdest", nKeyPoolOldest));
    obj.push_back(Pair("keypoolsize", nKeyPoolSize));
    obj.push_back(Pair("paytxfee", ValueFromAmount(nPayTxFee)));
    obj.push_back(Pair("mininput", ValueFromAmount(nMinInput)));
    if (fCrypted) {
        int64_t nUnlockTime;
        {
            LOCK(cs_nWalletUnlockTime);
            nUnlockTime = nWalletUnlockTime;
        }
        obj.push_back(Pair("unlocked_until", nUnlockTime / 1000));
    }
    obj.push_back(Pair("errors", GetWarnings("statusbar")));
    return obj;
}
