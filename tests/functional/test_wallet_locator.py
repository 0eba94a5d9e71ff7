#!/usr/bin/python3
"""A wallet that has only ever followed initial downloads (the chain moves the wallet's
"bestblock" locator on only outside them) gets one at its first start, so that a start
after a kill rescans what the wallet may have missed; an ordered end (here the end of a
-loadblock import) moves it to the tip. The kill is played on the stopped node's wallet
file with db5.3_dump and db5.3_load: the locator put back to what the first start wrote,
and the record of a coinbase the import brought taken out, as when the process died after
the index's commit and before the wallet's write."""

import os
import shutil
import subprocess

from framework import NodeTest, SkipTest, check, check_equal
from network import make_chain
from rpc_util import member, result, start_server

HEIGHT = 30
COIN_HEIGHT = 15  # its coinbase is not spent in the chain (spends reach 20 blocks down)
BESTBLOCK_KEY = b"\x09bestblock".hex()


def dump_lines(node):
    return subprocess.run(["db5.3_dump", node.path("wallet.dat")], capture_output=True, text=True,
                          check=True).stdout.split("\n")


def records(node):
    """The wallet file's records as (key hex, value hex), in the file's order."""
    body = [line.strip().lower() for line in dump_lines(node) if line.startswith(" ")]
    return [(body[i], body[i + 1]) for i in range(0, len(body), 2)]


def rewrite(node, wanted):
    """Writes the stopped node's wallet file anew, holding the records wanted."""
    dump = dump_lines(node)
    head = dump[:dump.index("HEADER=END") + 1]
    lines = head + [" %s\n %s" % pair for pair in wanted] + ["DATA=END", ""]
    os.remove(node.path("wallet.dat"))
    subprocess.run(["db5.3_load", node.path("wallet.dat")], input="\n".join(lines), text=True, check=True)


def locator(node):
    found = [value for key, value in records(node) if key == BESTBLOCK_KEY]
    return found[0] if found else None


def listing(node):
    """The wallet's transactions as listed, less the time this wallet first saw each."""
    return [[pair for pair in entry if pair[0] != "timereceived"] for entry in result(node, "listtransactions")]


def body(test):
    if not shutil.which("db5.3_dump") or not shutil.which("db5.3_load"):
        raise SkipTest("db5.3-util is not installed")
    chain = make_chain(test, HEIGHT)
    node = test.add_node()

    # A new wallet on a node with nothing but the genesis block; an imported key (made
    # before any block, as far as the wallet knows) so that no block is too old to pay it.
    start_server(node, "-staking=0")
    result(node, "importprivkey", chain.keys[COIN_HEIGHT])
    node.stop()
    first_locator = locator(node)
    check(first_locator is not None, "a new wallet's file holds a locator after its first start")

    # The import is an initial download throughout: the wallet hears of the coinbase, and the
    # import's end records the tip.
    status, _, err = node.run("-loadblock=" + chain.path, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    check(locator(node) not in (None, first_locator), "the import's end moved the locator on")
    start_server(node, "-staking=0")
    check("Rescanning" not in node.new_log(), "a wallet that followed the import is not rescanned")
    coinbase = member(result(node, "getblockbynumber", COIN_HEIGHT), "tx")[0]
    listed = listing(node)
    check_equal([member(e, "txid") for e in listed], [coinbase], "the wallet's transactions after the import")
    node.stop()

    # The file as a kill during the import would have left it.
    coinbase_key = "027478" + bytes.fromhex(coinbase)[::-1].hex()
    before = records(node)
    killed = [(key, first_locator if key == BESTBLOCK_KEY else value) for key, value in before if key != coinbase_key]
    check_equal(len(killed), len(before) - 1, "records left after taking out the coinbase's")
    rewrite(node, killed)

    start_server(node, "-staking=0")
    check("Rescanning last %d blocks (from block 0)...\n" % HEIGHT in node.new_log(),
          "the start rescans from the first start's locator:\n" + node.new_log()[-2000:])
    check_equal(listing(node), listed, "the wallet's transactions after the rescan")
    node.stop()


if __name__ == "__main__":
    NodeTest("wallet_locator").main(body)
