#!/usr/bin/python3
"""Keys restored from a dump file keep the birth times the file gives them across a
restart, so that the wallet's later rescans still read the blocks that paid them. The
user's flow: a new wallet on a new machine, importwallet of the old wallet's dump before
the node has the chain (the import finds nothing yet), a stop, the block files and index
copied in from another machine, a start. The start rescans from the wallet's locator,
skipping blocks older than two hours before the wallet's earliest key; the dump's keys are
older than the blocks that pay them, the new wallet's own keys newer than them all. Run
for a plain wallet and for an encrypted one (its keys stored through the other record),
each checked against a node that imported the same file with the chain in place."""

import os
import re
import shutil

from framework import NodeTest, check, check_equal
from network import amount, call, load_chain, make_chain, start_server_node
from rpc_util import wait_stopped

HEIGHT = 60
PASSPHRASE = "restore passphrase"
# Before block 1 (genesis 2018-12-25T16:15:11Z, blocks 600 s apart), long before the
# wallets of this test make their own keys.
BIRTH = "2018-12-25T16:00:00Z"
# Coinbases the chain leaves unspent and some it spends (it spends twenty blocks down).
HEIGHTS = (30, 31, 45, 50)
FLAGS = ("label=old%20coins", "reserve=1", "change=1", "label=")


def write_dump(path, chain):
    with open(path, "w") as f:
        f.write("# Wallet dump of the old machine\n\n")
        for height, flag in zip(HEIGHTS, FLAGS):
            f.write("%s %s %s # addr=unused\n" % (chain.keys[height], BIRTH, flag))
        f.write("\n# End of dump\n")


def view(node):
    """What the user compares: balance, unspent outputs and history."""
    unspent = sorted((u["txid"], u["vout"], amount(u["amount"])) for u in call(node, "listunspent", 0))
    history = sorted((e["txid"], e["category"], amount(e["amount"]))
                     for e in call(node, "listtransactions", "*", 1000))
    return amount(call(node, "getbalance")), unspent, history


def dumped_times(node, path):
    call(node, "dumpwallet", path)
    with open(path) as f:
        return {m.group(1): m.group(2) for m in re.finditer(r"^(\S+) (\S+) ", f.read(), re.M)}


def copy_chain(source, target):
    """The stopped source's block files and index in place of the stopped target's."""
    shutil.rmtree(target.path("txleveldb"))
    for name in os.listdir(source.net_dir):
        if re.match(r"^blk\d{4}\.dat$", name):
            shutil.copy(source.path(name), target.path(name))
    shutil.copytree(source.path("txleveldb"), target.path("txleveldb"))


def body(test):
    chain = make_chain(test, HEIGHT)
    dump = os.path.join(test.tmpdir, "old wallet.txt")
    write_dump(dump, chain)

    holder = test.add_node()
    load_chain(holder, chain)
    start_server_node(holder, "-staking=0")
    call(holder, "importwallet", dump)
    expected = view(holder)
    check(expected[0] > 0 and expected[1] and expected[2], "the reference found the coins: %r" % (expected,))
    holder.stop()

    for encrypted in (False, True):
        what = "the encrypted wallet" if encrypted else "the plain wallet"
        node = test.add_node()
        start_server_node(node, "-staking=0")
        if encrypted:
            call(node, "encryptwallet", PASSPHRASE)  # which ends the program
            wait_stopped(node, 60)
            start_server_node(node, "-staking=0")
            call(node, "walletpassphrase", PASSPHRASE, 600)
        check_equal(call(node, "getblockcount"), 0, "height of %s's node before the copy" % what)
        call(node, "importwallet", dump)
        check_equal(amount(call(node, "getbalance")), 0, "balance of %s with no chain yet" % what)
        node.stop()

        copy_chain(holder, node)
        start_server_node(node, "-staking=0")
        check_equal(call(node, "getblockcount"), HEIGHT, "height of %s's node after the copy" % what)
        check("Rescanning last %d blocks" % HEIGHT in node.new_log(), "the start rescanned %s" % what)
        check_equal(view(node), expected, "balance, unspent outputs and history of %s" % what)

        if encrypted:
            call(node, "walletpassphrase", PASSPHRASE, 600)
        times = dumped_times(node, os.path.join(test.tmpdir, "again%d.txt" % encrypted))
        check_equal([times.get(chain.keys[h]) for h in HEIGHTS], [BIRTH] * len(HEIGHTS),
                    "birth times of the restored keys in a new dump of %s" % what)
        node.stop()


if __name__ == "__main__":
    NodeTest("wallet_restore_key_times").main(body)
