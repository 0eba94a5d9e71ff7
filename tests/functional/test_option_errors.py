#!/usr/bin/python3
"""Start-up refuses bad options with one line and exit status 1; warnings let it go on."""

import os

from framework import NodeTest, check, check_equal

CAPTION = "mosVantrel: "


def body(test):
    node = test.add_node()
    datadir = node.net_dir
    outside = os.path.join(test.tmpdir, "w.dat")

    # (options, the one line on standard error)
    refusals = [
        (["-paytxfee=lots"], "Invalid amount for -paytxfee=<amount>: 'lots'"),
        (["-paytxfee=0.000000001"], "Invalid amount for -paytxfee=<amount>: '0.000000001'"),
        (["-mininput=-1"], "Invalid amount for -mininput=<amount>: '-1'"),
        (["-wallet=sub/wallet.dat"], "Wallet sub/wallet.dat resides outside data directory %s." % datadir),
        (["-wallet=" + outside], "Wallet %s resides outside data directory %s." % (outside, datadir)),
        (["-wallet=.."], "Wallet .. resides outside data directory %s." % datadir),
        # A name longer than the system takes for a file.
        (["-wallet=" + "L" * 300 + ".dat"],
         "Cannot read and write the wallet file %s: File name too long" % os.path.join(datadir, "L" * 300 + ".dat")),
        (["-socks=6"], "Unknown -socks proxy version requested: 6"),
        (["-socks=3"], "Unknown -socks proxy version requested: 3"),
        (["-reservebalance=x"], "Invalid amount for -reservebalance=<amount>"),
        (["-onlynet=ipv4", "-onlynet=carrier-pigeon"], "Unknown network specified in -onlynet: 'carrier-pigeon'"),
        # Proxies must be literal addresses: a name would be looked up outside the proxy.
        (["-proxy=proxy.example.invalid"], "Invalid -proxy address: 'proxy.example.invalid'"),
        (["-proxy=127.0.0.1:9050", "-tor=onion.example.invalid"], "Invalid -tor address: 'onion.example.invalid'"),
        (["-tor=300.1.2.3"], "Invalid -tor address: '300.1.2.3'"),
        (["-bind=127.0.0.1", "-bind=localhost"], "Cannot resolve -bind address: 'localhost'"),
        (["-dns=0", "-externalip=300.1.2.3"], "Cannot resolve -externalip address: '300.1.2.3'"),
        # A port is refused rather than wrapped to 16 bits.
        (["-port=0"], "Invalid port for -port: '0' (allowed are 1 to 65535)"),
        (["-port=65536"], "Invalid port for -port: '65536' (allowed are 1 to 65535)"),
        (["-port=4674O"], "Invalid port for -port: '4674O' (allowed are 1 to 65535)"),
        (["-rpcport=-5"], "Invalid port for -rpcport: '-5' (allowed are 1 to 65535)"),
        (["-rpcport=122245"], "Invalid port for -rpcport: '122245' (allowed are 1 to 65535)"),
        # Peers named with a port out of range: the default port would be taken instead.
        (["-connect=127.0.0.1:0"], "Invalid port in -connect address: '127.0.0.1:0' (allowed are 1 to 65535)"),
        (["-addnode=127.0.0.1:18444", "-addnode=[::1]:184440"],
         "Invalid port in -addnode address: '[::1]:184440' (allowed are 1 to 65535)"),
        (["-seednode=seed.example.invalid:65536"],
         "Invalid port in -seednode address: 'seed.example.invalid:65536' (allowed are 1 to 65535)"),
    ]
    for options, line in refusals:
        status, _, err = node.run(*options)
        check_equal(status, 1, "exit status for %s" % options)
        check_equal(err, CAPTION + line + "\n", "standard error for %s" % options)
        check((CAPTION + line + "\n") in node.log_text(), "the error is logged too for %s" % options)

    # The data directory must exist; nothing is created for it.
    missing = os.path.join(test.tmpdir, "missing")
    status, _, err = node.run("-datadir=" + missing, with_datadir=False)
    check_equal((status, err), (1, 'Error: Specified data directory "%s" does not exist.\n' % missing),
                "a missing data directory")
    check(not os.path.exists(missing), "the missing data directory is not created")

    # Accepted edge values: the largest port, a wallet name without a directory part, a fee
    # at the warning threshold.
    node.start("-port=65535", "-rpcport=1", "-wallet=other.dat", "-paytxfee=0.25", "-onlynet=ipv4",
               "-proxy=127.0.0.1:9050", "-tor=0", "-externalip=192.0.2.1", "-bind=127.0.0.1")
    check_equal(node.stderr_text(), "", "no message for accepted values")
    check_equal(node.stop(), 0, "exit status")

    # A fee above 0.25 only warns; start-up goes on.
    node.start("-paytxfee=0.26")
    check_equal(node.stderr_text(), CAPTION + "Warning: -paytxfee is set very high! This is the transaction fee "
                "you will pay if you send a transaction.\n", "the high-fee warning")
    check_equal(node.stop(), 0, "exit status")

    # A checkpoint key that cannot sign is reported and start-up goes on without it; the key
    # itself never reaches the log.
    node.start("-checkpointkey=00112233445566778899")
    check_equal(node.stderr_text(), CAPTION + "Unable to sign checkpoint, wrong checkpointkey?\n\n",
                "the checkpoint-key error")
    check("00112233445566778899" not in node.log_text(), "the checkpoint key is not logged")
    check_equal(node.stop(), 0, "exit status")

    # A data directory whose database log directory cannot be made is a fatal error.
    blocked = test.add_node()
    os.makedirs(blocked.net_dir)
    open(blocked.path("database"), "w").close()
    status, _, err = blocked.run()
    check_equal(status, 1, "exit status when the database environment cannot be set up")
    check("EXCEPTION" in err and blocked.path("database") in err, "the fatal error is reported: %r" % err)

    # A lock file that cannot be opened at all is a fatal error too.
    os.remove(blocked.path("database"))
    os.remove(blocked.path(".lock"))
    os.makedirs(blocked.path(".lock"))
    status, _, err = blocked.run()
    check_equal(status, 1, "exit status when the lock file cannot be opened")
    check_equal(err, CAPTION + "Cannot open the lock file %s: Is a directory.\n" % blocked.path(".lock"),
                "the fatal error names the lock file and why")

    # A configuration file that cannot be parsed stops before anything starts.
    conf = os.path.join(blocked.datadir, "mosVantrel.conf")
    with open(conf, "w") as f:
        f.write("[unclosed section\n")
    status, _, err = blocked.run()
    check_equal(status, 1, "exit status for a malformed configuration file")
    check(err.startswith("Error reading configuration file: "), "the configuration error: %r" % err)
    os.remove(conf)

    # The diagnostic options print and end start-up with status 1, without a message.
    status, _, err = node.run("-printblocktree")
    check_equal((status, err), (1, ""), "-printblocktree")
    status, _, err = node.run("-printblock=0000d12fa")
    check_equal((status, err), (1, ""), "-printblock")
    check("CBlock(hash=0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30" in node.new_log(),
          "-printblock prints the matching block")
    status, _, err = node.run("-printblock=ffff")
    check_equal((status, err), (1, ""), "-printblock without a match")
    check("No blocks matching ffff were found\n" in node.new_log(), "-printblock says when nothing matched")
    status, _, err = node.run("-loadblockindextest")
    check_equal((status, err), (1, ""), "-loadblockindextest")
    check("Loading block index" not in node.new_log(), "-loadblockindextest only reads the index")


if __name__ == "__main__":
    NodeTest("option_errors").main(body)
