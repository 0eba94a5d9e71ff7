#!/usr/bin/python3
"""A disk that fills up for a moment under a node taking in blocks of real size (a small
tmpfs the test mounts; skipped with the reason where it cannot): the volume takes a block's
record but not its index records, and is freed again at once, as when another program
writes a large file and removes it. The node stops with its "Disk space is low" message
instead of writing on after the refused index write, and once started again it has every
block it had taken in and takes the rest. A node that wrote on left an index log with a hole
in it, which its next start refused as damaged: the whole chain was to be downloaded again.

The free space the node last saw stands in for a second while far above its limit, so the
test leaves room for a second only and fills the disk within it; the node logs to standard
output, so that its log takes no room on the volume."""

import os
import time

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from large_chain import large_chain_file
from rpc_util import PASSWORD, USER, can_connect, result, rpc, start_server
from small_disk import small_tmpfs
from wirepeer import hash_hex, read_block_file

DISK_MB = 400  # the last reading stands in while it leaves 306 MiB over the node's need
FIRST = 60  # blocks stored before the disk fills
TRIES = 10  # a block whose index records fit in the log's last page leaves the case unmet
LOW = "Warning: Disk space is low!"


def pages_of(path):
    return os.stat(path).st_blocks * 512 // 4096


def submit(node, block):
    value, err = rpc(node, "submitblock", block.raw.hex())
    check(err is None, "submitblock: %r" % (err,))
    return value


def fill_leaving(disk, pages):
    """A filler taking all but the given number of free pages; returns its path."""
    filler = os.path.join(disk, "filler")
    with open(filler, "wb") as f:
        os.posix_fallocate(f.fileno(), 0, (os.statvfs(disk).f_bavail - pages) * 4096)
    check_equal(os.statvfs(disk).f_bavail, pages, "free pages left by the filler")
    return filler


def fill_between_block_and_index(node, disk, blocks, height):
    """Submits blocks above height, each with the disk filled to leave room for its record
    only, until one has its block record stored and its index records refused; returns the
    height below that block."""
    for _ in range(TRIES):
        # A block taken in with room to spare gives the node a new look at the free space.
        time.sleep(1.1)
        check_equal(submit(node, blocks[height]), None, "block %d with room to spare" % (height + 1))
        height += 1
        block_file = node.path("blk0001.dat")
        record_pages = -(-(os.path.getsize(block_file) + 8 + len(blocks[height].raw)) // 4096) - pages_of(block_file)
        filler = fill_leaving(disk, record_pages)
        answer = submit(node, blocks[height])
        os.remove(filler)
        if "LevelDB batch commit failure" in node.stdout_text():
            check_equal(answer, "rejected", "the block whose index records the disk refused")
            return height
        check_equal(answer, None, "block %d, its index records in the log's last page" % (height + 1))
        height += 1
    raise TestFailure("no block of %d had its index records refused" % TRIES)


def body(test):
    blocks = read_block_file(large_chain_file())
    with small_tmpfs(test, DISK_MB) as disk:
        node = test.add_node(datadir=os.path.join(disk, "node"))
        node.start("-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD, "-bind=127.0.0.1", "-staking=0",
                   "-printtoconsole", wait_ready=False)
        wait_until(lambda: can_connect(node.rpcport), 30, "the RPC port")
        for block in blocks[:FIRST]:
            submit(node, block)
        height = fill_between_block_and_index(node, disk, blocks, FIRST)

        # The disk is free again at once; a peer would go on sending blocks.
        for block in blocks[height:height + 5]:
            try:
                rpc(node, "submitblock", block.raw.hex())
            except OSError:
                break  # the node is gone
        try:
            wait_until(lambda: not node.is_running(), 20, "the node's stop")
            stopped_by_itself = True
        except TestFailure:
            stopped_by_itself = False
        status = node.stop() if node.is_running() else node.wait_exit()
        told = node.stderr_text()

        start_server(node, "-bind=127.0.0.1", "-staking=0")
        check_equal(result(node, "getblockcount"), height, "height after the restart")
        for block in blocks[height:height + 20]:
            check_equal(submit(node, block), None, "a block after the restart")
        height += 20
        for h in range(1, height + 1):
            check_equal(result(node, "getblockhash", h), hash_hex(blocks[h - 1].hash), "block %d" % h)
        check_equal(node.stop(), 0, "exit status")

        check(stopped_by_itself, "the node stopped after the refused index write, instead of writing on")
        check_equal(status, 0, "exit status of the stop on the full disk")
        check(LOW in told, "the user is told the disk is full: %r" % told)


if __name__ == "__main__":
    NodeTest("index_full_disk").main(body)
