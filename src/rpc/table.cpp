#include "rpc/table.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "node/init.h"
#include "node/shutdown.h"
#include "rpc/account_cmds.h"
#include "rpc/balance_cmds.h"
#include "rpc/chain_cmds.h"
#include "rpc/listing_cmds.h"
#include "rpc/message_cmds.h"
#include "rpc/mining.h"
#include "rpc/net_cmds.h"
#include "rpc/rawtx_cmds.h"
#include "rpc/rawtx_sign_cmds.h"
#include "rpc/send_cmds.h"
#include "rpc/wallet_cmds.h"
#include "rpc/wallet_crypt_cmds.h"
#include "rpc/wallet_dump_cmds.h"
#include "rpc/wallet_keys_cmds.h"
#include "rpc/wallet_maint_cmds.h"
#include "rpc/values.h"
#include "support/options.h"
#include "support/sync.h"
#include "wallet/db.h"
#include "wallet/wallet.h"

// Every command of the program, in this order. A row whose handler is null is a command
// this build does not have yet: it is left out of the lookup, so calling it gives
// "Method not found" and help does not list it.
static const CRPCCommand vRPCCommands[] = {
    //  name                      handler                   safe   locks
    // NONE rows: help and stop need nothing; getblockcount reads the atomic height;
    // getconnectioncount takes cs_vNodes; the raw-transaction and script
    // decoders, createrawtransaction and verifymessage read no node state; the last five
    // wallet rows take their own locks. CHAIN rows read the chain (and the memory pool,
    // the checkpoint or the alerts under their own locks) but never the wallet; getpeerinfo
    // stays under cs_main because the message handler updates peer fields under it.
    {"help",                     &help,                    true,  RPCLocks::NONE},
    {"stop",                     &stop,                    true,  RPCLocks::NONE},
    {"getbestblockhash",         &getbestblockhash,        true,  RPCLocks::CHAIN},
    {"getblockcount",            &getblockcount,           true,  RPCLocks::NONE},
    {"getconnectioncount",       &getconnectioncount,      true,  RPCLocks::NONE},
    {"getpeerinfo",              &getpeerinfo,             true,  RPCLocks::CHAIN},
    {"getdifficulty",            &getdifficulty,           true,  RPCLocks::CHAIN},
    {"getinfo",                  &getinfo,                 true,  RPCLocks::CHAIN_AND_WALLET},
    {"getsubsidy",               &getsubsidy,              true,  RPCLocks::CHAIN},
    {"getmininginfo",            &getmininginfo,           true,  RPCLocks::CHAIN_AND_WALLET},
    {"getstakinginfo",           &getstakinginfo,          true,  RPCLocks::CHAIN_AND_WALLET},
    {"getnewaddress",            &getnewaddress,           true,  RPCLocks::CHAIN_AND_WALLET},
    {"getnewpubkey",             &getnewpubkey,            true,  RPCLocks::CHAIN_AND_WALLET},
    {"getaccountaddress",        &getaccountaddress,       true,  RPCLocks::CHAIN_AND_WALLET},
    {"setaccount",               &setaccount,              true,  RPCLocks::CHAIN_AND_WALLET},
    {"getaccount",               &getaccount,              false, RPCLocks::CHAIN_AND_WALLET},
    {"getaddressesbyaccount",    &getaddressesbyaccount,   true,  RPCLocks::CHAIN_AND_WALLET},
    {"sendtoaddress",            &sendtoaddress,           false, RPCLocks::CHAIN_AND_WALLET},
    {"getreceivedbyaddress",     &getreceivedbyaddress,    false, RPCLocks::CHAIN_AND_WALLET},
    {"getreceivedbyaccount",     &getreceivedbyaccount,    false, RPCLocks::CHAIN_AND_WALLET},
    {"listreceivedbyaddress",    &listreceivedbyaddress,   false, RPCLocks::CHAIN_AND_WALLET},
    {"listreceivedbyaccount",    &listreceivedbyaccount,   false, RPCLocks::CHAIN_AND_WALLET},
    {"backupwallet",             &backupwallet,            true,  RPCLocks::CHAIN_AND_WALLET},
    {"keypoolrefill",            &keypoolrefill,           true,  RPCLocks::CHAIN_AND_WALLET},
    {"walletpassphrase",         &walletpassphrase,        true,  RPCLocks::CHAIN_AND_WALLET},
    {"walletpassphrasechange",   &walletpassphrasechange,  false, RPCLocks::CHAIN_AND_WALLET},
    {"walletlock",               &walletlock,              true,  RPCLocks::CHAIN_AND_WALLET},
    {"encryptwallet",            &encryptwallet,           false, RPCLocks::CHAIN_AND_WALLET},
    {"validateaddress",          &validateaddress,         true,  RPCLocks::CHAIN_AND_WALLET},
    {"validatepubkey",           &validatepubkey,          true,  RPCLocks::CHAIN_AND_WALLET},
    {"getbalance",               &getbalance,              false, RPCLocks::CHAIN_AND_WALLET},
    {"move",                     &movecmd,                 false, RPCLocks::CHAIN_AND_WALLET},
    {"sendfrom",                 &sendfrom,                false, RPCLocks::CHAIN_AND_WALLET},
    {"sendmany",                 &sendmany,                false, RPCLocks::CHAIN_AND_WALLET},
    {"addmultisigaddress",       &addmultisigaddress,      false, RPCLocks::CHAIN_AND_WALLET},
    {"addredeemscript",          &addredeemscript,         false, RPCLocks::CHAIN_AND_WALLET},
    {"getrawmempool",            &getrawmempool,           true,  RPCLocks::CHAIN},
    {"getblock",                 &getblock,                false, RPCLocks::CHAIN},
    {"getblockbynumber",         &getblockbynumber,        false, RPCLocks::CHAIN},
    {"getblockhash",             &getblockhash,            false, RPCLocks::CHAIN},
    {"gettransaction",           &gettransaction,          false, RPCLocks::CHAIN_AND_WALLET},
    {"listtransactions",         &listtransactions,        false, RPCLocks::CHAIN_AND_WALLET},
    {"listaddressgroupings",     &listaddressgroupings,    false, RPCLocks::CHAIN_AND_WALLET},
    {"signmessage",              &signmessage,             false, RPCLocks::CHAIN_AND_WALLET},
    {"verifymessage",            &verifymessage,           false, RPCLocks::NONE},
    {"getwork",                  &getwork,                 true,  RPCLocks::CHAIN_AND_WALLET},
    {"getworkex",                &getworkex,               true,  RPCLocks::CHAIN_AND_WALLET},
    {"listaccounts",             &listaccounts,            false, RPCLocks::CHAIN_AND_WALLET},
    {"settxfee",                 &settxfee,                false, RPCLocks::CHAIN_AND_WALLET},
    {"getblocktemplate",         &getblocktemplate,        true,  RPCLocks::CHAIN_AND_WALLET},
    {"submitblock",              &submitblock,             false, RPCLocks::CHAIN_AND_WALLET},
    {"listsinceblock",           &listsinceblock,          false, RPCLocks::CHAIN_AND_WALLET},
    {"dumpprivkey",              &dumpprivkey,             false, RPCLocks::CHAIN_AND_WALLET},
    {"dumpwallet",               &dumpwallet,              true,  RPCLocks::CHAIN_AND_WALLET},
    {"importwallet",             &importwallet,            false, RPCLocks::CHAIN_AND_WALLET},
    {"importprivkey",            &importprivkey,           false, RPCLocks::CHAIN_AND_WALLET},
    {"listunspent",              &listunspent,             false, RPCLocks::CHAIN_AND_WALLET},
    {"getrawtransaction",        &getrawtransaction,       false, RPCLocks::CHAIN},
    {"createrawtransaction",     &createrawtransaction,    false, RPCLocks::NONE},
    {"decoderawtransaction",     &decoderawtransaction,    false, RPCLocks::NONE},
    {"decodescript",             &decodescript,            false, RPCLocks::NONE},
    {"signrawtransaction",       &signrawtransaction,      false, RPCLocks::CHAIN_AND_WALLET},
    {"sendrawtransaction",       &sendrawtransaction,      false, RPCLocks::CHAIN_AND_WALLET},
    {"getcheckpoint",            &getcheckpoint,           true,  RPCLocks::CHAIN},
    {"reservebalance",           &reservebalance,          false, RPCLocks::NONE},
    {"checkwallet",              &checkwallet,             false, RPCLocks::NONE},
    {"repairwallet",             &repairwallet,            false, RPCLocks::NONE},
    {"resendtx",                 &resendtx,                false, RPCLocks::NONE},
    {"makekeypair",              &makekeypair,             false, RPCLocks::NONE},
    {"sendalert",                &sendalert,               false, RPCLocks::CHAIN},
};
static_assert(sizeof(vRPCCommands) / sizeof(vRPCCommands[0]) == 70);

