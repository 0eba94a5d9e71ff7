#!/usr/bin/python3
"""A node killed (SIGKILL) in the middle of a deep reorganisation of blocks of real size,
500 blocks out and 501 in, brought by -loadblock on chain A (see
test_chain_reorg_loadblock.py). The switch is one transaction of the index, so the next start
finds the node wholly on one chain, the old or the new, with its index and its wallet
agreeing: the tip and the payment's confirmations match, and the balance is what
listunspent counts."""

import os
import time

from framework import NodeTest, check, check_equal, wait_until
from large_chain import LARGE_CHAIN_INPUTS
from network import call, start_server_node
from test_chain_reorg_loadblock import TIP, build_chain_a, check_on_branch, check_wallet_agrees, last_hash, testchain

DEPTH = 500


def body(test):
    node, chain_a, payment, pooled = build_chain_a(test)
    tip_a = last_hash(chain_a)
    branch = os.path.join(test.tmpdir, "b.dat")
    testchain("--on", chain_a, "--keep", TIP - DEPTH, "--inputs", LARGE_CHAIN_INPUTS, DEPTH + 1, branch)

    node.start("-loadblock=" + branch, wait_ready=False)
    wait_until(lambda: "REORGANIZE: Connect" in node.new_log(), 120, "the reorganisation to begin", interval=0.005)
    node.kill()
    check("REORGANIZE: done" not in node.new_log(), "the node was killed in the middle of the switch")

    start_server_node(node, "-staking=0")
    height = call(node, "getblockcount")
    print("after the kill the node is at height %d" % height)
    if height == TIP:
        check_equal(call(node, "getbestblockhash"), tip_a, "the old tip")
        check_equal(call(node, "gettransaction", payment)["confirmations"], 1, "the payment on the old chain")
        check_wallet_agrees(node, "on the old chain after the kill")
    else:
        check_on_branch(node, last_hash(branch), DEPTH, payment, pooled, "on the branch after the kill")
    check_equal(node.stop(), 0, "exit status")
    start_server_node(node, "-staking=0")
    check_equal(call(node, "getblockcount"), height, "the height after a second restart")
    check_equal(node.stop(), 0, "exit status")

    # Importing the branch again reports success only when the node is then on it (a node
    # left on the old chain may already hold the branch's blocks, known and not taken).
    status, out, _ = node.run("-loadblock=" + branch, timeout=120)
    start_server_node(node, "-staking=0")
    again = call(node, "getblockcount")
    print("the branch imported again: exit status %d, %s; height %d" % (status, out.strip(), again))
    if status == 0:
        check_equal(again, TIP + 1, "the height after an import that reported success")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("chain_reorg_kill").main(body)
