/*
 * Builds the option help as one string from three constant tables, one output line per row.
 * HelpMessage goes through the tables in a fixed order under their headings and hands each to
 * AppendOptions, which pads the option name to the table's column and adds the translated text.
 * The tables are never written to and the string is local to the call, so no state is kept between
 * calls. A new option needs only a new row, as long as its name fits the column.
 */
#include "node/help.h"

#include <algorithm>
#include <cstddef>

#include "support/ui_interface.h"

namespace {

// Rows may leave out pszSuffix, which then is the empty string. It keeps a fixed value such as the
// address in the "-rpcconnect" row out of the text to be translated. None of the three pointers
// may be null, since each is used as a C string.
struct OptionHelp {
    const char* pszOption;
    const char* pszHelp;        // translated
    const char* pszSuffix = "";  // appended after the translation, never translated
};

// Option names fill a field up to a fixed column, so the help texts line up; the widest
// general option ("-blockprioritysize=<n>") keeps exactly one blank before its text.
const int kGeneralColumn = 25;
const int kSslColumn = 43;

// Rows appear in the order given here. The texts are joined as they are and never used as a
// format, so the "%s" in the notify rows comes out literally; for the same reason the finished
// help must not be handed to a printf-style function as its format.
const OptionHelp kGeneralOptions[] = {
    {"-?", "This help message"},
    {"-conf=<file>", "Specify configuration file (default: mosVantrel.conf)"},
    {"-pid=<file>", "Specify pid file (default: mosVantreld.pid)"},
    {"-datadir=<dir>", "Specify data directory (default: ~/.mosVantrel)"},
    {"-wallet=<dir>", "Specify wallet file (within data directory)"},
    {"-dbcache=<n>", "Set database cache size in megabytes (default: 25)"},
    {"-dblogsize=<n>", "Set database disk log size in megabytes (default: 100)"},
    {"-timeout=<n>", "Specify connection timeout in milliseconds (default: 5000)"},
    {"-proxy=<ip:port>", "Connect through socks proxy"},
    {"-socks=<n>", "Select the version of socks proxy to use (4-5, default: 5)"},
    {"-tor=<ip:port>", "Use proxy to reach tor hidden services (default: same as -proxy)"},
    {"-dns", "Allow DNS lookups for -addnode, -seednode and -connect"},
    {"-port=<port>", "Listen for connections on <port> (default: 56740 or testnet: 46740)"},
    {"-maxconnections=<n>", "Maintain at most <n> connections to peers (default: 125)"},
    {"-addnode=<ip>", "Add a node to connect to and attempt to keep the connection open"},
    {"-connect=<ip>", "Connect only to the specified node(s)"},
    {"-seednode=<ip>", "Connect to a node to retrieve peer addresses, and disconnect"},
    {"-externalip=<ip>", "Specify your own public address"},
    {"-onlynet=<net>", "Only connect to nodes in network <net> (IPv4, IPv6 or Tor)"},
    {"-discover", "Discover own IP address (default: 1 when listening and no -externalip)"},
    {"-irc", "Find peers using internet relay chat (default: 0 or testnet: 1)"},
    {"-listen", "Accept connections from outside (default: 1 if no -proxy or -connect)"},
    {"-bind=<addr>", "Bind to given address. Use [host]:port notation for IPv6"},
    {"-dnsseed", "Find peers using DNS lookup (default: 1)"},
    {"-staking", "Stake your coins to support network and gain reward (default: 1)"},
    {"-synctime", "Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)"},
    {"-cppolicy", "Sync checkpoints policy (default: strict)"},
    {"-banscore=<n>", "Threshold for disconnecting misbehaving peers (default: 100)"},
    {"-bantime=<n>", "Number of seconds to keep misbehaving peers from reconnecting (default: 86400)"},
    {"-maxreceivebuffer=<n>", "Maximum per-connection receive buffer, <n>*1000 bytes (default: 5000)"},
    {"-maxsendbuffer=<n>", "Maximum per-connection send buffer, <n>*1000 bytes (default: 1000)"},
    {"-detachdb", "Detach block and address databases. Increases shutdown time (default: 0)"},
    {"-paytxfee=<amt>", "Fee per KB to add to transactions you send"},
    {"-mininput=<amt>", "When creating transactions, ignore inputs with value less than this (default: 0)"},
    {"-server", "Accept command line and JSON-RPC commands"},
    {"-testnet", "Use the test network"},
    {"-debug", "Output extra debugging information. Implies all other -debug* options"},
    {"-debugnet", "Output extra network debugging information"},
    {"-logtimestamps", "Prepend debug output with timestamp"},
    {"-shrinkdebugfile", "Shrink debug.log file on client startup (default: 1 when no -debug)"},
    {"-printtoconsole", "Send trace/debug info to console instead of debug.log file"},
    {"-rpcuser=<user>", "Username for JSON-RPC connections"},
    {"-rpcpassword=<pw>", "Password for JSON-RPC connections"},
    {"-rpcport=<port>", "Listen for JSON-RPC connections on <port> (default: 22246 or testnet: 22245)"},
    {"-rpcallowip=<ip>", "Allow JSON-RPC connections from specified IP address"},
    {"-rpcconnect=<ip>", "Send commands to node running on <ip>", " (default: 127.0.0.1)"},
    {"-blocknotify=<cmd>", "Execute command when the best block changes (%s in cmd is replaced by block hash)"},
    {"-walletnotify=<cmd>", "Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)"},
    {"-confchange", "Require a confirmations for change (default: 0)"},
    {"-enforcecanonical", "Enforce transaction scripts to use canonical PUSH operators (default: 1)"},
    {"-alertnotify=<cmd>", "Execute command when a relevant alert is received (%s in cmd is replaced by message)"},
    {"-upgradewallet", "Upgrade wallet to latest format"},
    {"-keypool=<n>", "Set key pool size to <n> (default: 100)"},
    {"-rescan", "Rescan the block chain for missing wallet transactions"},
    {"-salvagewallet", "Attempt to recover private keys from a corrupt wallet.dat"},
    {"-checkblocks=<n>", "How many blocks to check at startup (default: 2500, 0 = all)"},
    {"-checklevel=<n>", "How thorough the block verification is (0-6, default: 1)"},
    {"-loadblock=<file>", "Imports blocks from external blk000?.dat file"},
};

// Printed with the general column, which its longest name just fits: 2 + 22 characters and one
// blank make 25. A longer name here would call for a wider kGeneralColumn, and that moves the
// general options' texts too.
const OptionHelp kBlockCreationOptions[] = {
    {"-blockminsize=<n>", "Set minimum block size in bytes (default: 0)"},
    {"-blockmaxsize=<n>", "Set maximum block size in bytes (default: 1000000)"},
    {"-blockprioritysize=<n>", "Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)"},
};

// The row for the ciphers quotes a default that contains colons and exclamation marks; they are
// plain text here and nothing interprets them.
const OptionHelp kSslOptions[] = {
    {"-rpcssl", "Use OpenSSL (https) for JSON-RPC connections"},
    {"-rpcsslcertificatechainfile=<file.cert>", "Server certificate file (default: server.cert)"},
    {"-rpcsslprivatekeyfile=<file.pem>", "Server private key (default: server.pem)"},
    {"-rpcsslciphers=<ciphers>", "Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)"},
};

// Taking the array by reference lets the compiler deduce N, so the loop covers the whole table and
// no row count has to be kept in step. Lines are added to the end of strText, which keeps what it
// already holds.
template <size_t N>
void AppendOptions(std::string& strText, const OptionHelp (&options)[N], int nColumn)
{
    for (const OptionHelp& option : options) {
        // The indent is part of the padded width: "-?" makes 4 characters and gets 21 blanks to
        // reach column 25. A name of 30 characters would make 32, and its text would start at 33
        // instead. The new size is always larger than the old one, so the resize pads and never
        // cuts a name.
        std::string strLine = "  ";
        strLine += option.pszOption;
        // Never less than one blank, so an overlong name cannot run into its text.
        strLine.resize(std::max<size_t>(strLine.size() + 1, (size_t)nColumn), ' ');
        // Padding is finished before the translation is added, so the width of a translated text,
        // whatever its script or byte length, has no effect on where it starts.
        strText += strLine + _(option.pszHelp) + option.pszSuffix + "\n";
    }
}

}  // namespace

// The order of the calls is the order of the sections. Each call must pass the column that suits
// its table, since AppendOptions does not check whether the names fit.
std::string HelpMessage()
{
    std::string strText = _("Options:") + "\n";
    AppendOptions(strText, kGeneralOptions, kGeneralColumn);
    // The rows above already end in a newline, so this leading one leaves an empty line between
    // the sections. It stays outside the translated heading, so a translation cannot lose it.
    strText += "\n" + _("Block creation options:") + "\n";
    AppendOptions(strText, kBlockCreationOptions, kGeneralColumn);
    strText += "\n" + _("SSL options: (see the Caldrix Wiki for SSL setup instructions)") + "\n";
    AppendOptions(strText, kSslOptions, kSslColumn);
    return strText;
}
