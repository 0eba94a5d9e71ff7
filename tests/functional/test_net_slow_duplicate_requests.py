#!/usr/bin/python3
"""A fresh node downloads from a peer over a slow, far line (slowlink.Relay: 4,500 bytes a
second, 300 ms each way), and a second peer on a line as slow announces a new block on top of the
same chain while the first is still at work on the batch. The fresh node asks the second for
the blocks it lacks, and two minutes after it asked the first, those requests fall due. The
first is still answering, one block after another, so none of them is asked of the second:
every block arrives once, and the second line carries only the new block.

Before, every block the first peer had not yet sent by then was asked of the second as well
and crossed both lines: here 12 of the 60 blocks, and the second line carried 221,875 bytes
instead of some 22,000. The
scenario takes the two minutes of the request spacing and some more; the chain is small
(the first 60 blocks of the chain of blocks of 16 KB, 700 KB) so that a line this slow
carries it, and its blocks large beside what else crosses the line (the "getblocks" each
peer sends back for every block the fresh node takes)."""

import re
import time

from framework import NodeTest, TestFailure, check, check_equal
from large_chain import large_chain_file
from network import call, require_network, start_server_node
from slowlink import Relay
from wirepeer import read_block_file, write_block_file

KEPT = 60
RATE = 4500
DELAY = 0.3


class TwoSlowSources:
    """Two nodes on the first KEPT blocks of the chain, each behind a line of its own (rates
    in bytes a second), and a fresh node that meets the first one first, so that it
    downloads from it; it has begun once the fresh node holds 5 blocks."""

    def __init__(self, test, rate_first, rate_second):
        self.blocks = read_block_file(large_chain_file())
        chain = test.tmpdir + "/first-%d.dat" % KEPT
        write_block_file(chain, self.blocks[:KEPT])
        self.first, self.second, self.fresh = test.add_node(), test.add_node(), test.add_node()
        for source in (self.first, self.second):
            status, _, err = source.run("-loadblock=" + chain, timeout=120)
            check_equal(status, 0, "exit status of the import: %s" % err)
        start_server_node(self.first)
        require_network(self.first)
        self.line_first = Relay(("127.0.0.1", self.first.port), delay=DELAY, jitter=DELAY / 10, rate=rate_first)
        self.line_second = Relay(("127.0.0.1", self.second.port), delay=DELAY, jitter=DELAY / 10, rate=rate_second)
        self.started = time.monotonic()
        # The second is reached once it listens.
        start_server_node(self.fresh, "-connect=127.0.0.1:%d" % self.line_first.port,
                          "-connect=127.0.0.1:%d" % self.line_second.port, "-debugnet")
        self.fresh.wait_for_log("peer=127.0.0.1:%d\n" % self.line_first.port, 30)
        start_server_node(self.second)
        while call(self.fresh, "getblockcount") < 5:
            check(time.monotonic() - self.started < 60, "the download from the first peer began")
            time.sleep(0.5)

    def announce_new_block(self):
        """A block the second peer alone has: the fresh node asks it for the chain below."""
        check_equal(call(self.second, "submitblock", self.blocks[KEPT].raw.hex()), None,
                    "submitblock on the second peer")

    def wait_for_new_block(self, limit):
        while call(self.fresh, "getblockcount") < KEPT + 1:
            if time.monotonic() - self.started > limit:
                raise TestFailure("the fresh node reached only height %d of %d in %.0f s"
                                  % (call(self.fresh, "getblockcount"), KEPT + 1, time.monotonic() - self.started))
            time.sleep(0.5)
        return time.monotonic() - self.started

    def close(self):
        self.line_first.close()
        self.line_second.close()


def check_each_block_once(log):
    received = re.findall(r"^received block (\S+)$", log, re.M)
    check_equal(len(received) - len(set(received)), 0, "blocks that arrived twice")
    check("already have block" not in log, "no block arrived twice")


def body(test):
    net = TwoSlowSources(test, RATE, RATE)
    fresh, line_first, line_second = net.fresh, net.line_first, net.line_second
    try:
        net.announce_new_block()
        took = net.wait_for_new_block(400)
        log = fresh.new_log()
        held = len(re.findall(r"^getdata block \S+ waits, on its way from another peer$", log, re.M))
        print("download %.0f s, %d requests held for the first peer, bytes from the lines: first %d, second %d"
              % (took, held, line_first.bytes_forwarded()[1], line_second.bytes_forwarded()[1]))
        check(took > 125, "the download outlasted the two minutes of the request spacing (%.0f s)" % took)
        check_each_block_once(log)
        # (The second line's first connection ends as the relay finds nobody listening yet.)
        check("disconnecting node 127.0.0.1:%d\n" % line_first.port not in log, "the slow peer downloaded from was kept")
        # The new block (16 KB), its announcements and the "getblocks" of every block the
        # fresh node took: far less than the chain.
        check(line_second.bytes_forwarded()[1] < 100000,
              "the second line carried %d bytes, not the chain again" % line_second.bytes_forwarded()[1])
        check(held > 0, "requests of the second peer fell due while the first was still at work")
    finally:
        net.close()
    check_equal(fresh.stop(), 0, "exit status of the fresh node")


if __name__ == "__main__":
    NodeTest("net_slow_duplicate_requests").main(body)
