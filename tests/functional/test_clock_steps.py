#!/usr/bin/python3
"""A wall clock stepped while the node runs (the node's own clock, moved by the preloaded
clock shift; the machine's is left alone).

- A timed unlock ends after its seconds whatever the clock does: stepped back a day, an
  unlock of 6 s relocks within seconds (timed by the wall clock alone it stayed open for
  that day), and getinfo's unlocked_until shows the relock on the new clock; stepped forward
  two hours, an unlock of an hour relocks at once, early rather than late, and
  unlocked_until reads 0 after either.
- A change to the wallet made just before the clock is set back a day is flushed to
  wallet.dat within seconds, not a day later.
- The passphrase's derivation count is calibrated on a clock that steps: while the clock
  jumps between now and an hour ahead every half millisecond, walletpassphrasechange still
  gives the wallet's master key a count near the one encryptwallet chose on a steady clock
  (read back from wallet.dat with db5.3_dump), not the floor of 25,000 that a duration of
  an hour, or of less than nothing, leaves.
- The peers' offset follows a step of the clock: an hour slow, four peers give the offset of
  an hour; set right, getinfo's timeoffset reads 0 and the adjusted clock stays right (it
  ran an hour ahead, so that every block the node staked was an hour in the future), and
  so it stays when a further peer comes."""

import shutil
import struct
import subprocess
import threading
import time

from clock_util import ClockShift
from framework import NodeTest, SkipTest, check, check_equal, wait_until
from p2p_util import read_varint, varint
from rpc_util import member, result, rpc, start_server, wait_stopped
from wirepeer import WirePeer

PASSES = ["correct horse", "battery staple"]
FLOOR = 25000


def unlocked_until(node):
    return member(result(node, "getinfo"), "unlocked_until")


def is_locked(node):
    value, error = rpc(node, "dumpprivkey", node.address)
    return error is not None and error["code"] == -13


def master_key_iterations(node):
    """nDeriveIterations of each "mkey" record of wallet.dat, as db5.3_dump shows them."""
    out = subprocess.run(["db5.3_dump", node.path("wallet.dat")], stdout=subprocess.PIPE, check=True).stdout.decode()
    body = out.split("HEADER=END\n", 1)[1].split("DATA=END", 1)[0].split()
    prefix = varint(4) + b"mkey"
    counts = []
    for key, value in ((bytes.fromhex(body[i]), bytes.fromhex(body[i + 1])) for i in range(0, len(body), 2)):
        if not key.startswith(prefix):
            continue
        pos = 0
        for _ in range(2):  # the encrypted key and the salt
            n, pos = read_varint(value, pos)
            pos += n
        _, iterations = struct.unpack_from("<II", value, pos)
        counts.append(iterations)
    return counts


def relock_after_steps(node, clock):
    # Back a day: the wall clock's wake time is now a day away, the unlock's 6 s are not;
    # getinfo shows the relock time on the new clock within a second.
    result(node, "walletpassphrase", PASSES[0], 6)
    until = time.time() + 6
    check(not is_locked(node), "walletpassphrase did not unlock")
    clock.step(-86400)
    started = time.monotonic()
    time.sleep(1.5)
    shown = unlocked_until(node)
    check(until - 86400 - 2 <= shown <= until - 86400 + 1,
          "unlocked_until %d after the clock went back a day, for a relock at %d" % (shown, until - 86400))
    wait_until(lambda: is_locked(node), 30, "the relock of a 6 s unlock after the clock went back a day")
    check(time.monotonic() - started < 15, "the relock came %.1f s after the step" % (time.monotonic() - started))
    check_equal(unlocked_until(node), 0, "unlocked_until after the relock")

    # Forward two hours past an unlock of an hour: locked at once, not an hour later.
    result(node, "walletpassphrase", PASSES[0], 3600)
    check(not is_locked(node), "walletpassphrase did not unlock")
    clock.step(7200)
    wait_until(lambda: is_locked(node), 10, "the relock of an hour's unlock after the clock went two hours on")
    check_equal(unlocked_until(node), 0, "unlocked_until after the early relock")
    clock.set(0)


