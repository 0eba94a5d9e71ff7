#!/usr/bin/python3
"""Three nodes in a line (0 - 1 - 2, each joined only to its neighbours with -connect): a
chain of 2,000 blocks imported into the first reaches the third through the second, and
all three end on the same best block; the third's stored chain then verifies at the
highest check level."""

import re

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal
from network import block_count, line_args, require_network, start_in_line, wait_for_heights
from wirepeer import hash_hex, read_block_file


def best_hash_prefix(node):
    found = re.findall(r"^SetBestChain: new best=(\S+)  height=", node.log_text(), re.M)
    return found[-1] if found else None


def body(test):
    nodes = [test.add_node() for _ in range(3)]
    status, _, err = nodes[0].run("-loadblock=" + TEST_BLOCKS, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)

    start_in_line(nodes, 0)
    require_network(nodes[0])
    start_in_line(nodes, 1)
    start_in_line(nodes, 2)
    check_equal(block_count(nodes[0]), TEST_BLOCK_COUNT, "height of the importing node")

    wait_for_heights(nodes, TEST_BLOCK_COUNT, timeout=240)
    tip = hash_hex(read_block_file(TEST_BLOCKS)[-1].hash)
    for node in nodes[1:]:
        prefix = best_hash_prefix(node)
        check(prefix is not None and tip.startswith(prefix), "node%d ends on the chain's last block" % node.index)
    check("connected to self" not in nodes[1].log_text(), "no node connected to itself")

    check_equal(nodes[2].stop(), 0, "exit status")
    nodes[2].start("-checklevel=6", "-checkblocks=0", *line_args(nodes, 2))
    log = nodes[2].new_log()
    check("found bad" not in log, "the relayed chain verifies at the highest level")
    heights = re.findall(r"^nBestHeight = (\d+)$", log, re.M)
    check(heights and int(heights[-1]) == TEST_BLOCK_COUNT, "the third node keeps the chain")


if __name__ == "__main__":
    NodeTest("net_line_sync").main(body)
