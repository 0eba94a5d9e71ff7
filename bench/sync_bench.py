#!/usr/bin/python3
"""How fast a chain moves from peer to peer, beside how fast the same chain imports from a
file, in one run:

    bench/sync_bench.py [--blocks N] [--node build/mosVantreld]

It mines a test-network chain of N blocks (3,000 by default) whose blocks from the 21st on
each carry a signed transaction (build/mosVantrel-testchain --spends), then
  1. imports it into a fresh node with -loadblock (the rate the node logs for the import),
  2. starts that node and a second fresh node joined to it on loopback, and times the second
     from the end of its start-up until it holds the whole chain,
and prints both rates in blocks per second and their ratio. Nodes run in a temporary
directory on free loopback ports, isolated like the whole-node tests (no outside host).
"""

import argparse
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "functional"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--blocks", type=int, default=3000)
    parser.add_argument("--node", default=os.path.join(os.path.dirname(HERE), "build", "mosVantreld"))
    args = parser.parse_args()
    os.environ["MOSVANTRELD"] = os.path.abspath(args.node)

    import framework
    from network import block_count, make_chain, require_network, start_server_node

    result = {}

    def body(test):
        started = time.monotonic()
        chain = make_chain(test, args.blocks).path
        print("mined %d blocks with signed spends in %.1f s" % (args.blocks, time.monotonic() - started))

        source = test.add_node()
        status, _, err = source.run("-loadblock=" + chain, timeout=1800)
        framework.check_equal(status, 0, "exit status of the import: %s" % err)
        loaded = re.findall(r"^Loaded (\d+) blocks from external file in (\d+)ms$", source.new_log(), re.M)
        framework.check(loaded, "the import logged its time")
        count, ms = int(loaded[-1][0]), max(1, int(loaded[-1][1]))
        framework.check_equal(count, args.blocks, "blocks imported")
        result["import"] = count * 1000.0 / ms

        start_server_node(source)
        require_network(source)
        fresh = test.add_node()
        start_server_node(fresh, "-connect=127.0.0.1:%d" % source.port)
        # From the moment the node is up (what it already took in by then is not counted).
        started, already = time.monotonic(), block_count(fresh)
        framework.wait_until(lambda: block_count(fresh) >= args.blocks, 1800, "the download", interval=0.05)
        result["download"] = (args.blocks - already) / (time.monotonic() - started)

    test = framework.NodeTest("sync_bench")
    try:
        test.main(body)
    except SystemExit as e:
        if e.code != 0:
            raise
    print("import from a block file: %.1f blocks/s" % result["import"])
    print("download from a peer:     %.1f blocks/s" % result["download"])
    print("download/import ratio:    %.3f" % (result["download"] / result["import"]))


if __name__ == "__main__":
    main()
