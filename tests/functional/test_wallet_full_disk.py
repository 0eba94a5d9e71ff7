#!/usr/bin/python3
"""A wallet whose data directory fills up while the node runs (a small tmpfs the test
mounts; skipped with the reason where it cannot): a payment the wallet file can no longer
take is refused and not sent, a label it cannot take is reported as not set, and an
encryption on the full disk loses nothing. Each time, once space is freed, the node starts
again with the balance, the history and the labels it had."""

import os
import shutil
import subprocess

from framework import NodeTest, check, check_equal
from rpc_util import result, rpc, start_server
from small_disk import small_tmpfs
from test_rpc_wallet import start_funded_node

DISK_MB = 100  # room for a start, which needs 50 MiB free, and its 10 MiB database log
REJECTED = ("Error: The transaction was rejected.  This might happen if some of the coins in your wallet were "
            "already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not "
            "marked as spent here.")


def fill(disk):
    """Fills the disk to its last byte; returns a function that frees it again."""
    fillers = [os.path.join(disk, "filler"), os.path.join(disk, "filler-small")]
    for path, block in zip(fillers, ("1M", "4k")):
        subprocess.run(["dd", "if=/dev/zero", "of=" + path, "bs=" + block], capture_output=True)
    check_equal(os.statvfs(disk).f_bavail, 0, "free blocks on the filled disk")
    return lambda: [os.remove(path) for path in fillers]


def state(node):
    return result(node, "getbalance"), result(node, "listtransactions", "*", 1000)


def start(node):
    start_server(node, "-bind=127.0.0.1", "-staking=0")


def check_refused_payment(node, disk, to):
    """The key pool top-up fills the database log on the full disk: no record goes in. A
    label the disk does not take is reported as a database error and is not there after a
    restart."""
    kept = result(node, "getnewaddress", "kept")
    balance, history = state(node)
    free = fill(disk)
    value, err = rpc(node, "keypoolrefill", 60000)
    check(err is not None, "a top-up that cannot be stored fails: %r" % (value,))
    value, err = rpc(node, "sendtoaddress", to, 1.5)
    check_equal(err, {"code": -4, "message": REJECTED}, "a payment the wallet cannot store")
    check_equal(result(node, "getrawmempool"), [], "the memory pool after the refused payment")
    check_equal(state(node), (balance, history), "the wallet after the refused payment")
    for call in (("getnewaddress", "lost"), ("setaccount", kept, "renamed")):
        value, err = rpc(node, *call)
        check_equal(err, {"code": -20, "message": "database error"}, "%s on the full disk" % (call,))
    free()
    check_equal(node.stop(), 0, "exit status")
    start(node)
    check_equal(state(node), (balance, history), "the wallet after a restart")
    check_equal(result(node, "getaddressesbyaccount", "lost"), [], "addresses of the label refused")
    check_equal(result(node, "getaccount", kept), "kept", "the label set before the disk was full")
    check(result(node, "sendtoaddress", to, 1.5), "a payment once space is freed")
    check_equal(node.stop(), 0, "exit status")


def check_encryption(node, disk):
    """The encryption commits, but its pages do not reach the full disk: the log keeps them."""
    start(node)
    balance, history = state(node)
    free = fill(disk)
    value, err = rpc(node, "encryptwallet", "a passphrase")
    check(err is None, "encryptwallet: %r" % (err,))
    check_equal(node.wait_exit(), 0, "exit status after the encryption")
    free()
    start(node)
    check_equal(state(node), (balance, history), "the wallet after the encryption")
    check_equal(rpc(node, "walletlock"), (None, None), "the wallet is encrypted")
    check_equal(rpc(node, "walletpassphrase", "a passphrase", 60), (None, None), "the passphrase unlocks it")
    check_equal(node.stop(), 0, "exit status")
    verified = subprocess.run(["db5.3_verify", "-h", node.net_dir, node.path("wallet.dat")],
                              capture_output=True, text=True)
    check_equal(verified.returncode, 0, "db5.3_verify of wallet.dat: %s" % verified.stderr)


def body(test):
    funded, _, _ = start_funded_node(test)
    to = result(funded, "getnewaddress", "to")
    check_equal(funded.stop(), 0, "exit status")
    with small_tmpfs(test, DISK_MB) as disk:
        node = test.add_node(datadir=os.path.join(disk, "node"))
        shutil.rmtree(node.datadir)
        shutil.copytree(funded.datadir, node.datadir)
        start(node)
        check_refused_payment(node, disk, to)
        check_encryption(node, disk)


if __name__ == "__main__":
    NodeTest("wallet_full_disk").main(body)
