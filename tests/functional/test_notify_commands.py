#!/usr/bin/python3
"""The notification commands (-alertnotify, -blocknotify, -walletnotify) of a running node,
with commands that take their time, as a busy node meets them.

- A command that is still running holds nothing of the node but standard input, output
  and error: no RPC or peer socket, no file. The node's sockets are all close-on-exec. A
  client that reads an HTTP/1.0 reply to its end is not kept waiting by the command its
  call started. The node stops with status 0 while the command runs, and starts again on
  the same ports while the command lives on.
- An interrupt (SIGINT) sent to the node while a command runs stops it.
- A peer brings 100 blocks of the last hours, each a best-block change past the initial
  download: every change gets its command, all of them still running at the end; the node
  answers RPC meanwhile. A second peer's branch, one block longer from five blocks down,
  is one reorganisation and one command more, for its tip. The node stops with status 0.
- An import of 1,100 blocks paying the wallet, with a -walletnotify command that does not
  end: the queue keeps 1,000 waiting and says so in debug.log, and the import ends as usual.

The commands wait for a release file of the test (at most three minutes) and write their
process id, so the test can look at them and knows when they are gone."""

import hashlib
import os
import signal
import socket
import struct
import subprocess
import time

from framework import TEST_BLOCKS, TESTCHAIN_BINARY, NodeTest, check, check_equal, wait_until
from network import call, start_server_node
from rpc_util import can_connect, request
from wirepeer import Block, WirePeer, hash_hex, read_block_file

TESTNET_ALERT_KEY = (
    "307402010104201919a731ea8c22d95ee8fb7ac908065b476411d5fe872c8e8d6af5c69a01628ea00706052b8104000a"
    "a14403420004a6e9acb76e136b00a0fbe32b3e61b730e04341cbfcc06d06dbab9c4f57adb16ef8118d5e6ef6b81b4ad6"
    "c230abed1f644ac1144a2dad33a7b83c08bcfc2ea529")
O_CLOEXEC = 0o2000000
STORM_BLOCKS = 100
REORG_DEPTH = 5
PAYING_BLOCKS = 1100
QUEUE_MAX = 1000


