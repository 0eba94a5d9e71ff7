#!/usr/bin/python3
"""A node that may run on one core only (taskset, a container's cpuset) downloads a chain of
signed spends from a peer: it verifies the signatures on the connecting thread alone.

The signature-check pool sized itself by the machine's cores, not by those the process may
run on: on one allowed core of a 15-core machine this download added eight threads (seven
workers and the download look-ahead's reader), which took turns on that one core with the
connecting thread and every RPC and peer thread. Downloading 300 blocks of 1,000 signed
inputs each that way took 37 s instead of 25 s, and the slowest tenth of getinfo calls
during it 176 ms instead of 64 ms.

The check counts the node's threads (from /proc) after the download against the same
node's without a peer, which no load on the machine changes; the time of the download is
printed only.
"""

import os
import time

from framework import NodeTest, SkipTest, check, wait_until
from network import block_count, call, load_chain, make_chain, start_server_node

BLOCKS = 120
# Threads a download may add on one core: none is needed; the message handler's own
# helpers, should it start any, are few.
MAX_ADDED_THREADS = 2


def thread_names(pid):
    names = []
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, tid)) as f:
                names.append(f.read().strip())
        except OSError:
            continue
    return sorted(names)


def body(test):
    if not hasattr(os, "sched_setaffinity"):
        raise SkipTest("no way to narrow the cores a process may run on")
    cores = sorted(os.sched_getaffinity(0))
    chain = make_chain(test, BLOCKS)
    source = test.add_node()
    load_chain(source, chain)
    start_server_node(source, "-staking=0")

    # The node inherits this process's affinity at its start: one core, the last one this
    # test may use. Its threads are counted once without a peer, then again after it has
    # downloaded the chain from one.
    node = test.add_node()

    def start_on_one_core(*extra):
        os.sched_setaffinity(0, {cores[-1]})
        try:
            start_server_node(node, "-staking=0", *extra)
        finally:
            os.sched_setaffinity(0, cores)
        check(os.sched_getaffinity(node.process.pid) == {cores[-1]}, "the node runs on one core")

    start_on_one_core()
    call(node, "getinfo")
    before = thread_names(node.process.pid)
    node.stop()

    started = time.monotonic()
    start_on_one_core("-connect=127.0.0.1:%d" % source.port)
    wait_until(lambda: block_count(node) >= BLOCKS, 240, "the download", interval=0.2)
    elapsed = time.monotonic() - started
    after = thread_names(node.process.pid)
    print("  %d blocks in %.1f s on one core" % (BLOCKS, elapsed))
    print("  threads before the download %d, after %d" % (len(before), len(after)))
    added = list(after)
    for name in before:
        if name in added:
            added.remove(name)
    check(len(added) <= MAX_ADDED_THREADS,
          "a node on one core starts no signature workers: %d threads added (%s)" % (len(added), ", ".join(added)))


if __name__ == "__main__":
    NodeTest("onecore_sync").main(body)
