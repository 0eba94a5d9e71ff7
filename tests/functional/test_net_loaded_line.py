#!/usr/bin/python3
"""Four nodes in a line (0 - 1 - 2 - 3, each joined only to its neighbours with -connect) carry a
chain of 1,500 blocks of about 16 KB from the first to the last on a loaded machine: twice as
many busy processes as cores run beside them (load_util.machine_load), as a compile or a game
would beside a user's node. Whatever this machine's slowness makes late (reads, verification,
the message handler's passes, timers), it must not be taken for a peer's fault:

- every node ends on the file's last block, the last within a bound that allows for the load;
- no connection of the line is cut or made again (each peer's connection time is the one it
  had when the line was joined), nobody is scored as misbehaving, and no log says a peer
  flooded, went silent or timed out;
- the RPC server answers every call made to every node all through the download
  (getblockcount, getconnectioncount, getpeerinfo), none refused and none slower than a bound.

The last node runs with a small -maxreceivebuffer, so that its receive queue fills and its
reading from the node before it is held back again and again: on a loaded machine its
message handler falls behind for the longest, the case where a slow machine is most easily
mistaken for a flooding peer. It joins the line once the node before it is LAST_JOIN_LEAD
blocks ahead (start_in_line_behind): started with the others, it kept up on fifteen cores."""

import http.client
import re
import threading
import time

from framework import NodeTest, check, check_equal
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from load_util import machine_load
from network import (PEER_FAULT_LINES, RPCError, call, require_network, start_in_line, start_in_line_behind,
                     wait_for_downloads)
from wirepeer import hash_hex, read_block_file

LINE = 4
# The whole download through three hops. Unloaded it takes a few seconds; with twice as many
# busy processes as cores each node gets a fraction of a core, and the bound leaves room for
# an eight-core machine shared with other work.
DOWNLOAD_BOUND = 90
# One RPC call, on any node, while the line downloads. getblockcount and getconnectioncount
# take no chain lock; getpeerinfo waits for it, which the handler holds for one block at a
# time, but also for the whole chain of parked blocks that an arriving block lets join at
# once: up to a few seconds on a loaded machine.
RPC_CALL_BOUND = 10
# The height the node before the last must reach before the last joins: more than one batch
# (500 blocks of 16 KB) ahead of it, eight times its receive limit.
LAST_JOIN_LEAD = 600
PROBE_METHODS = ("getblockcount", "getconnectioncount", "getpeerinfo")

class RPCProbe:
    """Calls every node's RPC server in turn from a thread of its own until stopped, and keeps
    the slowest answer and every failure."""

    def __init__(self, nodes):
        self.nodes = nodes
        self.calls = 0
        self.slowest = (0.0, None)
        self.failures = []
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def _run(self):
        while not self._stop.is_set():
            for node in self.nodes:
                for method in PROBE_METHODS:
                    started = time.monotonic()
                    try:
                        call(node, method, timeout=60)
                    except (OSError, http.client.HTTPException, RPCError, ValueError) as e:
                        self.failures.append("node%d %s: %r" % (node.index, method, e))
                        continue
                    finally:
                        self.calls += 1
                    seconds = time.monotonic() - started
                    if seconds > self.slowest[0]:
                        self.slowest = (seconds, "node%d %s" % (node.index, method))
            self._stop.wait(0.2)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._stop.set()
        self._thread.join(90)


def peers_by_name(node):
    return {p["addr"]: p for p in call(node, "getpeerinfo")}


def body(test):
    chain = large_chain_file()
    blocks = read_block_file(chain)
    check_equal(len(blocks), LARGE_CHAIN_BLOCKS, "blocks in the chain file")
    tip = hash_hex(blocks[-1].hash)
    nodes = [test.add_node() for _ in range(LINE)]
    status, _, err = nodes[0].run("-loadblock=" + chain, timeout=240)
    check_equal(status, 0, "exit status of the import: %s" % err)

    with machine_load() as load:
        print("load: %s" % load.describe())
        common = ("-logtimestamps", "-debugnet")
        start_in_line(nodes, 0, *common)
        require_network(nodes[0])
        started = time.monotonic()
        for i in range(1, LINE - 1):
            start_in_line(nodes, i, *common)
        # The log is looked at from here on (from its start in the line for the last node):
        # require_network's probe connected and left before.
        log_start = [len(node.log_text()) for node in nodes[:-1]]
        start_in_line_behind(nodes, LINE - 1, LAST_JOIN_LEAD, DOWNLOAD_BOUND, *(common + ("-maxreceivebuffer=1000",)))
        log_start.append(len(nodes[-1].log_text()))
        # The connections as they were made; each must last the whole download.
        joined = [peers_by_name(node) for node in nodes]
        for i, node in enumerate(nodes):
            check_equal(len(joined[i]), 1 if i in (0, LINE - 1) else 2, "peers of node%d in the line" % i)
        with RPCProbe(nodes) as probe:
            finished = wait_for_downloads(nodes[1:], LARGE_CHAIN_BLOCKS, started, DOWNLOAD_BOUND, watched=nodes)
        print("heights reached in %s; %d RPC calls, the slowest %.2f s (%s)" % (
            ", ".join("node%d %.1f s" % (i, finished[i]) for i in sorted(finished)),
            probe.calls, probe.slowest[0], probe.slowest[1]))

        check(not probe.failures, "every RPC call was answered: %s" % probe.failures[:5])
        check(probe.calls >= 3 * LINE, "the RPC probe ran through the download (%d calls)" % probe.calls)
        check(probe.slowest[0] <= RPC_CALL_BOUND, "the slowest RPC call took %.2f s (%s), more than %d s" % (
            probe.slowest[0], probe.slowest[1], RPC_CALL_BOUND))
        for i, node in enumerate(nodes):
            check_equal(call(node, "getbestblockhash"), tip, "node%d's best block" % i)
            now = peers_by_name(node)
            check_equal(sorted(now), sorted(joined[i]), "node%d's peers after the download" % i)
            for name, peer in now.items():
                check_equal(peer["conntime"], joined[i][name]["conntime"],
                            "node%d's connection to %s was kept (its connection time)" % (i, name))
                check_equal(peer["banscore"], 0, "node%d's score of %s" % (i, name))
            faults = PEER_FAULT_LINES.findall(node.log_text()[log_start[i]:])
            check(not faults, "node%d logged %s" % (i, faults[:3]))
        held_back = len(re.findall(r"reading held back$", nodes[-1].new_log(), re.M))
        print("the last node's reading was held back %d times" % held_back)
        check(held_back > 0, "the last node's receive queue did fill up (the case under test was reached)")

    for node in nodes:
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)


if __name__ == "__main__":
    NodeTest("net_loaded_line").main(body)
