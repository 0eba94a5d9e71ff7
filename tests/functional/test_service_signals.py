#!/usr/bin/python3
"""A node started by a launcher that leaves SIGTERM, SIGINT and SIGHUP blocked in the mask
its programs inherit (one that reads its own signals through a signalfd): the node still
reopens debug.log on SIGHUP and stops in order on SIGTERM and on SIGINT. Before, the three
stayed blocked: a service manager's stop went unseen until its SIGKILL."""

import os
import signal
import subprocess

from framework import NodeTest, check, check_equal

HANDLED = {signal.SIGTERM, signal.SIGINT, signal.SIGHUP}
# Far beyond the second an ordered stop of this node takes on a loaded machine.
STOP_SECONDS = 45


def block_handled_signals():
    signal.pthread_sigmask(signal.SIG_BLOCK, HANDLED)


def start_blocked(test, node):
    """Starts the node as node.start() does, with the three signals blocked."""
    node.stdout, node.stderr = node._output_files()
    node.log_offset = len(node.log_text())
    node.log_mark = node.log_text()[-4096:]
    node.process = subprocess.Popen(node.command([]), stdin=subprocess.DEVNULL, stdout=node.stdout,
                                    stderr=node.stderr, env=test.node_environment(),
                                    preexec_fn=block_handled_signals)
    node.wait_for_log("Done loading\n", 60)


def body(test):
    node = test.add_node()

    start_blocked(test, node)
    rotated = node.path("debug.log.1")
    os.rename(node.debug_log, rotated)
    node.send_signal(signal.SIGHUP)
    check_equal(node.stop(signal.SIGTERM, timeout=STOP_SECONDS), 0, "exit status after SIGTERM")
    with open(rotated) as f:
        old = f.read()
    check("Done loading\n" in old and "mosVantrel exited" not in old, "the rotated log got nothing after SIGHUP")
    check(node.log_text().endswith("mosVantrel exited\n\n"), "the shutdown went to the new debug.log")

    start_blocked(test, node)
    check_equal(node.stop(signal.SIGINT, timeout=STOP_SECONDS), 0, "exit status after SIGINT")
    check(node.new_log().endswith("mosVantrel exited\n\n"), "SIGINT stopped the node in order")


if __name__ == "__main__":
    NodeTest("service_signals").main(body)
