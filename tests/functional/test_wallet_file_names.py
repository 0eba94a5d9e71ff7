#!/usr/bin/python3
"""-wallet with names a user may give: the name of a file or directory the node keeps in
the data directory for itself (the address file, the block files, the bootstrap file, the
logs, the lock, the index and database directories, the pid file) is refused with a clear
message before anything is written, in a fresh data directory and in one that holds those
files, and every file stays as it was; a directory of the user's and an empty name are
refused; a directory part is refused with the wallet-location error; an unusual bare name
is a wallet that keeps its keys across a restart."""

import hashlib
import os

from framework import TEST_BLOCKS, NodeTest, check, check_equal
from rpc_util import member, result, start_server

NODE_FILES = ["peers.dat", "bootstrap.dat", "bootstrap.dat.old", "blk0001.dat", "blk0002.dat", "blk12345.dat",
              "debug.log", "db.log", ".lock", "database", "txleveldb", "mosVantreld.pid"]
# Files the node itself writes at every start, whatever the wallet's name.
REWRITTEN = {"debug.log", "db.log", ".lock"}


def digests(node):
    """Every regular file of the network directory but the logs the node writes, by name."""
    found = {}
    for root, _, files in os.walk(node.net_dir):
        rel_root = os.path.relpath(root, node.net_dir)
        if rel_root.split(os.sep)[0] in ("database", "txleveldb"):
            continue
        for name in files:
            rel = os.path.normpath(os.path.join(rel_root, name))
            if rel in REWRITTEN:
                continue
            with open(os.path.join(root, name), "rb") as f:
                found[rel] = hashlib.sha256(f.read()).hexdigest()
    return found


def refused(node, name):
    status, _, stderr = node.run("-wallet=" + name, "-staking=0", timeout=60)
    check_equal(status, 1, "exit status with -wallet=%r" % name)
    return stderr


def body(test):
    # A fresh data directory: none of the node's files exists yet, so each name would have
    # become a new wallet that its owner then overwrites, moves or appends to.
    for name in NODE_FILES:
        fresh = test.add_node()
        stderr = refused(fresh, name)
        expected = ("The wallet file name \"%s\" names a file the node keeps in the data directory %s for itself; "
                    "choose another name with -wallet." % (name, fresh.net_dir))
        check(expected in stderr, "the refusal of -wallet=%s: %r" % (name, stderr))
        check(not os.path.isfile(fresh.path(name)) or name in REWRITTEN, "-wallet=%s made no wallet of that name" % name)

    # A data directory that holds the node's files: refused, and nothing changes.
    node = test.add_node()
    start_server(node, "-staking=0")
    address = result(node, "getnewaddress")
    check_equal(node.stop(), 0, "exit status")
    status, _, _ = node.run("-loadblock=" + TEST_BLOCKS, timeout=240)
    check_equal(status, 0, "exit status of the import")
    with open(node.path("bootstrap.dat.old"), "wb") as f:
        f.write(b"an imported bootstrap file")
    before = digests(node)
    check("blk0001.dat" in before and "peers.dat" in before, "the node's files are there: %r" % sorted(before))
    for name in NODE_FILES:
        stderr = refused(node, name)
        check("names a file the node keeps in the data directory" in stderr, "-wallet=%s: %r" % (name, stderr))
        check_equal(digests(node), before, "the files after -wallet=%s" % name)

    os.makedirs(node.path("my wallets", "old"))
    stderr = refused(node, "my wallets")
    check("The wallet file %s is a directory; choose another name with -wallet." % node.path("my wallets") in stderr,
          "-wallet naming a directory: %r" % stderr)
    check_equal(os.listdir(node.path("my wallets")), ["old"], "the directory is left as it was")
    stderr = refused(node, "")
    check("The wallet file name given with -wallet is empty." in stderr, "-wallet= : %r" % stderr)
    for name in ("../wallet.dat", "sub/wallet.dat", os.path.join(node.net_dir, "wallet.dat")):
        stderr = refused(node, name)
        check("Wallet %s resides outside data directory %s." % (name, node.net_dir) in stderr,
              "-wallet=%s: %r" % (name, stderr))
    check_equal(digests(node), before, "the files after the refused names")

    # The default wallet is whole, and a bare name of another kind is a wallet of its own.
    start_server(node, "-staking=0")
    check(member(result(node, "validateaddress", address), "ismine"), "the default wallet kept its key")
    check_equal(node.stop(), 0, "exit status")
    for name in ("wallet-2.dat", "my wallet", "peers.dat.bak"):
        start_server(node, "-staking=0", "-wallet=" + name)
        other = result(node, "getnewaddress")
        check(not member(result(node, "validateaddress", address), "ismine"), "-wallet=%s is another wallet" % name)
        check_equal(node.stop(), 0, "exit status")
        start_server(node, "-staking=0", "-wallet=" + name)
        check(member(result(node, "validateaddress", other), "ismine"), "-wallet=%s kept its key" % name)
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_file_names").main(body)
