#!/usr/bin/python3
"""What a wallet call reported done survives a power cut right after the call returned, in
the strict model of power_cut_util.py (every write no sync covered is lost) and in the torn
one (a random prefix of each file's unsynced writes kept): the keys getnewaddress handed out
(with a keypool of two, so that most are made by the call itself), the pool keypoolrefill
filled, a payment sendtoaddress made, the copy backupwallet wrote and the encryption
encryptwallet made before it stopped the node. After each cut the node starts, db5.3_dump
reads the wallet file, and its balance equals the one a start with -rescan finds."""

import os
import random
import shutil
import subprocess

from framework import NodeTest, SkipTest, check, check_equal
from power_cut_util import PowerCut
from rpc_util import result, rpc, start_server
from test_rpc_wallet import start_funded_node

ARGS = ("-bind=127.0.0.1", "-staking=0", "-keypool=2")


def readable(path):
    """True when db5.3_dump reads every record of a copy of the file."""
    copy = path + ".copy"
    shutil.copyfile(path, copy)
    done = subprocess.run(["db5.3_dump", copy], capture_output=True)
    os.remove(copy)
    return done.returncode == 0 and b"DATA=END" in done.stdout


def body(test):
    if not shutil.which("db5.3_dump"):
        raise SkipTest("db5.3-util is not installed")
    seed = random.randrange(1 << 30)
    print("random seed %d" % seed)
    rng = random.Random(seed)
    cut = PowerCut(test)
    node, _, _ = start_funded_node(test, *ARGS)
    check_equal(node.stop(), 0, "exit status")

    backup = os.path.join(test.tmpdir, "backup.dat")
    addresses = []
    payments = []
    steps = [
        ("getnewaddress", lambda: addresses.extend(result(node, "getnewaddress") for _ in range(6))),
        ("keypoolrefill", lambda: result(node, "keypoolrefill", 50)),
        ("sendtoaddress", lambda: payments.append(result(node, "sendtoaddress", result(node, "getnewaddress"), 1.5))),
        ("backupwallet", lambda: result(node, "backupwallet", backup)),
        ("encryptwallet", lambda: result(node, "encryptwallet", "secret")),
    ]
    # The encryption last, once: an encrypted wallet hands out no new key while locked.
    for mode, (name, call) in [(mode, step) for mode in ("strict", "torn") for step in steps[:-1]] + \
            [(rng.choice(("strict", "torn")), steps[-1])]:
        what = "%s, %s cut" % (name, mode)
        cut.mark(node)
        start_server(node, *ARGS)
        call()
        if name == "encryptwallet":
            check_equal(node.wait_exit(60), 0, "%s: exit status of the stop it made" % what)
        summary = cut.cut(node, mode, rng)
        print("%s: %r" % (what, summary))
        check(readable(node.path("wallet.dat")), "%s: db5.3_dump reads the wallet" % what)
        start_server(node, *ARGS)
        for address in addresses:
            check(dict(result(node, "validateaddress", address)).get("ismine"),
                  "%s: the wallet holds the key of %s" % (what, address))
        for txid in payments:
            _, error = rpc(node, "gettransaction", txid)
            check(error is None, "%s: the wallet holds payment %s: %r" % (what, txid, error))
        if name == "keypoolrefill":
            check(dict(result(node, "getinfo"))["keypoolsize"] >= 50, "%s: the pool" % what)
        if name == "backupwallet":
            check(readable(backup), "%s: db5.3_dump reads the backup" % what)
        if name == "encryptwallet":
            _, error = rpc(node, "walletpassphrase", "secret", 10)
            check(error is None, "%s: the wallet is encrypted: %r" % (what, error))
        balance = result(node, "getbalance")
        check_equal(node.stop(), 0, "%s: exit status" % what)
        start_server(node, *ARGS, "-rescan")
        check_equal(result(node, "getbalance"), balance, "%s: the balance against a rescan's" % what)
        check_equal(node.stop(), 0, "%s: exit status after the rescan" % what)


if __name__ == "__main__":
    NodeTest("power_cut_wallet").main(body)
