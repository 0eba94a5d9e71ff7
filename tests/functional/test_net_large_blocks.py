#!/usr/bin/python3
"""A fresh node downloads 1,500 blocks of about 16 KB (a hundred signed inputs each) from one
peer over -connect. A batch of 500 such blocks is about 7.9 MB, more than the default
-maxreceivebuffer (5,000,000 bytes) lets the receive queue hold while the message handler
verifies: the node holds back reading from the peer until its handler has used what came,
instead of cutting off a peer for sending what it asked for. A handler that keeps up on a
quiet machine may never let the default fill, so the fresh node runs with a fifth of it
(-maxreceivebuffer=1000, 1,000,000 bytes, some sixty blocks), which every batch passes.
The download ends on the peer's tip without a flood-control disconnect, in no more than
twice the time the import of the same block file takes."""

import re
import time

from framework import BestHeightFollower, NodeTest, TestFailure, check, check_equal
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from wirepeer import hash_hex, read_block_file


def body(test):
    chain = large_chain_file()
    blocks = read_block_file(chain)
    check_equal(len(blocks), LARGE_CHAIN_BLOCKS, "blocks in the chain file")
    sizes = sorted(len(b.raw) for b in blocks)
    check(sizes[len(sizes) // 2] > 12000, "the blocks are of real size (median %d bytes)" % sizes[len(sizes) // 2])

    source = test.add_node()
    import_seconds = timed_import(source, chain)

    source.start()
    fresh = test.add_node()
    started = time.monotonic()
    fresh.start("-connect=127.0.0.1:%d" % source.port, "-debugnet", "-maxreceivebuffer=1000")
    follower = BestHeightFollower(fresh.debug_log, fresh.log_offset)
    deadline = started + max(120, 4 * import_seconds)
    while follower.poll() < LARGE_CHAIN_BLOCKS:
        if time.monotonic() > deadline:
            raise TestFailure("the fresh node reached only height %d of %d in %.0f s (import: %.1f s)"
                              % (follower.height, LARGE_CHAIN_BLOCKS, time.monotonic() - started, import_seconds))
        time.sleep(0.05)
    download_seconds = time.monotonic() - started
    print("import %.1f s, download %.1f s (%.2f of the import)"
          % (import_seconds, download_seconds, download_seconds / import_seconds))

    log = fresh.new_log()
    check("flood control" not in log, "no flood-control disconnect")
    check("disconnecting node" not in log, "the fresh node kept its one connection")
    check("exception encountered" not in log, "no failure's stack trace in the fresh node's log")
    check(re.search(r"^receive queue of \S+ full \(\d+ bytes\), reading held back$", log, re.M),
          "the receive queue did fill up during the download (the case under test was reached)")
    tip = re.findall(r"^SetBestChain: new best=(\S+)  height=%d\b" % LARGE_CHAIN_BLOCKS, log, re.M)
    check(tip and hash_hex(blocks[-1].hash).startswith(tip[-1]), "the fresh node ends on the file's last block")
    if download_seconds > 2 * import_seconds:
        # The first import may have had a quiet machine that the download did not: the same
        # import again, into a node of its own, shows what the machine gives now.
        again = timed_import(test.add_node(), chain)
        print("the import again: %.1f s" % again)
        import_seconds = max(import_seconds, again)
    check(download_seconds <= 2 * import_seconds,
          "download %.1f s within twice the import's %.1f s" % (download_seconds, import_seconds))


def timed_import(node, chain):
    """Seconds the node takes to import the chain file and stop."""
    started = time.monotonic()
    status, _, err = node.run("-loadblock=" + chain, timeout=240)
    seconds = time.monotonic() - started
    check_equal(status, 0, "exit status of the import: %s" % err)
    return seconds

    check_equal(fresh.stop(), 0, "exit status of the fresh node")
    check_equal(source.stop(), 0, "exit status of the source")


if __name__ == "__main__":
    NodeTest("net_large_blocks").main(body)