CRPCTable::CRPCTable() : CRPCTable(vRPCCommands, sizeof(vRPCCommands) / sizeof(vRPCCommands[0])) {}

CRPCTable::CRPCTable(const CRPCCommand* pCommands, size_t nCommands) {
    for (size_t i = 0; i < nCommands; ++i)
        if (pCommands[i].pfnHandler != nullptr) mapByName[pCommands[i].strName] = &pCommands[i];
}

const CRPCCommand* CRPCTable::operator[](const std::string& name) const {
    const auto it = mapByName.find(name);
    return it == mapByName.end() ? nullptr : it->second;
}

namespace {

// The locks the dispatcher holds for the handler running on this thread, until the handler
// gives them back (ReleaseRowLocks) or returns.
struct RowLocks {
    std::optional<CCriticalBlock> chain;
    std::optional<CCriticalBlock> wallet;
    void Release() {
        wallet.reset();
        chain.reset();
    }
};
thread_local RowLocks* pRowLocks = nullptr;

// Makes the row's locks the ones ReleaseRowLocks gives back, for the scope; a handler that
// dispatches another command meanwhile gets its own back afterwards.
class RowLockScope {
public:
    explicit RowLockScope(RowLocks& locks) : pOuter(pRowLocks) { pRowLocks = &locks; }
    ~RowLockScope() { pRowLocks = pOuter; }
    RowLockScope(const RowLockScope&) = delete;
    RowLockScope& operator=(const RowLockScope&) = delete;

private:
    RowLocks* pOuter;
};

}  // namespace

