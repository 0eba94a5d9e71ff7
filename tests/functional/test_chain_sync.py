#!/usr/bin/python3
"""Two nodes on loopback: a fresh node downloads a 2,000-block chain from a node that has it,
in "getblocks" batches of 500 that each start behind the previous one, asks for the next batch
as soon as a batch is announced (before it holds any of its blocks), and both stay connected
afterwards."""

import os
import re
import shutil

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal, wait_until


def best_height(node):
    heights = re.findall(r"^SetBestChain: new best=\S+\s+height=(\d+)", node.new_log(), re.M)
    return int(heights[-1]) if heights else 0


def body(test):
    source = test.add_node()
    os.makedirs(source.net_dir)
    shutil.copy(TEST_BLOCKS, source.path("bootstrap.dat"))
    source.start(timeout=120)
    check("Loaded %d blocks from external file" % TEST_BLOCK_COUNT in source.new_log(), "the source has the chain")

    fresh = test.add_node()
    fresh.start("-connect=127.0.0.1:%d" % source.port, "-debug")
    wait_until(lambda: best_height(fresh) == TEST_BLOCK_COUNT, 240, "the fresh node to reach the source's height")

    fresh_log = fresh.new_log()
    check(re.search(r"receive version message: version 3000000, blocks=%d, " % TEST_BLOCK_COUNT, fresh_log),
          "the fresh node learnt the source's height in the handshake")
    source_log = source.new_log()
    check(re.search(r"receive version message: version 3000000, blocks=0, ", source_log),
          "the source learnt the fresh node's height")
    batches = re.findall(r"^  getblocks stopping at limit (\d+) (\w+)$", source_log, re.M)
    check_equal([int(h) for h, _ in batches], [500, 1000, 1500, 2000], "the batches end at each 500th block")
    starts = [int(h) for h in re.findall(r"^getblocks (-?\d+) to \w+ limit 500$", source_log, re.M)]
    check_equal([h for h in starts if h != -1], [1, 501, 1001, 1501], "each batch starts behind the previous one")
    # The next batch is asked for when a batch is announced, not when its blocks are used up:
    # the request after the 500th block goes out before the first block is connected.
    first_connected = re.search(r"^SetBestChain: new best=\S+\s+height=1\b", fresh_log, re.M)
    next_request = re.search(r"^next batch request: %s$" % batches[0][1], fresh_log, re.M)
    check(first_connected and next_request and next_request.start() < first_connected.start(),
          "the fresh node asked for the second batch before it connected the first block")
    # The only error a fresh data directory logs is the missing "peers.dat".
    errors = [l for l in fresh_log.splitlines() if "ERROR" in l and "CAddrman::Read() : open failed" not in l]
    check_equal(errors, [], "errors on the fresh node")

    check_equal(fresh.stop(), 0, "exit status of the fresh node")
    check_equal(source.stop(), 0, "exit status of the source")


if __name__ == "__main__":
    NodeTest("chain_sync").main(body)
