// The node's ordered start-up, AppInit2, and the settings it makes from the options.
// The entry point calls AppInit2 once, on the main thread, after parsing the command line,
// reading "mosVantrel.conf" and connecting its user-interface handlers; no node thread runs
// before it starts them. Problems reach the user only through uiInterface's message box
// (error or warning style). An index database that cannot be opened throws out of AppInit2;
// the entry point reports it and exits 1.
// The state below is written only by start-up and read afterwards without locks.
#pragma once

#include <string>

class CWallet;

// Runs the whole start-up: true when the node runs, false when start-up stopped (after
// reporting why, except for the diagnostic options and the disk check). A -loadblock
// import ends the process from inside: 0 when blocks were imported and every block read
// is in the index, 1 when none were or some read could not be stored.
bool AppInit2();

// An error box from start-up: caption "mosVantrel", the modal OK style.
void ReportInitError(const std::string& strMessage);
// A warning box: the error style plus the exclamation icon. Start-up goes on.
void ReportInitWarning(const std::string& strMessage);

// For the entry points, after a start that stopped (AppInit2 false, or an exception out of
// it): when the disk that holds the data directory has less free space than the node
// needs (nMinDiskSpace), an error box that says so. The
// failure itself then shows wherever the first write failed, in words that do not say why
// (a database environment to recover, a key that cannot be added, a default address that
// cannot be written). Nothing when the disk check has already told the user.
void ExplainFailedStart();

// ---- The steps of AppInit2, in their order; exposed so that tests can run one ----

// Step 1: file-mode mask 077, HandleSIGTERM for SIGTERM and SIGINT, HandleSIGHUP for SIGHUP,
// and those three unblocked on the calling thread (the main thread, before any other).
void InstallSignalHandlers();
// Step 2: address lifespan, fast index, minter pause, checkpoint policy, derivation method,
// test network (which soft-sets -irc).
void ApplyChainPolicySettings();
// Step 3: soft settings between -bind, -connect, -proxy, -listen, -externalip and
// -salvagewallet. Writes mapArgs only where the user gave nothing.
void ApplyOptionInterplay();
// Step 4: debug and log flags, server, time-out, -paytxfee, -confchange,
// -enforcecanonical, -mininput. False (after the error box) for an amount it cannot read.
bool ApplyRunTimeSettings();
// Step 5: the wallet file name from -wallet, which must be a bare file name.
bool CheckWalletFileName();
// Step 6: the exclusive advisory lock on ".lock" in the data directory, held until exit.
bool LockDataDirectory();
// Step 7: shrinks debug.log when asked and writes the banner.
void WriteStartupBanner();
// After step 7: the data directory, the database environment, the block index and the
// block files must be readable and writable by this process; false (after the error box,
// which names the file, its owner and this process's user) when one is not.
bool CheckDataDirectoryAccess();
// Steps 8 to 17: databases, network, block index, wallet, imports and threads.
bool StartNodeServices();
// Step 8, items 3 and 4: -salvagewallet, then the check of an existing wallet file, which
// salvages a damaged one. False (after the box, except for a failed -salvagewallet) stops.
bool CheckWalletFile();
// Steps 13 and 14: loads (or creates) the wallet file into pwalletMain, upgrades it, gives
// a new wallet its default key, registers it with the chain and rescans what it missed.
// A wallet refused as corrupt, too new, unreadable or not downgradable is reported and
// start-up stops before it is registered or written to. False stops start-up.
bool LoadMainWallet();
// Writes the best block's locator to every registered wallet, which has followed the chain
// up to it. The chain moves the locator on by itself only outside the initial download; so
// that a start after an unclean end rescans from a known point, this runs when start-up
// finds a wallet without one, after a -loadblock import and at the ordered shutdown; not
// before start-up's rescan has ended. Takes cs_main. Never throws: a wallet it cannot
// write (its database environment closed) is logged and left as it was.
void RecordBestChainInWallets();
// Step 17, item 3: the sizes of the wallet's key pool, transactions and address book.
void LogWalletSizes();
// Step 17, item 8: the wallet's unconfirmed transactions go back to the memory pool.
void ReacceptMainWallet();
// Step 12: the block index, the diagnostic options and the Ombrin self-test. False ends
// start-up: the index failed to load, a termination signal arrived during the load, or a
// diagnostic option printed what it was asked for.
bool LoadBlockChain();

// -port and -rpcport must name a TCP port; true when the option is absent or in 1..65535.
bool CheckPortOption(const std::string& strOption);

// Whether an address text (-bind, -externalip, -proxy, -tor) ends in a port that is none:
// 0, or above 65535. The address splitter drops such a port and goes on with the default
// one, so the node would listen, announce or connect on a port the user never named; such
// a value is refused as one that does not resolve.
bool NamesAPortOutOfRange(const std::string& strAddress);
// Steps 9 to 11 of StartNodeServices, each false (after its error box) when start-up must
// stop. Step 9: proxies (-socks 4 or 5, -proxy, -tor), the networks the node may use
// (-onlynet) and the listening flags; -maxconnections is capped to what the limit of open
// files leaves beside the node's own files (raising the soft limit where it may), before any
// database opens.
bool ApplyNetworkSettings();
// Step 10: the listening sockets. Every -bind address is resolved literally, never by a
// name lookup; without -bind the wildcard addresses of both families are bound, and a
// failed IPv4 bind is reported only when IPv6 did not bind either.
bool OpenListeningSockets();
// Step 11: own addresses (-externalip, score LOCAL_MANUAL), reserve balance, checkpoint
// key, seed nodes.
bool ApplyOwnAddressesAndKeys();

// ---- What start-up keeps for later steps and for the rest of the process ----

struct StartupState {
    std::string strDataDir;         // the network-specific data directory, as text
    std::string strWalletFileName;  // -wallet, checked to be a bare file name
    std::string strErrors;          // errors of the wallet phase, one per line
    bool fRPCListening = false;     // the RPC listener listened when start-up went on
};
extern StartupState startupState;

// The main wallet: created by start-up, unregistered and deleted by Shutdown; null while
// no wallet is loaded.
extern CWallet* pwalletMain;
