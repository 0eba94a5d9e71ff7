#!/usr/bin/python3
"""The deepest start-up check (-checklevel=6) reads each spending transaction once.

A chain whose blocks past 20 each hold one transaction spending all 300 outputs of the
coinbase twenty blocks down (`mosVantrel-testchain --inputs 300`): the check looks at each
of those outputs and at the transaction that spends it. Read again for every output, that
transaction of 45 KB was read 300 times per block: 1,500 reads of the block files for the
five blocks, where level 5 makes none. Counted by the system (read calls in /proc/PID/io)
while the node loads, level 6 now adds a few reads per spending transaction, and finds
nothing wrong with the chain."""

import os
import subprocess

from framework import TESTCHAIN_BINARY, NodeTest, SkipTest, check, check_equal

BLOCKS = 25
INPUTS = 300
SPENDING_BLOCKS = BLOCKS - 20


def read_calls(node):
    with open("/proc/%d/io" % node.process.pid) as f:
        fields = dict(line.split(": ") for line in f.read().splitlines())
    return int(fields["syscr"])


def start_checked(node, level):
    """Starts the node verifying every block at the level; the read calls it made by the
    end of start-up, and its log."""
    node.start("-listen=0", "-checkblocks=0", "-checklevel=%d" % level)
    calls = read_calls(node)
    log = node.new_log()
    check_equal(node.stop(), 0, "exit status after the start at level %d" % level)
    check("Verifying last %d blocks at level %d\n" % (BLOCKS, level) in log, "the level %d check ran" % level)
    check("***" not in log, "the level %d check found nothing wrong" % level)
    return calls


def body(test):
    if not os.path.exists("/proc/self/io"):
        raise SkipTest("no /proc/PID/io on this system to count read calls")
    chain = os.path.join(test.tmpdir, "chain.dat")
    subprocess.run([TESTCHAIN_BINARY, "--inputs", str(INPUTS), str(BLOCKS), chain], check=True,
                   stdout=subprocess.DEVNULL, timeout=120)
    node = test.add_node()
    status, out, _ = node.run("-loadblock=" + chain, timeout=120)
    check_equal((status, out), (0, "Imported %d blocks from %s; exiting\n" % (BLOCKS, chain)), "the import")

    level5 = start_checked(node, 5)
    level6 = start_checked(node, 6)
    # Three reads for each spending transaction (its first 2 KB, then 32 KB, then 512 KB):
    # 13 more here, where reading it once per output made some 4,500 more. The bound, a
    # tenth of a read per output, leaves room for what else two start-ups may read.
    extra = level6 - level5
    print("read calls by the end of start-up: level 5 %d, level 6 %d" % (level5, level6))
    check(extra < SPENDING_BLOCKS * INPUTS // 10,
          "level 6 made %d read calls more than level 5 (%d spending transactions, %d outputs they spend)"
          % (extra, SPENDING_BLOCKS, SPENDING_BLOCKS * INPUTS))


if __name__ == "__main__":
    NodeTest("block_files_check_spends").main(body)