class Commands:
    """Commands that record their process id (and any words they are given) under dir and
    hold until the test releases them; every set made is released when the test ends."""

    made = []

    def __init__(self, test, name):
        Commands.made.append(self)
        self.dir = os.path.join(test.tmpdir, name)
        os.makedirs(self.dir)
        self.pids_file = os.path.join(self.dir, "pids")
        self.words_file = os.path.join(self.dir, "words")
        self.release_file = os.path.join(self.dir, "release")

    def holding(self, words=""):
        record = "echo %s >> '%s'; " % (words, self.words_file) if words else ""
        return (record + "echo $$ >> '%s'; n=0; while [ ! -e '%s' ] && [ $n -lt 180 ]; do sleep 1; "
                "n=$((n+1)); done" % (self.pids_file, self.release_file))

    def lines(self, path):
        try:
            with open(path) as f:
                return [line.strip() for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def pids(self):
        return [int(p) for p in self.lines(self.pids_file)]

    def wait_for(self, count, timeout=60):
        return wait_until(lambda: len(self.pids()) >= count and self.pids(), timeout,
                          "%d commands running in %s" % (count, self.dir))

    def alive(self):
        return [p for p in self.pids() if os.path.exists("/proc/%d" % p)]

    def release(self):
        with open(self.release_file, "w"):
            pass
        wait_until(lambda: not self.alive(), 30, "the commands of %s to end" % self.dir)

    @classmethod
    def release_all(cls):
        for commands in cls.made:
            commands.release()


def descriptors(pid):
    """{fd: (target, flags)} of a process."""
    found = {}
    base = "/proc/%d/fd" % pid
    for name in os.listdir(base):
        try:
            target = os.readlink(os.path.join(base, name))
            with open("/proc/%d/fdinfo/%s" % (pid, name)) as f:
                flags = int(next(l for l in f if l.startswith("flags:")).split()[1], 8)
        except (FileNotFoundError, StopIteration):
            continue
        found[int(name)] = (target, flags)
    return found


def send_alert(node, message, alert_id):
    """sendalert as a client that sends HTTP/1.0 and reads the reply to the end of the
    connection; returns the seconds until the end."""
    body = ('{"method": "sendalert", "params": ["%s", "%s", 0, 99999999, 1, %d], "id": 1}'
            % (message, TESTNET_ALERT_KEY, alert_id))
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", node.rpcport), timeout=30) as s:
        s.sendall(request(body, version=b"HTTP/1.0"))
        data = b""
        while True:
            try:
                chunk = s.recv(65536)
            except socket.timeout:
                raise AssertionError("the reply to sendalert did not end within 30 s: %r" % data)
            if not chunk:
                break
            data += chunk
    check(b'"nID":%d' % alert_id in data, "sendalert processed the alert: %r" % data)
    return time.monotonic() - started


def check_descriptors_and_restart(test):
    node = test.add_node()
    commands = Commands(test, "alert")
    start_server_node(node, "-staking=0", "-alertnotify=" + commands.holding())
    peer = WirePeer.connect(node.port)
    peer.handshake()
    seconds = send_alert(node, "Descriptors", 1)
    check(seconds < 10, "the client waited %.1f s for the end of its reply" % seconds)
    shell = commands.wait_for(1)[0]
    held = descriptors(shell)
    check_equal(sorted(held), [0, 1, 2], "descriptors of the running command %r" % held)

    # An RPC client that is connected (its connection has a handler) and a peer.
    rpc_client = socket.create_connection(("127.0.0.1", node.rpcport), timeout=10)
    time.sleep(0.5)
    sockets = {fd: v for fd, v in descriptors(node.process.pid).items() if v[0].startswith("socket:")}
    check(len(sockets) >= 4, "the node's listening, peer and client sockets: %r" % sockets)
    open_to_children = {fd: v for fd, v in sockets.items() if not v[1] & O_CLOEXEC}
    check_equal(open_to_children, {}, "the node's sockets without close-on-exec")
    rpc_client.close()
    peer.close()

    started = time.monotonic()
    call(node, "stop")
    check_equal(node.wait_exit(30), 0, "exit status of a stop while the command runs")
    print("stopped in %.2f s with the command running" % (time.monotonic() - started))
    check_equal(commands.alive(), [shell], "the command outlives the node")

    start_server_node(node, "-staking=0")
    check_equal(call(node, "getblockcount"), 0, "the restarted node answers on its RPC port")
    check(can_connect(node.port), "the restarted node listens on its peer port")
    check("Address already in use" not in node.stderr_text() + node.new_log(), "no port was taken")

    # An interrupt while a command runs stops the node as it would without one.
    node.stop()
    interrupted = Commands(test, "interrupt")
    start_server_node(node, "-staking=0", "-alertnotify=" + interrupted.holding())
    send_alert(node, "Interrupt", 2)
    interrupted.wait_for(1)
    started = time.monotonic()
    node.send_signal(signal.SIGINT)
    check_equal(node.wait_exit(30), 0, "exit status after SIGINT with a command running")
    print("SIGINT stopped the node in %.2f s with a command running" % (time.monotonic() - started))


# ---- blocks of the last hours ----

# The test network's limit of proof-of-work targets (compact 1f00ffff), which a chain keeps
# at the target spacing of 90 s; blocks closer together would raise the work.
LIMIT_BITS = 0x1F00FFFF
LIMIT_TARGET = 0xFFFF << 224
SPACING = 90


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def mine(header76):
    first = hashlib.sha256(header76[:64])
    tail = header76[64:]
    for nonce in range(1 << 32):
        n = nonce.to_bytes(4, "little")
        h = first.copy()
        h.update(tail + n)
        digest = hashlib.sha256(h.digest()).digest()
        if digest[31] == 0 and digest[30] == 0 and int.from_bytes(digest, "little") <= LIMIT_TARGET:
            return header76 + n
    raise AssertionError("no nonce")


def recent_chain(count, fork=None, extra=0):
    """count proof-of-work blocks on the test-network genesis whose last lies a little
    ahead of now and the others SPACING s apart before it, so that a node on any of them is
    past its initial download (a tip less than eight hours old). The coinbases are those of
    the shared test chain at the same heights with the new time.

    With fork (a chain made here and a height), a branch of it instead: the chain's blocks
    up to that height, then blocks of its own (their coinbases a second older) up to extra
    heights past the chain's tip."""
    template = read_block_file(TEST_BLOCKS)
    last_time = fork[0][-1].time if fork else int(time.time()) + 120
    kept = fork[0][:fork[1]] if fork else []
    prev = kept[-1].hash if kept else template[0].prev_hash
    blocks = list(kept)
    for height in range(len(kept) + 1, count + extra + 1):
        when = last_time - SPACING * (count - height)
        coinbase = template[height - 1].raw[81:-1]  # one transaction, then an empty signature
        coinbase = coinbase[:4] + struct.pack("<I", when - (1 if fork else 0)) + coinbase[8:]
        header = mine(struct.pack("<i", 1) + prev + sha256d(coinbase) + struct.pack("<II", when, LIMIT_BITS))
        block = Block(header + b"\x01" + coinbase + b"\x00")
        blocks.append(block)
        prev = block.hash
    return blocks


def process_status(pid):
    with open("/proc/%d/status" % pid) as f:
        fields = dict(line.split(":", 1) for line in f)
    return int(fields["Threads"]), int(fields["VmRSS"].split()[0])


def check_block_storm(test):
    started = time.monotonic()
    blocks = recent_chain(STORM_BLOCKS)
    print("mined %d recent blocks in %.1f s" % (len(blocks), time.monotonic() - started))
    node = test.add_node()
    commands = Commands(test, "blocks")
    start_server_node(node, "-staking=0", "-blocknotify=" + commands.holding("%s"))
    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=len(blocks))
    slowest = [0.0]

    def tip_reached():
        asked = time.monotonic()
        height = call(node, "getblockcount", timeout=30)
        slowest[0] = max(slowest[0], time.monotonic() - asked)
        return height == len(blocks)

    started = time.monotonic()
    peer.serve_blocks(blocks, tip_reached, timeout=240)
    print("%d blocks taken in %.1f s, slowest getblockcount %.2f s" % (len(blocks), time.monotonic() - started,
                                                                  slowest[0]))
    check(slowest[0] < 10, "getblockcount answered within 10 s while the commands started")
    # Every switch past the first (from the genesis block, which is old) runs the command.
    commands.wait_for(len(blocks) - 1)
    hashes = commands.lines(commands.words_file)
    expected = [hash_hex(b.hash) for b in blocks]
    check(set(expected[1:]) <= set(hashes) <= set(expected) and len(hashes) == len(set(hashes)),
          "one command per best-block change: %d run for %d blocks" % (len(hashes), len(blocks)))
    threads, rss = process_status(node.process.pid)
    print("%d commands running: the node has %d threads, %d KiB resident" % (len(commands.alive()), threads, rss))
    check_equal(len(commands.alive()), len(hashes), "commands still running")

    # A reorganisation onto a branch one block longer is one change: one more command,
    # for the branch's tip.
    branch = recent_chain(len(blocks), fork=(blocks, len(blocks) - REORG_DEPTH), extra=1)
    other = WirePeer.connect(node.port)
    other.handshake(start_height=len(branch))
    for block in branch[len(blocks) - REORG_DEPTH:]:
        other.send("block", block.raw)
    wait_until(lambda: call(node, "getbestblockhash") == hash_hex(branch[-1].hash), 120, "the switch to the branch")
    commands.wait_for(len(hashes) + 1)
    check_equal(commands.lines(commands.words_file)[len(hashes):], [hash_hex(branch[-1].hash)],
                "the commands of the reorganisation")
    check_equal(call(node, "getblockcount"), len(branch), "the height on the branch")

    started = time.monotonic()
    check_equal(node.stop(), 0, "exit status of a stop with %d commands running" % len(hashes))
    print("stopped in %.2f s" % (time.monotonic() - started))


