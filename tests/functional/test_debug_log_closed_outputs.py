#!/usr/bin/python3
"""A node started with its standard output and error closed (">&-", as some supervisors
start daemons): those numbers must not go to the first files it opens. With -printtoconsole
its log lines went into the data directory's lock file, and a report on standard error
would have gone into debug.log, the database environment's error file or a peer's socket.
The closed descriptors are /dev/null for the node's whole run; every file of the data
directory holds only what belongs there."""

import os
import subprocess

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import PASSWORD, USER, can_connect


def close_standard_outputs():
    os.close(1)
    os.close(2)


def run_closed(test, node, *extra):
    """Runs the node with descriptors 1 and 2 closed until RPC answers; returns the process."""
    process = subprocess.Popen(node.command(["-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD] + list(extra)),
                               stdin=subprocess.DEVNULL, preexec_fn=close_standard_outputs,
                               env=test.node_environment())
    node.process = process
    wait_until(lambda: can_connect(node.rpcport) or process.poll() is not None, 60, "node%d's RPC port" % node.index)
    check(process.poll() is None, "the node runs (exit status %r)" % process.poll())
    return process


def data_files(node):
    for root, _, names in os.walk(node.net_dir):
        for name in names:
            yield os.path.join(root, name)


def body(test):
    for case, extra in (("console", ["-printtoconsole"]), ("debug.log", [])):
        node = test.add_node()
        process = run_closed(test, node, *extra)
        for fd in (1, 2):
            check_equal(os.readlink("/proc/%d/fd/%d" % (process.pid, fd)), "/dev/null",
                        "%s: descriptor %d of the node" % (case, fd))
        check_equal(node.stop(), 0, case + ": exit status")
        check_equal(os.path.getsize(node.path(".lock")), 0, case + ": size of the lock file")
        check_equal(os.path.getsize(node.path("db.log")), 0, case + ": size of the database's error file")
        for path in data_files(node):
            if os.path.basename(path) == "debug.log":
                continue
            with open(path, "rb") as f:
                data = f.read()
            check(b"mosVantrel version" not in data and b"Done loading" not in data,
                  "%s: no log line in %s" % (case, os.path.relpath(path, node.net_dir)))
        if case == "debug.log":
            log = node.log_text()
            check(log.count("Done loading\n") == 1, "the lines went to debug.log, each once")


if __name__ == "__main__":
    NodeTest("debug_log_closed_outputs").main(body)
