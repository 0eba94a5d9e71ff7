#!/usr/bin/python3
"""keypoolrefill with a size far beyond what a wallet needs, while other clients call.

A key takes most of a millisecond to make and store, so a refill of two million keys runs
for half an hour and one of 2^31 for weeks. While such a refill runs, getinfo and
getbalance (both under the chain's and the wallet's locks), getnewaddress (which takes a key
from the same pool) and getblockcount answer within a second, and the pool grows from one
getinfo to the next (the refill held both locks until it was done: every other call waited
for it). stop ends the refill and the node within the usual time, and the keys written so
far are in the wallet after a restart. A refill that crosses several steps ends with exactly
the size asked for plus one; an encrypted wallet that its relock timer locks in the middle
of a refill ends it with an error, and the node goes on serving. Figures of the run are
printed.
"""

import http.client
import json
import threading
import time

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import AUTH, member, result, rpc, start_server

HUGE = 2000000
PASS = "a long passphrase"
# The longest wait a call may have beside the refill: one step of the refill's keys and the
# call itself, on a loaded machine.
BOUND = 1.0


def pool_size(node):
    return member(result(node, "getinfo"), "keypoolsize")


class Refill:
    """keypoolrefill on a connection of its own; the reply (or how the call ended) is kept."""

    def __init__(self, node, size):
        self.node, self.size = node, size
        self.reply = None
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        c = http.client.HTTPConnection("127.0.0.1", self.node.rpcport, timeout=3600)
        try:
            c.request("POST", "/", json.dumps({"method": "keypoolrefill", "params": [self.size], "id": 1}),
                      {"Authorization": AUTH})
            self.reply = json.loads(c.getresponse().read())
        except (OSError, http.client.HTTPException, ValueError) as e:
            self.reply = e
        finally:
            c.close()


def timed(node, method, *params):
    started = time.monotonic()
    value, error = rpc(node, method, *params)
    check(error is None, "%s failed: %r" % (method, error))
    return value, time.monotonic() - started


def check_others_served(node):
    """Calls of every kind beside the running refill, each within BOUND, and a pool that grows."""
    start_pool = pool_size(node)
    worst = {}
    sizes = []
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        for call in (("getinfo",), ("getbalance",), ("getnewaddress",), ("getblockcount",)):
            value, seconds = timed(node, *call)
            worst[call[0]] = max(worst.get(call[0], 0), seconds)
            if call[0] == "getinfo":
                sizes.append(member(value, "keypoolsize"))
    print("beside a refill of %d keys: worst %s; pool %d -> %d" % (
        HUGE, ", ".join("%s %.3f s" % kv for kv in sorted(worst.items())), start_pool, sizes[-1]))
    for method, seconds in worst.items():
        check(seconds < BOUND, "%s took %.2f s beside the refill" % (method, seconds))
    check(sizes[-1] > start_pool + 500, "the refill goes on meanwhile: pool %d -> %d" % (start_pool, sizes[-1]))
    return sizes[-1]


def body(test):
    node = test.add_node()
    start_server(node, "-staking=0")

    # A refill across several steps ends at the size asked for, plus the one key a top-up adds.
    check_equal(result(node, "keypoolrefill", 1234), None, "keypoolrefill 1234")
    check_equal(pool_size(node), 1235, "the pool after keypoolrefill 1234")
    check_equal(result(node, "keypoolrefill", 200), None, "a smaller size")
    check_equal(pool_size(node), 1235, "a smaller size makes no key")

    # Two million keys: the others are served meanwhile, and stop ends it.
    refill = Refill(node, HUGE)
    wait_until(lambda: pool_size(node) > 1500, 30, "the refill to start")
    seen = check_others_served(node)
    check(refill.thread.is_alive(), "the refill still runs: %r" % (refill.reply,))
    started = time.monotonic()
    check_equal(result(node, "stop"), "mosVantrel server stopping", "stop during the refill")
    check_equal(node.wait_exit(60), 0, "exit status after a stop during the refill")
    refill.thread.join(30)
    print("the node stopped %.1f s after stop; the refill's call ended with %r" % (
        time.monotonic() - started, refill.reply))
    check(not refill.thread.is_alive(), "the refill's call ended with the node")

    start_server(node, "-staking=0")
    kept = pool_size(node)
    check(kept >= seen, "the keys written before the stop are kept: %d, %d seen" % (kept, seen))
    check(kept < HUGE, "the refill stopped early: %d" % kept)

    # An encrypted wallet relocked by its timer in the middle of a refill: the refill ends
    # with an error and the node serves on.
    value, error = rpc(node, "encryptwallet", PASS)
    check(error is None, "encryptwallet: %r" % (error,))
    check_equal(node.wait_exit(60), 0, "exit status after the encryption")
    start_server(node, "-staking=0")
    check_equal(result(node, "walletpassphrase", PASS, 3), None, "walletpassphrase for 3 s")
    refill = Refill(node, HUGE)
    refill.thread.join(60)
    check(not refill.thread.is_alive(), "the refill ended once the wallet was locked")
    check(isinstance(refill.reply, dict) and refill.reply["error"] is not None,
          "a refill that the relock ends fails: %r" % (refill.reply,))
    print("the refill relocked in its middle: %r" % (refill.reply["error"],))
    _, seconds = timed(node, "getbalance")
    check(seconds < BOUND, "getbalance after the relocked refill took %.2f s" % seconds)
    check_equal(member(result(node, "getinfo"), "unlocked_until"), 0, "the wallet is locked")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_keypool_refill").main(body)
