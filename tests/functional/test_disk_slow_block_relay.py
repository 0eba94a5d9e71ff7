#!/usr/bin/python3
"""A node on a slow disk (every sync waits, through the preloaded slow-disk library) passes a
new block on to its peers after one sync, the block file's: the wallet's "bestblock"
locator, written for every new block under cs_main before the block is announced, took a
checkpoint of its own (three syncs more: the block went on after 4 s per hop instead of 1 s
where a sync takes 1 s, and every other call and peer waited as long for cs_main).

The chain is the test network's (blocks 600 s apart, long past): the node's clock is moved
to the chain's time (the clock-shift library), so that its tip is recent and it is out of
its initial download, as a node following the network is. The flush thread is off, so every
sync of the call's thread is one the block made. The syncs between the submitblock call and the
announcement a scripted peer receives are counted from the library's log, so the check
holds on a loaded machine; the delays are printed.

The locator still reaches the disk: the ordered stop's flush writes it (db5.3_dump finds
the tip in it), and a start after a kill, whose locator may be older, rescans and starts."""

import os
import shutil
import struct
import time

from clock_util import ClockShift
from framework import TEST_BLOCKS, NodeTest, SkipTest, check, check_equal, wait_until
from network import call, start_server_node
from slow_disk_util import SlowDisk
from wallet_file_util import locator_hashes
from test_net_local_block_announce import InvClock
from wirepeer import WirePeer, read_block_file, write_block_file

BASE = 1000
SUBMITTED = 3
SYNC_MS = 300
ARGS = ("-flushwallet=0",)


def body(test):
    if not shutil.which("db5.3_dump"):
        raise SkipTest("db5.3-util is not installed")
    blocks = read_block_file(TEST_BLOCKS)
    chain_time = struct.unpack_from("<I", blocks[BASE + SUBMITTED].raw, 68)[0]
    ClockShift(test, chain_time - int(time.time()))
    disk = SlowDisk(test)
    base_file = os.path.join(test.tmpdir, "base.dat")
    write_block_file(base_file, blocks[:BASE])
    node = test.add_node()
    status, _, err = node.run("-loadblock=" + base_file, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    start_server_node(node, *ARGS)
    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=BASE)
    clock = InvClock(peer)

    disk.set(SYNC_MS)
    for block in blocks[BASE:BASE + SUBMITTED]:
        before = len(disk.waits())
        submitted = time.monotonic()
        check_equal(call(node, "submitblock", block.raw.hex()), None, "submitblock of the next block")
        announced = wait_until(lambda: clock.announced(block.hash), 60, "the announcement of the block",
                               interval=0.001)
        # The syncs submitblock's handler thread made before the announcement (the address
        # dump's, due every ten minutes, is no part of it).
        syncs = [(w[2], os.path.basename(w[4])) for w in disk.waits()[before:]
                 if w[0] <= announced * 1000 and w[3].startswith("mosVantrel-rpc")]
        print("announced %.2f s after submitblock, after %d syncs: %s" % (announced - submitted, len(syncs), syncs))
        check_equal([name for _, name in syncs], ["blk0001.dat"], "files synced before the block was announced")
    check_equal(call(node, "getblockcount"), BASE + SUBMITTED, "height after the submitted blocks")

    disk.set(0)
    peer.close()
    check_equal(node.stop(), 0, "exit status")
    tip = blocks[BASE + SUBMITTED - 1].hash[::-1].hex()
    check_equal(locator_hashes(node.path("wallet.dat"))[0], tip, "the locator's first block after the ordered stop")

    # A kill right after a block: the locator the file holds may be an older one.
    start_server_node(node, *ARGS)
    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=BASE + SUBMITTED)
    check_equal(call(node, "submitblock", blocks[BASE + SUBMITTED].raw.hex()), None, "submitblock before the kill")
    node.kill()
    start_server_node(node, *ARGS)
    check_equal(call(node, "getblockcount"), BASE + SUBMITTED + 1, "height after the kill")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("disk_slow_block_relay").main(body)