def flush_after_a_step_back(node, clock):
    # Quiet first, so that the flush looked for is the one of the change below.
    def quiet():
        before = node.new_log().count("Flushed wallet.dat")
        time.sleep(2.5)
        return node.new_log().count("Flushed wallet.dat") == before
    wait_until(quiet, 30, "a quiet wallet")
    mark = len(node.new_log())
    result(node, "setaccount", node.address, "changed")
    time.sleep(0.8)  # the flush thread has seen the change, and waits for a second of quiet
    clock.step(-86400)
    started = time.monotonic()
    wait_until(lambda: "Flushed wallet.dat" in node.new_log()[mark:], 20,
               "the flush of a change made just before the clock went back a day")
    check(time.monotonic() - started < 10, "the flush came %.1f s after the step" % (time.monotonic() - started))
    clock.set(0)


def calibration_on_a_stepping_clock(node, clock):
    (steady,) = master_key_iterations(node)
    check(steady > FLOOR, "encryptwallet on a steady clock chose %d iterations" % steady)
    stop = threading.Event()

    def jump():
        ahead = False
        while not stop.is_set():
            ahead = not ahead
            clock.set(3600 if ahead else 0)
            time.sleep(0.0005)
        clock.set(0)
    jumper = threading.Thread(target=jump)
    jumper.start()
    counts = []
    try:
        for n in range(4):
            check_equal(result(node, "walletpassphrasechange", PASSES[n % 2], PASSES[(n + 1) % 2]), None,
                        "walletpassphrasechange %d" % n)
            counts.append(master_key_iterations(node)[0])
    finally:
        stop.set()
        jumper.join()
    logged = [int(line.rsplit(" ", 1)[1]) for line in node.new_log().splitlines()
              if line.startswith("Wallet passphrase changed to an nDeriveIterations of ")]
    check_equal(logged, counts, "the counts logged and those in wallet.dat")
    # The load of the machine may move an honest count by some, never to a tenth.
    for count in counts:
        check(count > FLOOR and count * 10 > steady,
              "counts on a stepping clock %r beside %d on a steady one" % (counts, steady))


def adjusted_time(node):
    """The node's network-adjusted clock, as the time of a transaction it makes now."""
    raw = result(node, "createrawtransaction", [{"txid": "cd" * 32, "vout": 0}], {node.address: 1})
    return member(result(node, "decoderawtransaction", raw), "time")


def offset_after_the_clock_is_set_right(node, clock):
    # An hour slow: four peers on the right time (each from an address of its own, as one
    # address counts once) give the median offset of an hour.
    clock.set(-3600)
    peers = []
    for n in range(4):
        peer = WirePeer.connect(node.port, source="127.0.0.%d" % (n + 2))
        peer.handshake()
        peers.append(peer)
    wait_until(lambda: member(result(node, "getinfo"), "timeoffset") == 3600, 20, "the peers' offset of an hour")
    check(abs(adjusted_time(node) - time.time()) <= 5, "the adjusted clock is right while the clock is an hour slow")
    # Set right: the peers' hour is no longer to be added.
    clock.set(0)
    check_equal(member(result(node, "getinfo"), "timeoffset"), 0, "timeoffset once the clock is set right")
    adjusted = adjusted_time(node)
    check(abs(adjusted - time.time()) <= 5, "the adjusted clock %d once the clock is set right, at %d"
          % (adjusted, time.time()))
    # A fifth peer, on the right time, is measured against the clock as it is now.
    peer = WirePeer.connect(node.port, source="127.0.0.6")
    peer.handshake()
    peers.append(peer)
    wait_until(lambda: "The clock was stepped +3600 s since the last time sample" in node.new_log(), 20,
               "the samples moved by the step")
    check_equal(member(result(node, "getinfo"), "timeoffset"), 0, "timeoffset after the next peer")
    for peer in peers:
        peer.close()


def body(test):
    if not shutil.which("db5.3_dump"):
        raise SkipTest("db5.3_dump is not installed")
    clock = ClockShift(test)
    node = test.add_node()
    start_server(node)
    node.address = result(node, "getnewaddress")
    result(node, "encryptwallet", PASSES[0])
    wait_stopped(node)
    start_server(node)
    check(is_locked(node), "the wallet is not locked after encryption")

    relock_after_steps(node, clock)
    flush_after_a_step_back(node, clock)
    calibration_on_a_stepping_clock(node, clock)
    offset_after_the_clock_is_set_right(node, clock)
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("clock_steps").main(body)
