#!/usr/bin/python3
"""A node short of memory while it takes in a block: one allocation of its message handler is
refused while a block of real size (16 KB, a hundred signed inputs) is received, checked,
stored, connected and written to the index, at some forty points spread over all the
allocations one such block makes (measured first). However the refusal falls, the block is
not taken for an invalid one (no signature verdict, no invalid chain, no score for the peer
that sent it), and the node either connects it anyway, or logs the failure and connects the
same block when it comes again, or (memory short inside the index database's write) stops
with its message and starts again on an index that passes -checklevel=6. The peer stays
connected throughout and the node ends on the right tip."""

import re

from alloc_util import AllocFail
from framework import BestHeightFollower, NodeTest, check, check_equal, wait_until
from large_chain import large_chain_file
from wirepeer import PeerClosed, WirePeer, hash_hex, read_block_file

SERVED = 100
POINTS = 40
INDEX_STOP = "Error: Out of memory in the block index database."
# Allocations smaller than this neither count nor fail, and the first point lies past what
# the message handler's passes between two messages take: a refusal there is not the block's.
MIN_SIZE = 64
FIRST_POINT = 5000


def body(test):
    blocks = read_block_file(large_chain_file())
    alloc = AllocFail(test)
    node = test.add_node()
    node.start()
    state = {"follower": BestHeightFollower(node.debug_log, node.log_offset)}

    def tip():
        return state["follower"].poll()

    def connect_peer():
        peer = WirePeer.connect(node.port)
        peer.handshake(start_height=len(blocks))
        return peer

    peer = connect_peer()
    peer.serve_blocks(blocks[:SERVED], lambda: tip() >= SERVED, timeout=180)

    # What one block takes, over three blocks: the points lie below the smallest.
    totals = []
    for _ in range(3):
        height = tip()
        alloc.measure(min_size=MIN_SIZE)
        peer.send("block", blocks[height].raw)
        wait_until(lambda: tip() > height, 60, "block %d connected" % (height + 1))
        peer.ping()
        totals.append(alloc.spent())
    alloc.disarm()
    # Blocks differ by a few per cent in what they take (165,082 to 170,914 bytes seen): the
    # last point stays inside the smallest, so that its refusal is the block's own and not
    # one of the handler's next pass.
    last_point = min(totals) * 0.9
    budgets = [int(FIRST_POINT + (last_point - FIRST_POINT) * i / (POINTS - 1)) for i in range(POINTS)]
    print("a block's allocations of %d bytes or more: %s bytes; %d points" % (MIN_SIZE, totals, POINTS))

    outcomes = {"connected anyway": 0, "failed, connected when sent again": 0, "stopped, connected after start": 0}
    for budget in budgets:
        height = tip()
        offset = len(node.log_text())
        refused_before = alloc.refused()
        alloc.arm(budget, min_size=MIN_SIZE)
        peer.send("block", blocks[height].raw)
        # Messages are handled in order: the answer to a ping comes once the block was
        # connected or given up. A node that stops answers none.
        try:
            peer.ping(timeout=60)
        except (OSError, PeerClosed):
            wait_until(lambda: INDEX_STOP in node.log_text()[offset:], 60,
                       "the message for a node that stops at budget %d" % budget)
        alloc.disarm()
        check(alloc.refused() > refused_before, "an allocation was refused at budget %d" % budget)
        text = node.log_text()[offset:]
        for line in ("VerifySignature failed", "InvalidChainFound", "isbehaving"):
            check(line not in text, "%r at budget %d: the block was taken for invalid for want of memory"
                  % (line, budget))

        if INDEX_STOP in text:
            # The index database took no more writes: the node stops in order.
            check_equal(node.wait_exit(60), 0, "exit status after the index ran out of memory")
            peer.close()
            alloc.clear_counts()
            node.start("-checklevel=6", "-checkblocks=0")
            state["follower"] = BestHeightFollower(node.debug_log, node.log_offset)
            started = re.findall(r"^nBestHeight = (\d+)$", node.log_text(), re.M)
            check(started and int(started[-1]) in (height, height + 1),
                  "the node starts again on the tip before or after the block (%s, block %d)" % (started, height + 1))
            state["follower"].height = int(started[-1])
            peer = connect_peer()
            if tip() == height:
                peer.send("block", blocks[height].raw)
            outcomes["stopped, connected after start"] += 1
        elif tip() > height:
            outcomes["connected anyway"] += 1
        else:
            check(node.is_running(), "the node runs on after the refusal at budget %d" % budget)
            peer.send("block", blocks[height].raw)
            outcomes["failed, connected when sent again"] += 1
        wait_until(lambda: tip() > height, 60, "block %d connected after the refusal at budget %d"
                   % (height + 1, budget))
        peer.ping()

    print("outcomes: %s" % outcomes)
    log = node.log_text()
    for line in ("VerifySignature failed", "InvalidChainFound", "isbehaving", "DISCONNECTING"):
        check(line not in log, "no %r in the log: a block taken for invalid for want of memory" % line)
    check(outcomes["failed, connected when sent again"] > 0, "some refusals failed the block's message")

    # Every block connected once, in order, up to the last one sent.
    last = tip()
    check_equal(last, SERVED + 3 + POINTS, "the tip")
    peer.close()
    check_equal(node.stop(), 0, "exit status")
    node.start("-checklevel=6", "-checkblocks=0")
    started = re.findall(r"^nBestHeight = (\d+)$", node.log_text(), re.M)
    check_equal(int(started[-1]), last, "height after a start that checks every block at level 6")
    # From the index as loaded: a stop on the last block may come after its switch was
    # written and before its "SetBestChain" line.
    loaded = re.findall(r"^LoadBlockIndex\(\): hashBestChain=(\S+)  height=(\d+)", node.new_log(), re.M)
    check(loaded and int(loaded[-1][1]) == last and hash_hex(blocks[last - 1].hash).startswith(loaded[-1][0]),
          "the tip is the chain file's block (%s)" % loaded)
    check_equal(node.stop(), 0, "exit status of the checking start")


if __name__ == "__main__":
    NodeTest("memory_block_receipt").main(body)
