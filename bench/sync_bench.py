#!/usr/bin/python3
"""How fast a chain moves from peer to peer, beside how fast the same chain imports from a
file, both as whole processes, in one run:

    bench/sync_bench.py [--blocks N] [--shape traffic|inputs] [--inputs K] [--rounds R] [--chain FILE] [--node build/mosVantreld]

It makes a test-network chain of N blocks (5,000 by default), or takes the block file
--chain names. The default shape is that of ordinary traffic, the chain the import
benchmark imports (build/bench/mosvantrel_bench, here mined against the test network's own
limit): beside the coinbase each block carries five payments of one input and two
outputs, every input signed by a key of its own and spending an output from the block
before to thousands of blocks back. --shape inputs mines the older shape instead
(build/mosVantrel-testchain --inputs K): past the 20th block each block carries one
transaction with K signed inputs (5 by default), all of one key, spending the coinbase
twenty blocks down, so the node's table of recently parsed keys holds the key for all but
the first. Making 20,000 blocks takes minutes, so keep the file and pass it again. Then,
R times (3 by default):
  1. a fresh node imports the file with -loadblock and ends by itself: the import's rate is
     N over the whole process, from its launch to its exit;
  2. that node starts again as a peer, and a second fresh node joined to it on loopback
     (-connect) downloads the chain: the download's rate is N over the second process, from
     its launch until it logged the chain's last block, and, for the same footing as the
     import, until it exited after a shutdown asked for at that moment.
It prints each round and the medians, with the spread (lowest and highest) over the rounds,
of both rates in blocks per second and of their ratio. Nodes run in a temporary directory on
free loopback ports, isolated like the whole-node tests (no outside host).
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "functional"))

def spread(values, digits=1):
    f = "%%.%df" % digits
    return ("median " + f + " (" + f + " .. " + f + ")") % (statistics.median(values), min(values), max(values))


def make_traffic_chain(bench, blocks, path):
    """Has the benchmark program write the chain of ordinary traffic to path; its child
    entry reports through a descriptor of its own and exits 0 once the file is whole."""
    read_end, write_end = os.pipe()
    try:
        status = subprocess.run([bench, "--bench-child", "traffic-chain", str(write_end), str(blocks), path],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL, timeout=3600).returncode
    finally:
        os.close(write_end)
        os.close(read_end)
    if status != 0 or not os.path.exists(path):
        sys.exit("%s could not write the chain (exit status %d)" % (bench, status))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--blocks", type=int, default=5000)
    parser.add_argument("--shape", choices=("traffic", "inputs"), default="traffic")
    parser.add_argument("--inputs", type=int, default=5, help="with --shape inputs: signed inputs a block")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--chain", help="a block file of a test-network chain, as either shape makes it (made when not given)")
    parser.add_argument("--node", default=os.path.join(os.path.dirname(HERE), "build", "mosVantreld"))
    args = parser.parse_args()
    os.environ["MOSVANTRELD"] = os.path.abspath(args.node)

    import framework

    rounds = []

    def body(test):
        chain = args.chain
        if chain is None:
            build = os.path.dirname(os.path.abspath(args.node))
            chain = os.path.join(test.tmpdir, "chain.dat")
            started = time.monotonic()
            if args.shape == "traffic":
                make_traffic_chain(os.path.join(build, "bench", "mosvantrel_bench"), args.blocks, chain)
                shape = "up to five payments of one input"
            else:
                tool = os.path.join(build, "mosVantrel-testchain")
                subprocess.run([tool, "--inputs", str(args.inputs), str(args.blocks), chain], check=True, timeout=3600)
                shape = "one transaction of %d signed inputs" % args.inputs
            print("mined %d blocks of %s each in %.1f s" % (args.blocks, shape, time.monotonic() - started), flush=True)
        for n in range(args.rounds):
            source = test.add_node()
            started = time.monotonic()
            status, _, err = source.run("-loadblock=" + chain, timeout=3600)
            import_seconds = time.monotonic() - started
            framework.check_equal(status, 0, "exit status of the import: %s" % err)
            loaded = re.findall(r"^Loaded (\d+) blocks from external file in (\d+)ms$", source.new_log(), re.M)
            framework.check(loaded, "the import logged its count")
            framework.check_equal(int(loaded[-1][0]), args.blocks, "blocks imported")

            source.start(timeout=600)
            fresh = test.add_node()
            follower = framework.BestHeightFollower(fresh.debug_log)
            started = time.monotonic()
            fresh.start("-connect=127.0.0.1:%d" % source.port, wait_ready=False)
            framework.wait_until(lambda: follower.poll() >= args.blocks, 3600, "the download", interval=0.02)
            synced_seconds = time.monotonic() - started
            framework.check_equal(fresh.stop(timeout=600), 0, "exit status of the downloading node")
            exited_seconds = time.monotonic() - started
            framework.check_equal(source.stop(timeout=600), 0, "exit status of the source")

            result = {"import": args.blocks / import_seconds, "download": args.blocks / synced_seconds,
                      "download_exit": args.blocks / exited_seconds}
            rounds.append(result)
            print("round %d: import %.1f blocks/s, download %.1f blocks/s (%.1f to its exit), ratio %.3f (%.3f)" %
                  (n + 1, result["import"], result["download"], result["download_exit"],
                   result["download"] / result["import"], result["download_exit"] / result["import"]), flush=True)

    test = framework.NodeTest("sync_bench")
    try:
        test.main(body)
    except SystemExit as e:
        if e.code != 0:
            raise
    imports = [r["import"] for r in rounds]
    downloads = [r["download"] for r in rounds]
    if args.chain:
        print("%d blocks of %s, %d rounds" % (args.blocks, args.chain, len(rounds)))
    elif args.shape == "traffic":
        print("%d blocks of ordinary traffic, %d rounds" % (args.blocks, len(rounds)))
    else:
        print("%d blocks, %d signed inputs each, %d rounds" % (args.blocks, args.inputs, len(rounds)))
    print("import from a block file (whole process): %s blocks/s" % spread(imports))
    print("download from a peer (whole process):     %s blocks/s" % spread(downloads))
    print("download to the process's exit:           %s blocks/s" % spread([r["download_exit"] for r in rounds]))
    print("download/import ratio, per round:         %s" %
          spread([r["download"] / r["import"] for r in rounds], 3))


if __name__ == "__main__":
    main()
