#!/usr/bin/python3
"""How fast a chain moves from peer to peer, beside how fast the same chain imports from a
file, both as whole processes, in one run:

    bench/sync_bench.py [--blocks N] [--inputs K] [--rounds R] [--chain FILE] [--node build/mosVantreld]

It mines a test-network chain of N blocks (5,000 by default) whose blocks from the 21st on
each carry one transaction with K signed inputs (5 by default; build/mosVantrel-testchain
--inputs K), or takes the block file --chain names (made that way; mining 20,000 blocks
takes minutes, so keep the file and pass it again). Then, R times (3 by default):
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--blocks", type=int, default=5000)
    parser.add_argument("--inputs", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--chain", help="a block file made by mosVantrel-testchain --inputs (mined when not given)")
    parser.add_argument("--node", default=os.path.join(os.path.dirname(HERE), "build", "mosVantreld"))
    args = parser.parse_args()
    os.environ["MOSVANTRELD"] = os.path.abspath(args.node)

    import framework

    rounds = []

    def body(test):
        chain = args.chain
        if chain is None:
            tool = os.path.join(os.path.dirname(os.path.abspath(args.node)), "mosVantrel-testchain")
            chain = os.path.join(test.tmpdir, "chain.dat")
            started = time.monotonic()
            subprocess.run([tool, "--inputs", str(args.inputs), str(args.blocks), chain], check=True, timeout=3600)
            print("mined %d blocks with %d signed inputs each in %.1f s" %
                  (args.blocks, args.inputs, time.monotonic() - started), flush=True)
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
    print("%d blocks, %d signed inputs each, %d rounds" % (args.blocks, args.inputs, len(rounds)))
    print("import from a block file (whole process): %s blocks/s" % spread(imports))
    print("download from a peer (whole process):     %s blocks/s" % spread(downloads))
    print("download to the process's exit:           %s blocks/s" % spread([r["download_exit"] for r in rounds]))
    print("download/import ratio, per round:         %s" %
          spread([r["download"] / r["import"] for r in rounds], 3))


if __name__ == "__main__":
    main()
