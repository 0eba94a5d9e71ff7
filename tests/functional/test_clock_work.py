#!/usr/bin/python3
"""Work handed out by a node whose clock is set back a day (the clock moved by the
preloaded clock shift): getwork and getblocktemplate build their block anew, stamped by the
new clock, instead of keeping the block built before the step, whose time only moves
forward and stays a day ahead, where no node takes it (the node itself refused the solved
block as "too far in the future"), until the clock has made up the day."""

import time

from clock_util import ClockShift
from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, start_server
from test_mining import Miner, swap_words


def work_time(node):
    header = swap_words(bytes.fromhex(member(result(node, "getwork"), "data"))[:80])
    return int.from_bytes(header[68:72], "little")


def near(value, expected, what):
    check(abs(value - expected) <= 10, "%s: %d, expected about %d" % (what, value, expected))


def body(test):
    clock = ClockShift(test)
    node, peer = test.add_node(), test.add_node()
    start_server(node)
    start_server(peer, "-connect=127.0.0.1:%d" % node.port)
    wait_until(lambda: result(node, "getconnectioncount") >= 1, 30, "the peer to connect")
    miner = Miner(node)
    miner.wait_for_work()
    near(work_time(node), time.time(), "getwork's time")
    near(member(result(node, "getblocktemplate"), "curtime"), time.time(), "getblocktemplate's curtime")

    clock.set(-86400)
    # The old tip counts as downloading for 15 s of the new clock, as after any new tip.
    miner.wait_for_work()
    near(member(result(node, "getblocktemplate"), "curtime"), time.time() - 86400,
         "getblocktemplate's curtime after the clock went back a day")
    near(work_time(node), time.time() - 86400, "getwork's time after the clock went back a day")
    solved = miner.mine_getwork()  # checks that the node takes the solution
    tip = result(node, "getbestblockhash")
    near(member(result(node, "getblock", tip), "time"), time.time() - 86400, "the new block's time")
    check_equal(int.from_bytes(solved[68:72], "little"), member(result(node, "getblock", tip), "time"),
                "the solved header's time")
    wait_until(lambda: result(peer, "getbestblockhash") == tip, 60, "the peer to take the block")
    for n in (peer, node):
        check_equal(n.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("clock_work").main(body)
