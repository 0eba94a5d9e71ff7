#include "rpc/table.h"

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
    //  name                      handler   safe mode  no locks
    {"help",                      &help,    true,      true},
    {"stop",                      &stop,    true,      true},
    {"getbestblockhash",          &getbestblockhash,  true,      false},
    {"getblockcount",             &getblockcount,  true,      false},
    {"getconnectioncount",        &getconnectioncount,  true,      false},
    {"getpeerinfo",               &getpeerinfo,  true,      false},
    {"getdifficulty",             &getdifficulty,  true,      false},
    {"getinfo",                   &getinfo,  true,      false},
    {"getsubsidy",                nullptr,  true,      false},
    {"getmininginfo",             nullptr,  true,      false},
    {"getstakinginfo",            nullptr,  true,      false},
    {"getnewaddress",             &getnewaddress,  true,      false},
    {"getnewpubkey",              &getnewpubkey,  true,      false},
    {"getaccountaddress",         &getaccountaddress,  true,      false},
    {"setaccount",                &setaccount,  true,      false},
    {"getaccount",                &getaccount,  false,     false},
    {"getaddressesbyaccount",     &getaddressesbyaccount,  true,      false},
    {"sendtoaddress",             &sendtoaddress,  false,     false},
    {"getreceivedbyaddress",      &getreceivedbyaddress,  false,     false},
    {"getreceivedbyaccount",      &getreceivedbyaccount,  false,     false},
    {"listreceivedbyaddress",     &listreceivedbyaddress,  false,     false},
    {"listreceivedbyaccount",     &listreceivedbyaccount,  false,     false},
    {"backupwallet",              &backupwallet,  true,      false},
    {"keypoolrefill",             &keypoolrefill,  true,      false},
    {"walletpassphrase",          &walletpassphrase,  true,      false},
    {"walletpassphrasechange",    &walletpassphrasechange,  false,     false},
    {"walletlock",                &walletlock,  true,      false},
    {"encryptwallet",             &encryptwallet,  false,     false},
    {"validateaddress",           &validateaddress,  true,      false},
    {"validatepubkey",            &validatepubkey,  true,      false},
    {"getbalance",                &getbalance,  false,     false},
    {"move",                      &movecmd,  false,     false},
    {"sendfrom",                  &sendfrom,  false,     false},
    {"sendmany",                  &sendmany,  false,     false},
    {"addmultisigaddress",        &addmultisigaddress,  false,     false},
    {"addredeemscript",           &addredeemscript,  false,     false},
    {"getrawmempool",             &getrawmempool,  true,      false},
    {"getblock",                  &getblock,  false,     false},
    {"getblockbynumber",          &getblockbynumber,  false,     false},
    {"getblockhash",              &getblockhash,  false,     false},
    {"gettransaction",            &gettransaction,  false,     false},
    {"listtransactions",          &listtransactions,  false,     false},
    {"listaddressgroupings",      &listaddressgroupings,  false,     false},
    {"signmessage",               &signmessage,  false,     false},
    {"verifymessage",             &verifymessage,  false,     false},
    {"getwork",                   nullptr,  true,      false},
    {"getworkex",                 nullptr,  true,      false},
    {"listaccounts",              &listaccounts,  false,     false},
    {"settxfee",                  &settxfee,  false,     false},
    {"getblocktemplate",          nullptr,  true,      false},
    {"submitblock",               nullptr,  false,     false},
    {"listsinceblock",            &listsinceblock,  false,     false},
    {"dumpprivkey",               &dumpprivkey,  false,     false},
    {"dumpwallet",                &dumpwallet,  true,      false},
    {"importwallet",              &importwallet,  false,     false},
    {"importprivkey",             &importprivkey,  false,     false},
    {"listunspent",               &listunspent,  false,     false},
    {"getrawtransaction",         &getrawtransaction,  false,     false},
    {"createrawtransaction",      &createrawtransaction,  false,     false},
    {"decoderawtransaction",      &decoderawtransaction,  false,     false},
    {"decodescript",              &decodescript,  false,     false},
    {"signrawtransaction",        &signrawtransaction,  false,     false},
    {"sendrawtransaction",        &sendrawtransaction,  false,     false},
    {"getcheckpoint",             &getcheckpoint,  true,      false},
    {"reservebalance",            &reservebalance,  false,     true},
    {"checkwallet",               &checkwallet,  false,     true},
    {"repairwallet",              &repairwallet,  false,     true},
    {"resendtx",                  &resendtx,  false,     true},
    {"makekeypair",               &makekeypair,  false,     true},
    {"sendalert",                 &sendalert,  false,     false},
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

// Runs the handler under cs_main and then the main wallet's lock, unless the row says no
// locks. Without a wallet (tests of the table) only cs_main is held.
static Value RunHandler(const CRPCCommand& command, const Array& params) {
    if (command.fNoLocks) return command.pfnHandler(params, false);
    LOCK(cs_main);
    if (pwalletMain == nullptr) return command.pfnHandler(params, false);
    LOCK(pwalletMain->cs_wallet);
    return command.pfnHandler(params, false);
}

Value CRPCTable::execute(const std::string& method, const Array& params) const {
    const CRPCCommand* pcmd = (*this)[method];
    if (pcmd == nullptr) throw JSONRPCError(RPC_METHOD_NOT_FOUND, "Method not found");

    // Read before any lock: the warnings take locks of their own.
    const std::string strWarning = GetWarnings("rpc");
    if (!strWarning.empty() && !GetBoolArg("-disablesafemode") && !pcmd->fSafeModeOk)
        throw JSONRPCError(RPC_FORBIDDEN_BY_SAFE_MODE, std::string("Safe mode: ") + strWarning);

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