void ReleaseRowLocks() {
    if (pRowLocks != nullptr) pRowLocks->Release();
}

// Runs the handler under the row's locks: cs_main, then the main wallet's lock. Without a
// wallet (tests of the table) only cs_main is held. The handler may give them back before
// it returns; the locks are released on every path either way.
static Value RunHandler(const CRPCCommand& command, const Array& params) {
    RowLocks locks;
    if (command.locks != RPCLocks::NONE) {
        locks.chain.emplace(cs_main, "cs_main", __FILE__, __LINE__);
        if (command.locks == RPCLocks::CHAIN_AND_WALLET && pwalletMain != nullptr)
            locks.wallet.emplace(pwalletMain->cs_wallet, "pwalletMain->cs_wallet", __FILE__, __LINE__);
    }
    RowLockScope scope(locks);
    return command.pfnHandler(params, false);
}

Value CRPCTable::execute(const std::string& method, const Array& params) const {
    const CRPCCommand* pcmd = (*this)[method];
    if (pcmd == nullptr) throw JSONRPCError(RPC_METHOD_NOT_FOUND, "Method not found");

    // Read before any lock: the warnings take locks of their own. A command allowed in safe
    // mode runs whatever they say, so only the others need them.
    if (!pcmd->fSafeModeOk) {
        const std::string strWarning = GetWarnings("rpc");
        if (!strWarning.empty() && !GetBoolArg("-disablesafemode"))
            throw JSONRPCError(RPC_FORBIDDEN_BY_SAFE_MODE, std::string("Safe mode: ") + strWarning);
    }

    try {
        return RunHandler(*pcmd, params);
    } catch (const std::exception& e) {
        throw JSONRPCError(RPC_MISC_ERROR, e.what());
    }
}

std::string CRPCTable::help(const std::string& strCommand) const {
    std::string strRet;
    std::set<RPCMethodFn> setDone;
    for (const auto& [strMethod, pcmd] : mapByName) {
        if (strMethod.find("label") != std::string::npos) continue;
        if (!strCommand.empty() && strMethod != strCommand) continue;
        if (!setDone.insert(pcmd->pfnHandler).second) continue;
        try {
            pcmd->pfnHandler(Array(), true);
        } catch (const std::exception& e) {
            std::string strHelp = e.what();
            if (strCommand.empty() && strHelp.find('\n') != std::string::npos)
                strHelp = strHelp.substr(0, strHelp.find('\n'));
            strRet += strHelp + "\n";
        }
    }
    if (strRet.empty()) strRet = strprintf("help: unknown command: %s\n", strCommand.c_str());
    strRet.resize(strRet.size() - 1);
    return strRet;
}

Value help(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("help [command]\nList commands, or get help for a command.");
    std::string strCommand;
    if (params.size() > 0) strCommand = params[0].get_str();
    return tableRPC.help(strCommand);
}

Value stop(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("stop <detach>\n"
                                 "<detach> is true or false to detach the database or not for this stop only\n"
                                 "Stop mosVantrel server (and possibly override the detachdb config value).");
    // Start-up set the flag from -detachdb; the shutdown reads it when it flushes.
    if (params.size() > 0) bitdb.fDetachOnFlush = params[0].get_bool();
    StartShutdown();
    return "mosVantrel server stopping";
}

const CRPCTable tableRPC;
