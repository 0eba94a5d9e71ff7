#!/usr/bin/python3
"""-zerotest: after the block index, start-up builds the network's parameter set, runs the
eight self-tests with their results, sizes and total in debug.log, then starts normally."""

import re

from framework import NodeTest, check, check_equal

DESCRIPTIONS = [
    "an RSA modulus can be generated",
    "parameter sizes are correct",
    "group/field parameters can be generated",
    "parameter generation is correct",
    "coins can be minted",
    "the accumulator works",
    "the commitment equality PoK works",
    "a minted coin can be spent",
]


def check_self_test_log(log, network):
    start = log.find("\n=== Ombrin tests start ===\n")
    end = log.find("=== Ombrin tests end ===\n\n")
    check(0 <= start < end, "the self-test runs between its opening and closing lines")
    check(log.find("block index ") < start, "the self-test runs after the block index is loaded")
    check(end < log.find("Done loading\n"), "start-up goes on after the self-test")
    run = log[start:end]

    check(re.search(r"RunOmbrinSelfTest: built the parameters of the %s network in \d+\.\d\d s\n" % network, run),
          "the %s network's parameter set is built once: %r" % (network, run[:300]))
    check("Ombrin v0.11 self-test routine\n" in run, "the routine's title line")
    # Tests 3 and 4 derive groups from the node's own fresh random test modulus; about one
    # draw in a thousand cannot be completed. That outcome of the draw, and only that, may
    # fail them, with its message logged.
    results = re.findall(r"Testing if (.*) \.\.\.\n([^\t]*)\t\[(PASS|FAIL)\]\n", run)
    check_equal([d for d, _, _ in results], DESCRIPTIONS, "the eight results in order")
    given_up = "Unable to generate random prime (too many tests)\n"
    failed = 0
    for number, (description, logged, mark) in enumerate(results, 1):
        if mark == "PASS":
            check_equal(logged, "", "nothing logged by a passing test: %s" % description)
            continue
        failed += 1
        check(number in (3, 4) and logged.endswith("exception " + given_up),
              "test %d failed only because its random modulus gave up: %r" % (number, logged))
    sizes = re.search(r"\nAverage coin size is (\d+) bytes\.\nSerial number size is (\d+) bytes\.\n"
                      r"Spend proof size is (\d+) bytes\.\n", run)
    check(sizes is not None, "the three size lines")
    coin, serial, proof = (int(n) for n in sizes.groups())
    check(coin > 128 and 0 < serial <= 32 and proof > 10000, "plausible sizes: %d, %d, %d" % (coin, serial, proof))
    check(("ERROR: SOME TESTS FAILED" in run) == (failed > 0), "the error line only when a test failed")
    check(run.endswith("\n%d out of 8 tests passed.\n\n" % (8 - failed)), "the totals line: %r" % run[-60:])


def body(test):
    node = test.add_node()
    node.start("-zerotest", timeout=240)
    check_self_test_log(node.new_log(), "test")
    check_equal(node.stop(), 0, "exit status after the self-test")

    # Without the option nothing of the library runs.
    node.start()
    check("Ombrin" not in node.new_log(), "no self-test without -zerotest")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("zerotest").main(body)
