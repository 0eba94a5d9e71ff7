#!/usr/bin/python3
"""Two nodes that spent a while apart, each on its own chain of blocks of real size (about
16 KB, a hundred signed inputs each): one on the 1,500 blocks of the shared large chain,
the other on 1,400 blocks of its own, close enough in height that each asks the other for
its chain when they meet over -connect. Each then serves the other a batch of 500 blocks
(some 7.9 MB) at the same time, more than the sockets between them hold: both must read
while their own output drains, or each waits for the other to read first and neither ever
learns the other's branch. Both end holding the other's first batch, answering RPC calls,
with no flood-control disconnect.

The branches part at the genesis block, and the reward of the chain's first blocks is
judged against the best chain's height, so the node on the shorter branch does not switch
(its log names the longer branch invalid); the exchange is what is tested here."""

import os
import re
import subprocess

from framework import TESTCHAIN_BINARY, NodeTest, check, check_equal, wait_until
from large_chain import LARGE_CHAIN_BLOCKS, LARGE_CHAIN_INPUTS, large_chain_file
from network import RPCError, call, start_server_node

OTHER_BLOCKS = 1400  # more than 144 below the other's 1,500: it is asked for its chain
BATCH = 500


def has_block(node, block_hash):
    try:
        call(node, "getblock", block_hash)
        return True
    except RPCError:
        return False


def body(test):
    large_chain = large_chain_file()
    # --inputs draws fresh keys, so this chain shares only the genesis block with the other.
    other_chain = os.path.join(test.tmpdir, "other.dat")
    subprocess.run([TESTCHAIN_BINARY, "--inputs", str(LARGE_CHAIN_INPUTS), str(OTHER_BLOCKS), other_chain],
                   check=True, timeout=300, stdout=subprocess.DEVNULL)

    nodes = [test.add_node(), test.add_node()]
    for node, chain in zip(nodes, (large_chain, other_chain)):
        status, _, err = node.run("-loadblock=" + chain, timeout=300)
        check_equal(status, 0, "exit status of node%d's import: %s" % (node.index, err))
    start_server_node(nodes[0], "-staking=0")
    check_equal(call(nodes[0], "getblockcount"), LARGE_CHAIN_BLOCKS, "node0's height")
    start_server_node(nodes[1], "-staking=0")
    check_equal(call(nodes[1], "getblockcount"), OTHER_BLOCKS, "node1's height")
    # The block ending the first batch each serves the other.
    batch_ends = [call(node, "getblockhash", BATCH) for node in nodes]
    tips = [call(node, "getbestblockhash") for node in nodes]
    nodes[1].stop()

    start_server_node(nodes[1], "-staking=0", "-connect=127.0.0.1:%d" % nodes[0].port)
    wait_until(lambda: has_block(nodes[1], batch_ends[0]) and has_block(nodes[0], batch_ends[1]), 240,
               "each node to receive the other's first batch of %d blocks" % BATCH, interval=0.5)
    for node, tip, height in zip(nodes, tips, (LARGE_CHAIN_BLOCKS, OTHER_BLOCKS)):
        check_equal(call(node, "getbestblockhash"), tip, "node%d's tip" % node.index)
        check_equal(call(node, "getblockcount"), height, "node%d's height" % node.index)
        log = node.new_log()
        check("flood control" not in log, "no flood-control disconnect on node%d" % node.index)
        check(not re.search(r"^socket (not sending|closed)$", log, re.M), "node%d kept its connection" % node.index)
    for node in reversed(nodes):
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)


if __name__ == "__main__":
    NodeTest("net_fork_large_blocks").main(body)
