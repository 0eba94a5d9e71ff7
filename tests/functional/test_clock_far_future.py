#!/usr/bin/python3
"""Nodes whose clock is past 2038 (the end of signed 32-bit seconds) and a day before the
end of unsigned 32-bit seconds in 2106, the block and transaction time fields' own limit
(the clock moved by the preloaded clock shift).

In each era a node mines a chain of proof-of-work blocks stamped up to its clock, a peer
follows, and a payment goes across. The times come back whole wherever they are shown:
getblock's "time", listtransactions' "time", "timereceived" and "blocktime" on both sides,
getpeerinfo's "conntime"; the log's stamps and dumpwallet's dates name the era's year, and
the log's transactions show their times whole (they read negative from 2038 on); importwallet reads the dump's key birth times back as they were
written (a second dump of the importing wallet shows the same); and after a restart the
chain and the wallet's times are read back the same."""

import os
import re
import time

from clock_util import END_OF_INT32, END_OF_UINT32, ClockShift
from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, start_server
from test_mining import Miner

ERAS = [("2038", END_OF_INT32 + 7 * 86400), ("2106", END_OF_UINT32 - 86400)]
BLOCKS = 25
DUMP_KEY = re.compile(r"^(\S+) (\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ) ")


def utc_text(seconds, fmt):
    return time.strftime(fmt, time.gmtime(seconds))


def dump_times(node, path):
    """The dump's creation line and the birth time of each key, by key."""
    result(node, "dumpwallet", path)
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    created = [line for line in lines if line.startswith("# * Created on ")]
    keys = {}
    for line in lines:
        m = DUMP_KEY.match(line)
        if m:
            keys[m.group(1)] = m.group(2)
    return created, keys


def near(value, expected, slack, what):
    check(isinstance(value, int) and abs(value - expected) <= slack,
          "%s: %r, expected %d within %d s" % (what, value, expected, slack))


def era_run(test, clock, era, now):
    clock.set(now - int(time.time()))
    miner_node, peer = test.add_node(), test.add_node()
    start_server(miner_node, "-logtimestamps")
    start_server(peer, "-connect=127.0.0.1:%d" % miner_node.port)
    wait_until(lambda: result(miner_node, "getconnectioncount") >= 1, 30, "the peer to connect")
    miner = Miner(miner_node)
    miner.wait_for_work()
    first = now - 600 * BLOCKS
    for height in range(1, BLOCKS + 1):
        miner.mine_extended(first + 600 * height)
    tip = result(miner_node, "getbestblockhash")
    check_equal(member(result(miner_node, "getblock", tip), "time"), first + 600 * BLOCKS, era + ": the tip's time")
    wait_until(lambda: result(peer, "getbestblockhash") == tip, 60, era + ": the peer to follow")
    check_equal(member(result(peer, "getblock", tip), "time"), first + 600 * BLOCKS, era + ": the tip's time at the peer")
    near(member(result(peer, "getpeerinfo")[0], "conntime"), now, 600, era + ": getpeerinfo conntime")

    # A payment across, confirmed by one more block: its times on both sides.
    to = result(peer, "getnewaddress")
    txid = result(miner_node, "sendtoaddress", to, 10)
    wait_until(lambda: any(member(t, "txid") == txid for t in result(peer, "listtransactions")), 60,
               era + ": the payment to reach the peer")
    paid_at = int(time.time()) + clock.seconds
    miner.mine_extended(paid_at)
    wait_until(lambda: result(peer, "getblockcount") == BLOCKS + 1, 60, era + ": the peer to take the last block")
    for node in (miner_node, peer):
        for t in result(node, "listtransactions", "*", 100):
            for name in ("time", "timereceived"):
                near(member(t, name), now if member(t, "txid") == txid else first + 600 * BLOCKS, 600 * BLOCKS + 600,
                     "%s: node%d's listtransactions %s" % (era, node.index, name))
            if member(t, "txid") == txid:
                check_equal(member(t, "blocktime"), paid_at, era + ": the payment's block time")
    history = result(miner_node, "listtransactions", "*", 100)

    # The log's stamps and the dump's dates name the era; importwallet reads the dump's
    # birth times back as they were written.
    log = miner_node.log_text()
    check(utc_text(now, "%m/%d/%y") in log, era + ": the log's stamps show the date")
    check("Coinbase(hash=" in log and "nTime=-" not in log, era + ": transaction times in the log as they are")
    created, keys = dump_times(miner_node, os.path.join(test.tmpdir, "dump-%s" % era))
    check(created and created[0].startswith("# * Created on " + utc_text(now, "%Y-")), era + ": " + repr(created))
    check(keys and all(t.startswith(utc_text(now, "%Y-")) for t in keys.values()), era + ": the key birth times")
    result(peer, "importwallet", os.path.join(test.tmpdir, "dump-%s" % era))
    _, imported = dump_times(peer, os.path.join(test.tmpdir, "dump-%s-again" % era))
    check_equal({k: imported.get(k) for k in keys}, keys, era + ": key birth times after importwallet")

    # Read back after a restart.
    check_equal(miner_node.stop(), 0, era + ": exit status")
    start_server(miner_node, "-logtimestamps")
    check_equal(result(miner_node, "getblockcount"), BLOCKS + 1, era + ": height after the restart")
    check_equal(result(miner_node, "listtransactions", "*", 100), history, era + ": the history after the restart")
    for node in (peer, miner_node):
        check_equal(node.stop(), 0, era + ": exit status")


def body(test):
    clock = ClockShift(test)
    for era, now in ERAS:
        era_run(test, clock, era, now)


if __name__ == "__main__":
    NodeTest("clock_far_future").main(body)
