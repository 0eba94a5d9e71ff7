#!/usr/bin/python3
"""Without -datadir or -testnet the node runs the main network in the default data
directory, the hidden ~/.mosVantrel, and Ctrl-C (SIGINT) ends it in order."""

import os
import signal

from framework import NodeTest, check, check_equal


def body(test):
    default_dir = os.path.join(test.home, ".mosVantrel")
    node = test.add_node(testnet=False, datadir=default_dir)
    node.start(with_datadir=False)
    check("Used data directory %s\n" % default_dir in node.new_log(), "the default data directory is used")
    for name in ["blk0001.dat", "txleveldb", ".lock", "mosVantreld.pid"]:
        check(os.path.exists(os.path.join(default_dir, name)), "%s in the default data directory" % name)
    check_equal(node.stop(signal.SIGINT), 0, "exit status after Ctrl-C")
    check(node.new_log().endswith("mosVantrel exited\n\n"), "the ordered shutdown ran")


if __name__ == "__main__":
    NodeTest("default_data_directory").main(body)
