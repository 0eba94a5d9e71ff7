#!/usr/bin/python3
"""The option help text of mosVantreld -? and --help, byte for byte."""

import os
import re
import shutil

from framework import SOURCE_DIR, NodeTest, check, check_equal

EXAMPLE_CONF = os.path.join(SOURCE_DIR, "examples", "mosVantrel.conf")
# Defaults the help gives in words rather than as a value to write.
DESCRIBED_DEFAULTS = {"datadir", "tor", "discover", "listen", "shrinkdebugfile"}

GENERAL_OPTIONS = [
    ('-?', 'This help message'),
    ('-conf=<file>', 'Specify configuration file (default: mosVantrel.conf)'),
    ('-pid=<file>', 'Specify pid file (default: mosVantreld.pid)'),
    ('-datadir=<dir>', 'Specify data directory (default: ~/.mosVantrel)'),
    ('-wallet=<dir>', 'Specify wallet file (within data directory)'),
    ('-dbcache=<n>', 'Set database cache size in megabytes (default: 25)'),
    ('-dblogsize=<n>', 'Set database disk log size in megabytes (default: 100)'),
    ('-timeout=<n>', 'Specify connection timeout in milliseconds (default: 5000)'),
    ('-proxy=<ip:port>', 'Connect through socks proxy'),
    ('-socks=<n>', 'Select the version of socks proxy to use (4-5, default: 5)'),
    ('-tor=<ip:port>', 'Use proxy to reach tor hidden services (default: same as -proxy)'),
    ('-dns', 'Allow DNS lookups for -addnode, -seednode and -connect'),
    ('-port=<port>', 'Listen for connections on <port> (default: 56740 or testnet: 46740)'),
    ('-maxconnections=<n>', 'Maintain at most <n> connections to peers (default: 125)'),
    ('-addnode=<ip>', 'Add a node to connect to and attempt to keep the connection open'),
    ('-connect=<ip>', 'Connect only to the specified node(s)'),
    ('-seednode=<ip>', 'Connect to a node to retrieve peer addresses, and disconnect'),
    ('-externalip=<ip>', 'Specify your own public address'),
    ('-onlynet=<net>', 'Only connect to nodes in network <net> (IPv4, IPv6 or Tor)'),
    ('-discover', 'Discover own IP address (default: 1 when listening and no -externalip)'),
    ('-irc', 'Find peers using internet relay chat (default: 0 or testnet: 1)'),
    ('-listen', 'Accept connections from outside (default: 1 if no -proxy or -connect)'),
    ('-bind=<addr>', 'Bind to given address. Use [host]:port notation for IPv6'),
    ('-dnsseed', 'Find peers using DNS lookup (default: 1)'),
    ('-staking', 'Stake your coins to support network and gain reward (default: 1)'),
    ('-synctime', 'Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)'),
    ('-cppolicy', 'Sync checkpoints policy (default: strict)'),
    ('-banscore=<n>', 'Threshold for disconnecting misbehaving peers (default: 100)'),
    ('-bantime=<n>', 'Number of seconds to keep misbehaving peers from reconnecting (default: 86400)'),
    ('-maxreceivebuffer=<n>', 'Maximum per-connection receive buffer, <n>*1000 bytes (default: 5000)'),
    ('-maxsendbuffer=<n>', 'Maximum per-connection send buffer, <n>*1000 bytes (default: 1000)'),
    ('-detachdb', 'Detach block and address databases. Increases shutdown time (default: 0)'),
    ('-paytxfee=<amt>', 'Fee per KB to add to transactions you send'),
    ('-mininput=<amt>', 'When creating transactions, ignore inputs with value less than this (default: 0)'),
    ('-server', 'Accept command line and JSON-RPC commands'),
    ('-testnet', 'Use the test network'),
    ('-debug', 'Output extra debugging information. Implies all other -debug* options'),
    ('-debugnet', 'Output extra network debugging information'),
    ('-logtimestamps', 'Prepend debug output with timestamp'),
    ('-shrinkdebugfile', 'Shrink debug.log file on client startup (default: 1 when no -debug)'),
    ('-printtoconsole', 'Send trace/debug info to console instead of debug.log file'),
    ('-rpcuser=<user>', 'Username for JSON-RPC connections'),
    ('-rpcpassword=<pw>', 'Password for JSON-RPC connections'),
    ('-rpcport=<port>', 'Listen for JSON-RPC connections on <port> (default: 22246 or testnet: 22245)'),
    ('-rpcallowip=<ip>', 'Allow JSON-RPC connections from specified IP address'),
    ('-rpcconnect=<ip>', 'Send commands to node running on <ip> (default: 127.0.0.1)'),
    ('-blocknotify=<cmd>', 'Execute command when the best block changes (%s in cmd is replaced by block hash)'),
    ('-walletnotify=<cmd>', 'Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)'),
    ('-confchange', 'Require a confirmations for change (default: 0)'),
    ('-enforcecanonical', 'Enforce transaction scripts to use canonical PUSH operators (default: 1)'),
    ('-alertnotify=<cmd>', 'Execute command when a relevant alert is received (%s in cmd is replaced by message)'),
    ('-upgradewallet', 'Upgrade wallet to latest format'),
    ('-keypool=<n>', 'Set key pool size to <n> (default: 100)'),
    ('-rescan', 'Rescan the block chain for missing wallet transactions'),
    ('-salvagewallet', 'Attempt to recover private keys from a corrupt wallet.dat'),
    ('-checkblocks=<n>', 'How many blocks to check at startup (default: 2500, 0 = all)'),
    ('-checklevel=<n>', 'How thorough the block verification is (0-6, default: 1)'),
    ('-loadblock=<file>', 'Imports blocks from external blk000?.dat file'),
]
BLOCK_CREATION_OPTIONS = [
    ('-blockminsize=<n>', 'Set minimum block size in bytes (default: 0)'),
    ('-blockmaxsize=<n>', 'Set maximum block size in bytes (default: 1000000)'),
    ('-blockprioritysize=<n>', 'Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)'),
]
SSL_OPTIONS = [
    ('-rpcssl', 'Use OpenSSL (https) for JSON-RPC connections'),
    ('-rpcsslcertificatechainfile=<file.cert>', 'Server certificate file (default: server.cert)'),
    ('-rpcsslprivatekeyfile=<file.pem>', 'Server private key (default: server.pem)'),
    ('-rpcsslciphers=<ciphers>', 'Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)'),
]


