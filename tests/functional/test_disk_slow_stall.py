#!/usr/bin/python3
"""A disk that stalls for more than half a minute while the node writes its wallet, then
comes back (the preloaded slow-disk library holds every sync until the test lets it go):
the payment that was committing when the disk stalled returns once it is back, the peer
stays connected through the stall and gets the payment, and calls that take no lock answer
meanwhile. The node then stops in order on a disk whose every sync takes 2 s, well within
the 90 s a service manager waits, and nothing is lost or damaged: db5.3_verify passes, the
wallet file holds both payments (db5.3_dump), and a start that checks every block
(-checklevel=6 -checkblocks=0) has them and the same balance."""

import shutil
import subprocess
import threading
import time

from framework import NodeTest, SkipTest, check, check_equal, wait_until
from rpc_util import result, rpc, start_server
from slow_disk_util import SlowDisk
from test_rpc_wallet import BLOCKS, start_funded_node

STALL_S = 35
# Until the test lets the disk go: far longer than the stall.
HELD_MS = 600000
SLOW_MS = 2000
STOP_BOUND_S = 90
ARGS = ("-bind=127.0.0.1", "-staking=0")


def tx_key(txid):
    return "027478" + bytes.fromhex(txid)[::-1].hex()


def body(test):
    for tool in ("db5.3_dump", "db5.3_verify"):
        if not shutil.which(tool):
            raise SkipTest("db5.3-util is not installed")
    disk = SlowDisk(test)
    node, _, _ = start_funded_node(test, *ARGS)
    peer = test.add_node()
    start_server(peer, *ARGS, "-connect=127.0.0.1:%d" % node.port)
    wait_until(lambda: result(peer, "getblockcount") == BLOCKS, 60, "the peer's download")
    to = result(peer, "getnewaddress", "peer")

    disk.set(HELD_MS)
    stalled = time.monotonic()
    payment = {}
    thread = threading.Thread(target=lambda: payment.update(reply=rpc(node, "sendtoaddress", to, 2.5)))
    thread.start()
    node.wait_for_log("method=sendtoaddress", 30)
    while time.monotonic() - stalled < STALL_S:
        started = time.monotonic()
        check_equal(result(node, "getblockcount"), BLOCKS, "getblockcount during the stall")
        # A bound for a call that takes no lock on a loaded machine, far below the stall.
        check(time.monotonic() - started < 10, "getblockcount answers during the stall")
        check(thread.is_alive(), "the payment waits for the disk")
        time.sleep(2)
    check_equal(result(peer, "getconnectioncount"), 1, "the peer's connections at the end of the stall")
    disk.set(0)
    thread.join(60)
    check(not thread.is_alive(), "the payment returns once the disk is back")
    print("the payment returned %.1f s after the disk stalled" % (time.monotonic() - stalled))
    txid, err = payment["reply"]
    check(err is None, "the payment during the stall: %r" % (err,))
    wait_until(lambda: txid in result(peer, "getrawmempool"), 60, "the payment at the peer")
    second = result(node, "sendtoaddress", to, 1.25)
    wait_until(lambda: second in result(peer, "getrawmempool"), 60, "the next payment at the peer")
    balance = result(node, "getbalance")

    disk.set(SLOW_MS)
    started = time.monotonic()
    check_equal(node.stop(timeout=STOP_BOUND_S), 0, "exit status of the stop on the slow disk")
    print("the ordered stop took %.1f s with every sync taking %d ms" % (time.monotonic() - started, SLOW_MS))
    disk.set(0)

    verified = subprocess.run(["db5.3_verify", "-h", node.net_dir, node.path("wallet.dat")],
                              capture_output=True, text=True)
    check_equal(verified.returncode, 0, "db5.3_verify of the wallet: %s" % verified.stderr)
    dumped = subprocess.run(["db5.3_dump", node.path("wallet.dat")], capture_output=True, text=True, check=True)
    keys = {line.strip().lower() for line in dumped.stdout.split("\n") if line.startswith(" ")}
    for paid in (txid, second):
        check(tx_key(paid) in keys, "the wallet file holds the payment %s" % paid)

    start_server(node, *ARGS, "-checklevel=6", "-checkblocks=0")
    for paid in (txid, second):
        check_equal(dict(result(node, "gettransaction", paid))["txid"], paid, "the payment after the restart")
    check_equal(result(node, "getbalance"), balance, "the balance after the restart")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("disk_slow_stall").main(body)
