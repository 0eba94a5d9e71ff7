#!/usr/bin/python3
"""A deep reorganisation of blocks of real size brought by a peer: the node with a wallet on
chain A (see test_chain_reorg_loadblock.py) meets over -connect a node on a branch that forks
1,000 blocks below its tip and is one block longer. It downloads the branch and switches to
it in one reorganisation of 1,000 blocks out and 1,001 in, answering getinfo all the while
(the switch holds the chain's lock for a bounded time, and a call waits no longer than it).
The wallet's payments, whose coins lay in the disconnected blocks, leave the memory pool;
the wallet agrees with the branch, before and after a restart."""

import os
import time

from framework import NodeTest, TestFailure, check, check_equal
from large_chain import LARGE_CHAIN_INPUTS
from network import call, start_server_node
from test_chain_reorg_loadblock import (TIP, build_chain_a, check_on_branch, import_file, last_hash,
                                        testchain)

DEPTH = 1000
SWITCH_SECONDS = 240
GETINFO_BOUND = 30.0  # seconds a getinfo call may wait during the switch


def body(test):
    node, chain_a, payment, pooled = build_chain_a(test)
    branch = os.path.join(test.tmpdir, "b.dat")
    testchain("--on", chain_a, "--keep", TIP - DEPTH, "--inputs", LARGE_CHAIN_INPUTS, DEPTH + 1, branch)
    peer = test.add_node()
    status, out, _, _ = import_file(peer, branch, timeout=300)
    check_equal(status, 0, "exit status of the peer's import: %s" % out)
    start_server_node(peer, "-staking=0")

    start_server_node(node, "-staking=0", "-connect=127.0.0.1:%d" % peer.port)
    latencies = []
    started = time.monotonic()
    while True:
        asked = time.monotonic()
        blocks = call(node, "getinfo", timeout=GETINFO_BOUND * 2)["blocks"]
        latencies.append(time.monotonic() - asked)
        if blocks == TIP + 1:
            break
        if time.monotonic() - started > SWITCH_SECONDS:
            raise TestFailure("the node is still at height %d after %d s" % (blocks, SWITCH_SECONDS))
        time.sleep(0.05)
    seconds = time.monotonic() - started
    log = node.new_log()
    check(("REORGANIZE: Disconnect %d blocks" % DEPTH) in log, "%d blocks disconnected" % DEPTH)
    check(("REORGANIZE: Connect %d blocks" % (DEPTH + 1)) in log, "%d blocks connected" % (DEPTH + 1))
    print("download and switch %.1f s; %d getinfo calls, slowest %.2f s, median %.3f s"
          % (seconds, len(latencies), max(latencies), sorted(latencies)[len(latencies) // 2]))
    check(max(latencies) < GETINFO_BOUND, "getinfo waited %.1f s at most" % max(latencies))

    branch_tip = last_hash(branch)
    check_on_branch(node, branch_tip, DEPTH, payment, pooled, "after the switch")
    # Of the disconnected blocks' transactions the pool keeps those whose coins the branch
    # holds (spends of coinbases below the fork); the payments, whose coins are gone, leave it.
    pool = call(node, "getrawmempool")
    print("pool after the switch: %d transactions" % len(pool))
    for txid, what in ((payment, "the confirmed payment"), (pooled, "the pooled payment")):
        check(txid not in pool, "%s left the pool" % what)

    check_equal(node.stop(), 0, "exit status")
    start_server_node(node, "-staking=0")
    check_on_branch(node, branch_tip, DEPTH, payment, pooled, "after a restart")
    check_equal(call(node, "getrawmempool"), [], "the pool after a restart")
    check_equal(node.stop(), 0, "exit status")
    check_equal(peer.stop(), 0, "exit status of the peer")


if __name__ == "__main__":
    NodeTest("chain_reorg_peer").main(body)
