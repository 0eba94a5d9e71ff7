#!/usr/bin/python3
"""A wallet on a slow disk (every sync waits, through the preloaded slow-disk library): the
RPC calls that write the wallet file sync it once per call, and those that only read it
not at all, for every sync is made under cs_main and the wallet's lock, which every other
wallet call and the peers' messages wait for.

- A read of the file after it was detached (here by backupwallet; the flush thread does it
  after every burst of writes) makes no checkpoint: the first getbalance of an account
  and listaccounts after each flush took three syncs each (3 s where a sync takes 1 s).
- A payment makes one checkpoint for its records, the change key's among them: its commit
  kept the change key through a handle of its own, whose checkpoint came on top of the
  commit's (eight syncs, 8 s where a sync takes 1 s, where one checkpoint takes three).
- Nothing is lost: the payment's records are in the wallet file itself (db5.3_dump) as
  soon as the call returns, and a start after a kill at that moment has the payment.

The syncs of each call are counted by the thread that made them, from the library's log,
so the checks hold on a loaded machine; the durations are printed."""

import os
import shutil
import time

from framework import NodeTest, SkipTest, check, check_equal
from rpc_util import result, start_server
from slow_disk_util import SlowDisk
from test_rpc_wallet import start_funded_node
from wallet_file_util import dump_records

SYNC_MS = 200
# The flush thread stays off: each detach is the test's own (backupwallet), and every sync
# the node makes comes from the calls under test.
ARGS = ("-bind=127.0.0.1", "-staking=0", "-enableaccounts=1", "-flushwallet=0")


def start(node):
    start_server(node, *ARGS)


def syncs_of(disk, node, *call):
    """Runs one call; returns its result, its duration and the syncs its handler thread
    made, as (call, file name) pairs."""
    before = len(disk.waits())
    start_time = time.monotonic()
    value = result(node, *call)
    duration = time.monotonic() - start_time
    syncs = [(w[2], os.path.basename(w[4])) for w in disk.waits()[before:] if w[3].startswith("mosVantrel-rpc")]
    print("%-14s %6.2f s, %d syncs: %s" % (call[0], duration, len(syncs), syncs))
    return value, duration, syncs


def wallet_records(path):
    """The keys (hex) of the records of a copy of the wallet file, as db5.3_dump reads it."""
    copy = path + ".copy"
    shutil.copyfile(path, copy)
    keys = {key for key, _ in dump_records(copy)}
    os.remove(copy)
    return keys


def tx_key(txid):
    return "027478" + bytes.fromhex(txid)[::-1].hex()


def body(test):
    if not shutil.which("db5.3_dump"):
        raise SkipTest("db5.3-util is not installed")
    disk = SlowDisk(test)
    node, _, _ = start_funded_node(test, *ARGS)
    to = result(node, "getnewaddress", "payee")
    backup = os.path.join(test.tmpdir, "backup.dat")
    disk.set(SYNC_MS)

    # One burst of writes through one handle: a key-pool top-up by one key. Its syncs are
    # what one checkpoint takes.
    pool = dict(result(node, "getinfo"))["keypoolsize"]
    _, _, one_checkpoint = syncs_of(disk, node, "keypoolrefill", pool + 1)
    check(one_checkpoint, "a key-pool top-up syncs the wallet")

    # Reads after a detach.
    for call in (("getbalance", "miner"), ("listaccounts",)):
        syncs_of(disk, node, "backupwallet", backup)
        _, _, syncs = syncs_of(disk, node, *call)
        check_equal(syncs, [], "syncs of %s, the first read after the wallet file was detached" % (call,))

    # A payment with a full key pool (getinfo tops it up), after a detach.
    result(node, "getinfo")
    syncs_of(disk, node, "backupwallet", backup)
    pool_before = {k for k in wallet_records(node.path("wallet.dat")) if k.startswith("04706f6f6c")}
    txid, _, syncs = syncs_of(disk, node, "sendtoaddress", to, 1.5)
    check_equal(len(syncs), len(one_checkpoint), "syncs of a payment (one checkpoint's: %s)" % (one_checkpoint,))

    # What the call committed is in the file itself, without its log: the payment and the
    # change key taken out of the pool.
    records = wallet_records(node.path("wallet.dat"))
    check(tx_key(txid) in records, "the payment's record is in the wallet file when sendtoaddress returns")
    pool_after = {k for k in records if k.startswith("04706f6f6c")}
    check_equal(len(pool_before - pool_after), 1, "pool records gone from the file with the payment (its change key)")
    node.kill()
    disk.set(0)
    start(node)
    check_equal(dict(result(node, "gettransaction", txid))["txid"], txid, "the payment after a kill and a start")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("disk_slow_wallet").main(body)