def check_wallet_queue(test):
    node = test.add_node()
    start_server_node(node, "-staking=0")
    pubkey = call(node, "validateaddress", call(node, "getnewaddress"))["pubkey"]
    check_equal(node.stop(), 0, "exit status")
    paying = os.path.join(test.tmpdir, "paying.dat")
    subprocess.run([TESTCHAIN_BINARY, "--pay", pubkey, str(PAYING_BLOCKS), paying], check=True, timeout=280,
                   stdout=subprocess.DEVNULL)
    commands = Commands(test, "wallet")
    status, out, err = node.run("-staking=0", "-loadblock=" + paying, "-walletnotify=" + commands.holding("%s"),
                                timeout=240)
    check_equal(status, 0, "exit status of the import: %s %s" % (out, err))
    commands.wait_for(1)
    log = node.new_log()
    check(("walletnotify: %d commands waiting; " % QUEUE_MAX) in log and "and later changes are not notified" in log,
          "the queue's bound in debug.log")
    check_equal(len(commands.alive()), 1, "the one command that held the queue, still running")


def body(test):
    try:
        check_descriptors_and_restart(test)
        check_block_storm(test)
        check_wallet_queue(test)
    finally:
        Commands.release_all()


if __name__ == "__main__":
    NodeTest("notify_commands").main(body)
