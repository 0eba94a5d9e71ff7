#!/usr/bin/python3
"""A whole run with the default options and the three discovery options off (-discover=0
-dnsseed=0 -irc=0), traced by the system: no thread of the node connects or sends to any
address but loopback, while a loopback peer comes and goes and the node stops."""

import os
import re
import shutil
import signal
import subprocess
import time

import p2p_util
from framework import Node, NodeTest, SkipTest, check, wait_until

INET4 = re.compile(r'sin_addr=inet_addr\("([0-9.]+)"\)')
INET6 = re.compile(r'inet_pton\(AF_INET6, "([0-9a-f:.]+)"')


def outside_calls(trace):
    """The traced calls naming an address that is not loopback."""
    outside = []
    for line in trace.splitlines():
        for pattern, loopback in ((INET4, lambda a: a.startswith("127.")),
                                  (INET6, lambda a: a in ("::1", "::ffff:127.0.0.1"))):
            match = pattern.search(line)
            if match and not loopback(match.group(1)):
                outside.append(line)
    return outside


def body(test):
    if shutil.which("strace") is None:
        raise SkipTest("strace is not installed")
    node = test.add_node()
    trace_file = os.path.join(test.tmpdir, "node.trace")
    plain_command = node.command
    node.command = lambda extra, with_datadir=True: (
        ["strace", "-f", "-qq", "-e", "trace=connect,sendto,sendmsg", "-o", trace_file] +
        plain_command(extra, with_datadir))
    node.start()
    # A loopback peer connects, talks and leaves.
    peer = p2p_util.Peer(node.port)
    peer.handshake(node.port)
    peer.close()
    time.sleep(3)

    # The node's own pid (the traced child of strace) gets the stop signal.
    with open(node.path("mosVantreld.pid")) as f:
        os.kill(int(f.read()), signal.SIGTERM)
    node.wait_exit(60)
    wait_until(lambda: "mosVantrel exited" in node.log_text(), 10, "the node's last log line")
    with open(trace_file) as f:
        trace = f.read()
    outside = outside_calls(trace)
    check(not outside, "calls to non-loopback addresses:\n" + "\n".join(outside))
    # The version message to the peer went out on the socket handler's or the message
    # handler's thread: the trace covers the node's threads.
    check(re.search(r'^\d+ +sendto\(\d+, "[^"]*version', trace, re.M), "the trace shows the node's own sends")


if __name__ == "__main__":
    NodeTest("no_outside_contact").main(body)
