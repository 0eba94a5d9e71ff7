#!/usr/bin/python3
"""A second node on the same data directory is refused while the first keeps running."""

import os

from framework import NodeTest, check, check_equal


def body(test):
    first = test.add_node()
    first.start()

    # Same data directory, other ports: only the lock can refuse it.
    second = test.add_node(datadir=first.datadir)
    status, _, err = second.run()
    check_equal(status, 1, "exit status of the second node")
    check_equal(err, "mosVantrel: Cannot obtain a lock on data directory %s.  mosVantrel is probably already "
                "running.\n" % first.net_dir, "the lock refusal")

    check(first.is_running(), "the first node keeps running")
    with open(first.path("mosVantreld.pid")) as f:
        check_equal(f.read(), "%d\n" % first.process.pid, "the first node's pid file is untouched")
    check_equal(first.stop(), 0, "exit status of the first node")

    # Once the first has ended, the lock is free again.
    second.start()
    check_equal(second.stop(), 0, "exit status of the second node on its own")
    check(os.path.exists(first.path(".lock")), "the lock file stays")


if __name__ == "__main__":
    NodeTest("data_directory_lock").main(body)
