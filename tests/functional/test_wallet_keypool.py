#!/usr/bin/python3
"""The key pool of an encrypted wallet at real size: the top-up that walletpassphrase starts
for a pool of 20,000 keys leaves RPC calls their turn at the wallet while it fills and ends
at walletlock; a kill -9 in the middle of it loses no key the node reported and hands out
none twice; a backup made before holds every key the pool handed out afterwards, up to the
pool's size then; a locked wallet hands out its pool to the last key and then refuses with
its error; -keypool given as a negative number or as text counts as 0; and a termination
signal during the first start's fill of 100,000 keys ends it with the keys made so far. A
plaintext wallet whose -keypool was raised fills the rest beside the node as well, and a
signal during encryptwallet's new pool of 100,000 keys ends the pool where it is."""

import os
import shutil
import signal
import threading
import time

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, rpc, start_server

PASS = "pool passphrase"
SMALL_POOL = 100
BIG_POOL = 20000
# A call that has to wait for the whole refill waits about 17 s for 20,000 keys on the
# machine this was written on; one that gets its turn between slices, a tenth of a second.
TURN_SECONDS = 3.0


def pool_size(node):
    return member(result(node, "getinfo"), "keypoolsize")


def timed(node, method, *params):
    started = time.monotonic()
    value, error = rpc(node, method, *params)
    check(error is None, "%s failed: %r" % (method, error))
    return value, time.monotonic() - started


def encrypted_node(test, pool):
    node = test.add_node()
    start_server(node, "-staking=0", "-keypool=%d" % pool)
    result(node, "encryptwallet", PASS)
    check_equal(node.wait_exit(120), 0, "exit status after encryptwallet")
    return node


def big_pool(test):
    node = encrypted_node(test, SMALL_POOL)
    start_server(node, "-staking=0", "-keypool=%d" % BIG_POOL)
    check_equal(pool_size(node), SMALL_POOL, "the pool of the encryption")
    backup = os.path.join(test.tmpdir, "before-refill.dat")
    result(node, "backupwallet", backup)

    handed = []
    result(node, "walletpassphrase", PASS, 3600)
    # The calls of a user beside the refill: each gets its turn while the pool fills.
    for method in ("getbalance", "getinfo", "listtransactions", "getnewaddress", "getbalance"):
        value, seconds = timed(node, method)
        check(seconds < TURN_SECONDS, "%s waited %.1f s behind the key-pool top-up" % (method, seconds))
        if method == "getnewaddress":
            handed.append(value)
    filling = pool_size(node)
    check(filling < BIG_POOL + 1, "the calls came in while the pool filled (it holds %d)" % filling)
    for _ in range(19):
        handed.append(result(node, "getnewaddress"))

    # walletlock comes in between slices as well, and ends the refill.
    _, seconds = timed(node, "walletlock")
    check(seconds < TURN_SECONDS, "walletlock waited %.1f s behind the key-pool top-up" % seconds)
    stopped = pool_size(node)
    time.sleep(1)
    check_equal(pool_size(node), stopped, "the pool after walletlock (the refill ended)")
    check(stopped < BIG_POOL + 1, "walletlock came before the pool was full (%d)" % stopped)

    # A kill -9 in the middle of the next refill.
    result(node, "walletpassphrase", PASS, 3600)
    wait_until(lambda: pool_size(node) > stopped + 2000, 120, "the refill going on")
    reported = pool_size(node)
    node.kill()
    start_server(node, "-staking=0", "-keypool=%d" % BIG_POOL)
    after = pool_size(node)
    check(after >= reported, "the pool after kill -9 holds %d keys, %d were reported before" % (after, reported))
    check(after < BIG_POOL + 1, "the kill came in the middle of the refill (%d)" % after)
    for _ in range(200):
        handed.append(result(node, "getnewaddress"))
    check_equal(len(set(handed)), len(handed), "distinct addresses handed out")
    check_equal(pool_size(node), after - 200, "the pool after 200 addresses from a locked wallet")
    node.stop()

    # The backup holds the first SMALL_POOL addresses handed out after it.
    restored = test.add_node()
    os.makedirs(restored.net_dir)
    shutil.copyfile(backup, restored.path("wallet.dat"))
    start_server(restored, "-staking=0", "-keypool=0")
    missing = [a for a in handed[:SMALL_POOL] if not member(result(restored, "validateaddress", a), "ismine")]
    check_equal(missing, [], "addresses handed out from the pool that the earlier backup lacks")
    foreign = handed[SMALL_POOL + 1:]
    check(not any(member(result(restored, "validateaddress", a), "ismine") for a in foreign[:20]),
          "keys made after the backup are not in it")
    restored.stop()


