#!/usr/bin/python3
"""-maxreceivebuffer and -maxsendbuffer as users set them, against 28 blocks of which 8 are
about 1.1 MB. Fresh nodes, each connected to one source, download the chain at once:
receivers with 0, 1 and 500 (500,000 bytes, half a block), 4294968 and 4294967296 (whose
products wrapped round to 704 bytes and to 0), and senders with 0, 1 and 4294967296. Every
fresh node ends on the tip and no peer is cut off for flooding. Before, a receive buffer
below one block cut off the honest peer at every try and no block larger than it came in,
and a send buffer of 0 (or wrapped round to 0) served nothing at all."""

import shutil
import time

from framework import BestHeightFollower, NodeTest, TestFailure, check, check_equal
from large_chain import REAL_SIZE_CHAIN_BLOCKS, real_size_chain_file

# (source's options, receiver's options)
CASES = [
    ((), ("-maxreceivebuffer=0",)),
    ((), ("-maxreceivebuffer=1",)),
    ((), ("-maxreceivebuffer=500",)),
    ((), ("-maxreceivebuffer=4294968",)),
    ((), ("-maxreceivebuffer=4294967296",)),
    (("-maxsendbuffer=0",), ()),
    (("-maxsendbuffer=1",), ()),
    (("-maxsendbuffer=4294967296",), ()),
]


def body(test):
    chain = real_size_chain_file()
    first = test.add_node()
    status, _, err = first.run("-loadblock=" + chain, timeout=300)
    check_equal(status, 0, "exit status of the import: %s" % err)

    # Every source a copy of the imported data directory, made before any of them runs.
    sources = {}
    for source_args, _ in CASES:
        if source_args in sources:
            continue
        source = first if not sources else test.add_node()
        if source is not first:
            shutil.rmtree(source.datadir)
            shutil.copytree(first.datadir, source.datadir)
        sources[source_args] = source
    for source_args, source in sources.items():
        source.start(*source_args)

    fresh = []
    for source_args, receiver_args in CASES:
        node = test.add_node()
        node.start("-connect=127.0.0.1:%d" % sources[source_args].port, *receiver_args)
        fresh.append((node, "source %s, receiver %s" % (" ".join(source_args) or "default",
                                                          " ".join(receiver_args) or "default"),
                      BestHeightFollower(node.debug_log, node.log_offset)))

    deadline = time.monotonic() + 240
    while True:
        behind = [(what, follower.height) for node, what, follower in fresh
                  if follower.poll() < REAL_SIZE_CHAIN_BLOCKS]
        if not behind:
            break
        if time.monotonic() > deadline:
            raise TestFailure("still short of height %d: %s" % (REAL_SIZE_CHAIN_BLOCKS, behind))
        time.sleep(0.2)

    for node, what, _ in fresh:
        log = node.new_log()
        check("flood control" not in log, "%s: no flood-control disconnect" % what)
        check("disconnecting node" not in log, "%s: the node kept its one connection" % what)
        check_equal(node.stop(), 0, "exit status of the fresh node (%s)" % what)
    for source_args, source in sources.items():
        check("flood control" not in source.new_log(), "source %s: no flood-control disconnect" % (source_args,))
        check_equal(source.stop(), 0, "exit status of the source %s" % (source_args,))


if __name__ == "__main__":
    NodeTest("net_buffer_options").main(body)
