#!/usr/bin/python3
"""debug.log a FIFO that a log collector reads. The start-up's cut of an oversized log
opened it for reading and waited there for a writer that never came: the node never
started. Now the node starts and its lines reach the reader; a reader that goes away and
comes back misses lines (and is told how many) but neither ends nor holds the node, and
the node stops as usual."""

import os
import re
import subprocess

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import PASSWORD, USER, can_connect, rpc


class FifoReader:
    """A reader of the FIFO that takes what is there whenever it is asked."""

    def __init__(self, path):
        self.fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        self.data = b""

    def text(self):
        while True:
            try:
                chunk = os.read(self.fd, 65536)
            except BlockingIOError:
                break
            if not chunk:
                break
            self.data += chunk
        return self.data.decode("utf-8", "replace")

    def close(self):
        os.close(self.fd)


def body(test):
    node = test.add_node()
    try:
        run(test, node)
    finally:
        # Nothing may open it once the test is over (the copy of a failed test's logs).
        if os.path.exists(node.debug_log) and not os.path.isfile(node.debug_log):
            os.remove(node.debug_log)


def run(test, node):
    os.makedirs(node.net_dir, exist_ok=True)
    os.mkfifo(node.debug_log)
    reader = FifoReader(node.debug_log)
    # Not the framework's start, which reads the old log: the FIFO would take its lines.
    node.process = subprocess.Popen(node.command(["-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD]),
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    env=test.node_environment())
    wait_until(lambda: can_connect(node.rpcport) or not node.is_running(), 60, "the node's RPC port")
    check(node.is_running(), "the node started")
    wait_until(lambda: "Done loading\n" in reader.text(), 10, "the start-up's lines at the reader")

    # The reader goes away; the node goes on, and a new reader gets the lines after it.
    reader.close()
    for i in range(5):
        rpc(node, "no_reader_%d" % i)
    check(node.is_running(), "the node goes on without a reader")
    reader = FifoReader(node.debug_log)
    rpc(node, "reader_back")
    wait_until(lambda: "method=reader_back\n" in reader.text(), 10, "the lines after the reader came back")
    # The five calls' lines at least: on a loaded machine another thread may log meanwhile.
    lost = re.match(r"(\d+) log lines could not be written \(Broken pipe\)\n", reader.text())
    check(lost and int(lost.group(1)) >= 5, "the new reader is told of the lost lines: %r" % reader.text()[:200])
    check_equal(node.stop(), 0, "exit status")
    check(reader.text().endswith("mosVantrel exited\n\n"), "the shutdown's lines reached the reader")
    reader.close()
    check(os.path.exists(node.debug_log) and not os.path.isfile(node.debug_log), "the FIFO is still there")


if __name__ == "__main__":
    NodeTest("debug_log_fifo").main(body)
