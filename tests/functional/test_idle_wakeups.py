#!/usr/bin/python3
"""An idle node sleeps where it has nothing to do: how often each of its threads is woken,
counted from /proc (the context switches of every thread) over a quiet stretch.

The node has its wallet and one peer, and nothing happens. Its main thread waits for a stop
request and its address dumper for the next write of "peers.dat" ten minutes on: both slept
in steps of 100 ms, ten wake-ups a second each (600 a minute; together 1,200 of the node's
3,300 or so), and now wake at most every couple of seconds (0 and 30 a minute). Both still do what they wait for: the address file is written at start, and a
termination signal ends the node.

Counts, not times: a loaded machine preempts a thread that runs, but does not add wake-ups
to one that sleeps, so the bounds hold with the suite's other tests beside this one. The
figures of every thread are printed.
"""

import os
import time

from framework import NodeTest, check, wait_until
from network import call, start_server_node, wait_for_peers

SAMPLE_SECONDS = 20
# Wake-ups a minute allowed to each sleeping thread (600 while they polled; about 30 and 0
# now).
MAX_SLEEPER_PER_MINUTE = 90


def thread_counts(pid):
    """{thread id: (name, context switches so far)} of a running process."""
    counts = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, tid)) as f:
                name = f.read().strip()
            switches = 0
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
        except OSError:  # the thread ended meanwhile
            continue
        counts[int(tid)] = (name, switches)
    return counts


def wakeups_per_minute(pid, seconds):
    """{thread id: (name, wake-ups a minute)} over the next seconds."""
    before = thread_counts(pid)
    started = time.monotonic()
    time.sleep(seconds)
    after = thread_counts(pid)
    elapsed = time.monotonic() - started
    return {tid: (name, (n - before[tid][1]) * 60.0 / elapsed)
            for tid, (name, n) in after.items() if tid in before}


def body(test):
    node = test.add_node()
    start_server_node(node)
    peer = test.add_node()
    start_server_node(peer, "-connect=127.0.0.1:%d" % node.port, "-staking=0")
    wait_for_peers(node, 1)
    # The dumper has made its first write and waits for the next; start-up is over.
    wait_until(lambda: "addresses to peers.dat" in node.log_text(), 60, "the first write of peers.dat")
    call(node, "getinfo")

    pid = node.process.pid
    rates = wakeups_per_minute(pid, SAMPLE_SECONDS)
    for tid, (name, rate) in sorted(rates.items(), key=lambda item: -item[1][1]):
        print("  %-18s %7d  %6.0f wake-ups a minute" % (name, tid, rate))
    print("  whole node          %6.0f wake-ups a minute" % sum(rate for _, rate in rates.values()))

    check(pid in rates, "the main thread is counted")
    main_rate = rates[pid][1]
    check(main_rate <= MAX_SLEEPER_PER_MINUTE,
          "the main thread sleeps until a stop is asked: %.0f wake-ups a minute" % main_rate)
    dumpers = [rate for name, rate in rates.values() if name.startswith("mosVantrel-adrd")]
    check(len(dumpers) == 1, "one address dumper thread")
    check(dumpers[0] <= MAX_SLEEPER_PER_MINUTE,
          "the address dumper sleeps until its next write: %.0f wake-ups a minute" % dumpers[0])

    # The sleeping main thread still ends the node on a termination signal.
    stopped_in_order(node)


def stopped_in_order(node):
    """Ends the node with SIGTERM and checks that it shut down in order; prints how long it took."""
    started = time.monotonic()
    node.stop()
    print("  stopped %.1f s after SIGTERM" % (time.monotonic() - started))
    check("mosVantrel exited" in node.log_text(), "the program shut down in order")


if __name__ == "__main__":
    NodeTest("idle_wakeups").main(body)
