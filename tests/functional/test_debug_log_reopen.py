#!/usr/bin/python3
"""SIGHUP makes the node reopen debug.log, so a log rotated away is continued in a new file."""

import os
import signal
import time

from framework import NodeTest, check, check_equal


def body(test):
    node = test.add_node()
    node.start()
    rotated = node.path("debug.log.1")
    os.rename(node.debug_log, rotated)

    node.send_signal(signal.SIGHUP)
    time.sleep(0.3)
    check(node.is_running(), "SIGHUP does not end the node")
    check_equal(node.stop(), 0, "exit status")

    # The shutdown lines went to the new file, not to the one rotated away.
    with open(rotated) as f:
        old = f.read()
    check("Done loading\n" in old and "mosVantrel exited" not in old, "the rotated log got nothing after SIGHUP")
    new = node.log_text()
    check(new.endswith("mosVantrel exited\n\n") and "Done loading" not in new,
          "the new debug.log holds only the shutdown: %r" % new)


if __name__ == "__main__":
    NodeTest("debug_log_reopen").main(body)
