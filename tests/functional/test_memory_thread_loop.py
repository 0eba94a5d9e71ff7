#!/usr/bin/python3
"""A node whose message handler is refused memory in its own loop, between two messages (the
peers' list it copies on every pass), not inside a message: the thread cannot go on, and the
node stops in order with its message instead of aborting, so that the wallet and the index
are flushed and closed; it starts again on the same tip. Where the refusal fell inside a
message instead, the node goes on and answers the peer."""

import re

from alloc_util import AllocFail
from framework import NodeTest, check, check_equal, wait_until
from wirepeer import PeerClosed, WirePeer

STOP = "Error: Out of memory in ThreadMessageHandler. mosVantrel stops; start it again once memory is free."


def body(test):
    alloc = AllocFail(test)
    node = test.add_node()
    node.start()
    height = int(re.findall(r"^nBestHeight = (\d+)$", node.log_text(), re.M)[-1])
    peer = WirePeer.connect(node.port)
    peer.handshake()
    peer.ping()

    # The next allocation of the handler, whatever its size: with the peer silent, the
    # copy of the peers' list that starts each pass.
    alloc.arm(0, count=1)
    wait_until(lambda: alloc.refused() > 0, 30, "the handler's refused allocation")
    alloc.disarm()
    try:
        peer.ping(timeout=5)
        stopped = False
    except (OSError, PeerClosed):
        stopped = True
    if stopped or not node.is_running():
        status = node.wait_exit(60)
        log = node.log_text()
        check("terminate called" not in node.stderr_text(), "the node did not abort")
        check_equal(status, 0, "exit status of the stop for want of memory")
        check(STOP in log, "the stop's message in the log")
        check("mosVantrel exited" in log, "the node shut down in order")
        print("the refusal fell in the handler's loop: the node stopped in order")
    else:
        print("the refusal fell inside a message: the node went on")
    peer.close()

    if node.is_running():
        check_equal(node.stop(), 0, "exit status")
    node.start()
    started = re.findall(r"^nBestHeight = (\d+)$", node.log_text(), re.M)
    check_equal(int(started[-1]), height, "the tip after the start again")
    check_equal(node.stop(), 0, "exit status of the start again")


if __name__ == "__main__":
    NodeTest("memory_thread_loop").main(body)