def expected_help():
    text = "Options:\n"
    text += "".join("  %-22s %s\n" % option for option in GENERAL_OPTIONS)
    text += "\nBlock creation options:\n"
    text += "".join("  %-22s %s\n" % option for option in BLOCK_CREATION_OPTIONS)
    text += "\nSSL options: (see the Caldrix Wiki for SSL setup instructions)\n"
    text += "".join("  %-40s %s\n" % option for option in SSL_OPTIONS)
    return text


def body(test):
    expected = expected_help()
    check_equal((expected.count("\n"), len(expected)), (70, 5451), "lines and characters of the expected text")
    node = test.add_node()
    for flag in ["-?", "--help"]:
        status, out, err = node.run(flag)
        check_equal((status, err), (0, ""), "exit status and standard error of %s" % flag)
        check(out.startswith("mosVantrel version v3.0.0.0 mosVantrel\n\nUsage:\n"), "usage header of %s" % flag)
        check(out.endswith("\n\n" + expected), "help text of %s:\n%s" % (flag, out))
    # Help needs no data directory and starts nothing.
    check_equal(node.log_text(), "", "debug.log after the help")
    check_example_configuration(test)


# Options that print the help and make no sense in a configuration file.
COMMAND_LINE_ONLY = {"?", "h", "help"}
# Every way the sources read an option: the option functions and the option maps.
OPTION_READ = re.compile(r'(?:GetArg|GetBoolArg|SoftSetArg|SoftSetBoolArg|mapArgs\.(?:count|find|at)|mapArgs\[|'
                         r'mapMultiArgs\.(?:count|find|at)|mapMultiArgs\[)\(?"-([a-z0-9]+)"')


def options_the_code_reads():
    names = set()
    for folder, _, files in os.walk(os.path.join(SOURCE_DIR, "src")):
        for name in files:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    names.update(OPTION_READ.findall(f.read()))
    return names


def check_example_configuration(test):
    """The example configuration file lists every option of the help, commented out, each
    with the default the help states; as it is, the node runs with it."""
    with open(EXAMPLE_CONF) as f:
        example = f.read()
    values = dict(re.findall(r"^#([a-z]+)=(.*)$", example, re.M))
    for option, text in GENERAL_OPTIONS + BLOCK_CREATION_OPTIONS + SSL_OPTIONS:
        name = re.match(r"-([a-z?]+)", option).group(1)
        if name == "?":
            continue
        check(name in values, "the example configuration file has %s" % name)
        check(re.search(r"^# %s\n(# .*\n)*#%s=" % (re.escape(text), name), example, re.M),
              "the help text above %s in the example" % name)
        stated = re.search(r"\((?:[^()]*, )?default: ([^ ,()]+)", text)
        if stated and name not in DESCRIBED_DEFAULTS:
            check_equal(values[name], stated.group(1), "the example's value of %s" % name)
    check(not re.search(r"^[a-z]", example, re.M), "every setting of the example is commented out")
    read = options_the_code_reads()
    check(len(read) > len(GENERAL_OPTIONS), "the options found in the sources: %s" % sorted(read))
    missing = sorted(read - set(values) - COMMAND_LINE_ONLY)
    check_equal(missing, [], "options the code reads that the example configuration leaves out")
    with open(os.path.join(SOURCE_DIR, "README.md")) as f:
        readme = f.read()
    # The README lists what the help does not.
    helped = {re.match(r"-([a-z?]+)", option).group(1) for option, _ in GENERAL_OPTIONS + BLOCK_CREATION_OPTIONS + SSL_OPTIONS}
    unnamed = sorted(name for name in read - helped - COMMAND_LINE_ONLY if not re.search(r"`-%s[`=]" % name, readme))
    check_equal(unnamed, [], "options beyond the help that the README does not name")
    node = test.add_node()
    os.makedirs(node.datadir, exist_ok=True)
    shutil.copy(EXAMPLE_CONF, os.path.join(node.datadir, "mosVantrel.conf"))
    node.start()
    check_equal(node.stop(), 0, "exit status of a node with the example configuration file")


if __name__ == "__main__":
    NodeTest("help_text").main(body)
