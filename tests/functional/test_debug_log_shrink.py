#!/usr/bin/python3
"""A debug.log past 10 MB is cut to its last 200 KB as the node starts, and the run's own lines
are still told from the old ones (the tests' start waits on them)."""

import os

from framework import NodeTest, check, check_equal


def body(test):
    node = test.add_node()
    node.start()
    check_equal(node.stop(), 0, "exit status of the first run")

    # Eleven megabytes of an earlier run, its last line a "Done loading" of its own.
    line = "an earlier run's line, long enough to fill the file quickly " + "x" * 60 + "\n"
    with open(node.debug_log, "a") as f:
        for _ in range(11 * 1000 * 1000 // len(line) + 1):
            f.write(line)
        f.write("Done loading\n")
    check(os.path.getsize(node.debug_log) > 10 * 1000 * 1000, "the log is past the limit")

    node.start(timeout=30)
    check(os.path.getsize(node.debug_log) < 1000 * 1000, "the log was cut at start")
    new = node.new_log()
    check("earlier run" not in new, "what the run logged holds none of the old lines")
    check_equal(new.count("Done loading\n"), 1, "this run's start-up line")
    text = node.log_text()
    check("earlier run" in text and text.endswith(new), "the old log's tail is kept before the run's lines")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("debug_log_shrink").main(body)