def locked_drain(test):
    node = encrypted_node(test, 3)
    start_server(node, "-staking=0", "-keypool=3")
    handed = []
    while True:
        value, error = rpc(node, "getnewaddress")
        if error is not None:
            break
        handed.append(value)
        check(len(handed) <= 10, "a locked wallet with a pool of 3 handed out more than 10 addresses")
    check_equal(len(handed), 3, "addresses a locked pool of 3 hands out")
    check_equal(len(set(handed)), 3, "distinct addresses")
    check_equal((error["code"], error["message"]), (-12, "Error: Keypool ran out, please call keypoolrefill first"),
                "the error of an empty pool")
    check_equal(pool_size(node), 0, "the pool when it ran out")
    value, error = rpc(node, "keypoolrefill")
    check(error is not None and error["code"] == -13, "keypoolrefill on a locked wallet: %r %r" % (value, error))
    result(node, "walletpassphrase", PASS, 60)
    result(node, "keypoolrefill", 5)
    check_equal(pool_size(node), 6, "the pool after keypoolrefill 5")
    check(result(node, "getnewaddress") not in handed, "a refilled pool hands out a new key")
    node.stop()


def odd_sizes(test):
    for value in ("-5", "none", "0"):
        node = test.add_node()
        start_server(node, "-staking=0", "-keypool=" + value)
        check_equal(pool_size(node), 1, "the pool of -keypool=%s" % value)
        first, second = result(node, "getnewaddress"), result(node, "getnewaddress")
        check(first != second, "-keypool=%s hands out distinct keys" % value)
        check_equal(pool_size(node), 1, "the pool of -keypool=%s after two addresses" % value)
        node.stop()


def first_run_stopped(test):
    """A termination signal while the first start fills a pool of 100,000 keys ends the
    fill: the node stops with the keys made so far, and starts again with them."""
    node = test.add_node()
    node.start("-server", "-rpcuser=user", "-rpcpassword=password", "-staking=0", "-keypool=100000",
               wait_ready=False)
    wait_until(lambda: node.log_text().count("keypool added key") >= 1000, 60, "the first run's pool filling")
    node.send_signal(signal.SIGTERM)
    check_equal(node.wait_exit(150), 0, "exit status after SIGTERM during the first run's fill")
    added = node.log_text().count("keypool added key")
    check(added < 100000, "the fill ended at the signal (%d keys made)" % added)
    start_server(node, "-staking=0", "-keypool=100")
    size = pool_size(node)
    check(1000 <= size < 100000, "the keys made before the signal are in the pool (%d)" % size)
    check(member(result(node, "validateaddress", result(node, "getnewaddress")), "ismine"), "a pool key is the wallet's")
    node.stop()


def plain_raised(test):
    """A plaintext wallet started with a larger -keypool fills the rest beside the node: the
    calls that take a key or the chain lock get their turn meanwhile, and a stop in the
    middle keeps what was made."""
    node = test.add_node()
    start_server(node, "-staking=0")
    before = result(node, "getnewaddress")
    node.stop()
    start_server(node, "-staking=0", "-keypool=%d" % BIG_POOL)
    for method in ("getinfo", "getdifficulty", "getnewaddress", "getinfo"):
        value, seconds = timed(node, method)
        check(seconds < TURN_SECONDS, "%s waited %.1f s behind the key-pool top-up" % (method, seconds))
    check(pool_size(node) < BIG_POOL + 1, "the calls came in while the pool filled")
    wait_until(lambda: pool_size(node) == BIG_POOL + 1, 240, "the pool filled to -keypool + 1")
    node.stop()
    start_server(node, "-staking=0", "-keypool=%d" % (2 * BIG_POOL))
    wait_until(lambda: pool_size(node) > BIG_POOL + 500, 60, "the next fill going on")
    check_equal(node.stop(), 0, "exit status of a stop during the fill")
    start_server(node, "-staking=0", "-keypool=100")
    kept = pool_size(node)
    check(BIG_POOL + 500 < kept < 2 * BIG_POOL + 1, "the keys made before the stop are kept (%d)" % kept)
    check(member(result(node, "validateaddress", before), "ismine"), "the wallet's first address")
    node.stop()


def encryption_stopped(test):
    """A termination signal while encryptwallet makes a new pool of 100,000 keys ends the
    pool there: the node stops with the wallet encrypted and the keys made so far."""
    node = test.add_node()
    start_server(node, "-staking=0", "-keypool=10")
    first = result(node, "getnewaddress")
    node.stop()
    start_server(node, "-staking=0", "-keypool=100000")
    encrypting = threading.Thread(target=lambda: rpc(node, "encryptwallet", PASS))
    encrypting.start()
    node.wait_for_log("Encrypting Wallet with an nDeriveIterations of ", 60)
    time.sleep(3)
    node.send_signal(signal.SIGTERM)
    check_equal(node.wait_exit(150), 0, "exit status after SIGTERM during the encryption's new pool")
    encrypting.join(60)
    start_server(node, "-staking=0", "-keypool=100000")
    size = pool_size(node)
    check(0 < size < 100000, "the new pool ended at the signal (%d keys)" % size)
    check(member(result(node, "validateaddress", first), "ismine"), "the wallet's first address")
    value, error = rpc(node, "dumpprivkey", first)
    check(error is not None and error["code"] == -13, "the wallet is encrypted and locked: %r" % (error,))
    result(node, "walletpassphrase", PASS, 60)
    result(node, "dumpprivkey", first)
    node.stop()


def body(test):
    encryption_stopped(test)
    plain_raised(test)
    first_run_stopped(test)
    locked_drain(test)
    odd_sizes(test)
    big_pool(test)


if __name__ == "__main__":
    NodeTest("wallet_keypool").main(body)
