#!/usr/bin/python3
"""The stake minter beside a memory pool of 20,000 transactions, on an idle machine and with
every core busy.

A chain of 33 blocks: three coinbases of 10,000 anyone-can-spend outputs each, 27 paying the
miner's wallet (its first coins 20 blocks deep and hours old, so they can stake), and three
blocks confirming 30,000 transactions that spend the split outputs one each. A pool of
20,000 spends of those transactions, one parent each as in real traffic, makes a block
template read 20,000 parents: most of a second under the chain lock. Each node below starts
from a copy of the miner's data directory, has three scripted peers and is sent the 20,000
spends by one of them; then, for a while, sendrawtransaction (each a new spend, so the pool
keeps changing), getinfo and a ping of another peer are timed one after another.

- -staking=0, an empty wallet: the reference, idle and loaded, and the time of one
  template here (a getblocktemplate).
- The minter on an empty wallet: nothing can stake, so no template is built; the calls take
  what they take beside no minter (a template on every pass that saw the pool change made a
  tenth of the calls wait 750 ms here, and with every core busy 10 to 18 s, the minter
  holding the chain lock at the lowest priority).
- The minter on the funded wallet, every core busy: it builds templates, at the node's
  priority, and searches at the lowest on a thread of its own; calls wait for at most a
  template or two built at the busy machine's pace (up to 14 to 25 s here while the minter
  built at the lowest priority, 3.4 to 4.4 s at the node's).

Figures of the run are printed. The load is twice as many busy processes as cores
(load_util.py); CTest runs this scenario alone.
"""

import os
import shutil
import socket
import struct
import threading
import time

from framework import NodeTest, check, check_equal, wait_until
from load_util import machine_load
from rpc_util import result, start_server
from test_mempool_load import mine_block, tx_bytes
from test_mining_rpc_load import Client, coinbase_parts, mine_ex, read_varint, txid
from wirepeer import PeerClosed, WirePeer, u64

OP_TRUE = b"\x51"
POOL = 20000
SPLIT = 10000  # outputs of each split coinbase, and transactions of each confirming block
SPLITS = 3     # 30,000 parents: the pool and 10,000 spare spends for sendrawtransaction
BLOCKS = 30
FEE = 100000
PAD = 200      # bytes pushed by each pooled spend: 3,000 of them fill a template
IDLE_SECONDS = 8
LOADED_SECONDS = 12
# The lowest priority a thread gets on this platform (20 is taken as 19).
LOWEST_NICE = 19


class ListeningPeer:
    """A scripted peer whose own thread reads everything the node sends, answers its pings
    and notes the pongs, so that the node's sends never back up and a ping can be timed."""

    def __init__(self, port):
        self.wire = WirePeer.connect(port)
        self.wire.handshake()
        self.send_lock = threading.Lock()
        self.pongs = {}
        self.arrived = threading.Condition()
        self.stopping = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def send(self, command, payload=b""):
        with self.send_lock:
            self.wire.send(command, payload)

    def _read(self):
        while not self.stopping:
            try:
                command, payload = self.wire.receive(timeout=1)
            except socket.timeout:
                continue
            except (PeerClosed, OSError, ValueError):
                return
            if command == "ping" and len(payload) >= 8:
                self.send("pong", payload[:8])
            elif command == "pong":
                with self.arrived:
                    self.pongs[payload[:8]] = time.monotonic()
                    self.arrived.notify_all()

    def ping(self, timeout=300):
        """Seconds until the node answers a ping."""
        nonce = u64(int.from_bytes(os.urandom(8), "little"))
        started = time.monotonic()
        self.send("ping", nonce)
        with self.arrived:
            self.arrived.wait_for(lambda: nonce in self.pongs, timeout)
            check(nonce in self.pongs, "a pong within %d s" % timeout)
            return self.pongs.pop(nonce) - started

    def close(self):
        self.stopping = True
        self.reader.join(5)
        self.wire.close()


def build_chain(test):
    """Mines the chain on a node that does not stake and stops it; returns the node and the
    confirmed parents as (txid, value of output 0)."""
    miner = test.add_node()
    start_server(miner, "-staking=0")
    peer = ListeningPeer(miner.port)  # work is handed out only to a node with a peer
    client = Client(miner, timeout=600)
    wait_until(lambda: client.call("getwork")[1] is None, 60, "work from the miner", interval=0.5)
    now = int(time.time())
    splits = []
    for height in range(1, BLOCKS + 1):
        outputs = (lambda value: [(value // SPLIT, OP_TRUE)] * SPLIT) if height <= SPLITS else None
        coinbase = mine_ex(miner, now - 600 * (BLOCKS + 1 - height), outputs)
        if height <= SPLITS:
            head, _ = coinbase_parts(coinbase)
            _, pos = read_varint(coinbase, len(head))
            splits.append((txid(coinbase), struct.unpack_from("<q", coinbase, pos)[0]))
    stamp = int(time.time()) - 300
    parents = []
    for split_txid, value in splits:
        spends = [tx_bytes([(split_txid, n)], [(value - FEE, OP_TRUE)], stamp) for n in range(SPLIT)]
        mine_block(client, spends)
        parents += [(txid(raw), value - FEE) for raw in spends]
    check_equal(client.result("getblockcount"), BLOCKS + SPLITS, "the chain's height")
    client.close()
    peer.close()
    miner.stop()
    return miner, parents


def name_and_nice(stat_path):
    with open(stat_path) as f:
        stat = f.read()
    # Fields after the name: the state is the first, the nice value the seventeenth.
    return stat[stat.index("(") + 1:stat.rindex(")")], int(stat[stat.rindex(")") + 2:].split()[16])


def thread_priorities(node):
    """The nice value of the node's process and {thread name: nice value} of its threads."""
    found = {}
    task_dir = "/proc/%d/task" % node.process.pid
    for tid in os.listdir(task_dir):
        try:
            name, nice = name_and_nice(os.path.join(task_dir, tid, "stat"))
        except FileNotFoundError:
            continue  # the thread ended meanwhile
        found.setdefault(name, nice)
    return name_and_nice("/proc/%d/stat" % node.process.pid)[1], found


def quantiles(values):
    values = sorted(values)
    return "median %.1f ms, 90%% %.1f ms, max %.1f ms (%d calls)" % (
        1000 * values[len(values) // 2], 1000 * p90(values), 1000 * values[-1], len(values))


def p90(values):
    values = sorted(values)
    return values[int(len(values) * 0.9)]


class Run:
    """One node started from a copy of the miner's data directory, with its peers, its pool
    filled, and the spends it has not been sent yet."""

    def __init__(self, test, miner, spends, label, empty_wallet, *args):
        self.label = label
        self.node = test.add_node()
        shutil.rmtree(self.node.datadir)
        shutil.copytree(miner.datadir, self.node.datadir)
        if empty_wallet:
            os.remove(self.node.path("wallet.dat"))
            shutil.rmtree(self.node.path("database"), ignore_errors=True)
        os.remove(self.node.debug_log)
        start_server(self.node, "-logtimestamps", *args)
        # Three peers, so that the minter does not wait a minute for more.
        self.peers = [ListeningPeer(self.node.port) for _ in range(3)]
        self.client = Client(self.node, timeout=600)
        started = time.monotonic()
        for i, raw in enumerate(spends[:POOL]):
            self.peers[0].send("tx", raw)
            if i % 200 == 199:
                self.peers[0].ping()  # keeps within the node's receive buffer
        self.peers[0].ping()
        check_equal(len(self.client.result("getrawmempool")), POOL, "%s: the pool" % label)
        print("%s: %d spends pooled in %.1f s" % (label, POOL, time.monotonic() - started), flush=True)
        self.spare = iter(spends[POOL:])

    def wait_for_minter(self):
        """Waits until the minter has made its first pass (the search window is set then)."""
        wait_until(lambda: self.client.result("getstakinginfo")["Search Interval"] > 0, 120,
                   "%s: the minter's first pass" % self.label, interval=0.5)

    def sample(self, seconds, what):
        """Times sendrawtransaction, getinfo and a ping, one after another, for seconds."""
        sends, infos, pings = [], [], []
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            raw = next(self.spare)
            started = time.monotonic()
            check_equal(self.client.result("sendrawtransaction", raw.hex()), txid(raw), "a spend sent")
            sends.append(time.monotonic() - started)
            started = time.monotonic()
            self.client.result("getinfo")
            infos.append(time.monotonic() - started)
            pings.append(self.peers[1].ping())
            time.sleep(0.2)
        for name, values in (("sendrawtransaction", sends), ("getinfo", infos), ("ping", pings)):
            print("%s, %s: %s %s" % (self.label, what, name, quantiles(values)), flush=True)
        return sends, infos, pings

    def template_seconds(self):
        """The time of one getblocktemplate of this pool."""
        started = time.monotonic()
        template = self.client.result("getblocktemplate")
        took = time.monotonic() - started
        print("%s: a template of %d transactions in %.0f ms" % (self.label, len(template["transactions"]), 1000 * took),
              flush=True)
        return took

    def stop(self):
        for peer in self.peers:
            peer.close()
        self.client.close()
        self.node.stop(timeout=300)


def body(test):
    miner, parents = build_chain(test)
    stamp = int(time.time()) - 120
    spends = [tx_bytes([(parent, 0)], [(value - FEE, OP_TRUE)], stamp, pad=PAD) for parent, value in parents]

    # The reference: no minter.
    ref = Run(test, miner, spends, "-staking=0", True, "-staking=0")
    template = ref.template_seconds()
    ref_idle, _, _ = ref.sample(IDLE_SECONDS, "idle")
    with machine_load() as load:
        print("load: %s" % load.describe(), flush=True)
        ref_template_loaded = ref.template_seconds()
        ref_loaded, _, _ = ref.sample(LOADED_SECONDS, "loaded")
    ref.stop()

    # A wallet that cannot stake: the calls wait for no template.
    empty = Run(test, miner, spends, "empty wallet", True)
    empty.wait_for_minter()
    sends, infos, pings = empty.sample(IDLE_SECONDS, "idle")
    bound = max(template / 4, 10 * p90(ref_idle), 0.02)
    for name, values in (("sendrawtransaction", sends), ("getinfo", infos), ("ping", pings)):
        check(p90(values) <= bound, "empty wallet, idle: 90%% of %s within %.0f ms (a quarter of a template), not "
              "%.0f ms" % (name, 1000 * bound, 1000 * p90(values)))
    with machine_load():
        sends, infos, pings = empty.sample(LOADED_SECONDS, "loaded")
    bound = max(ref_template_loaded / 4, 20 * max(ref_loaded), 0.2)
    for name, values in (("sendrawtransaction", sends), ("getinfo", infos), ("ping", pings)):
        check(max(values) <= bound, "empty wallet, loaded: every %s within %.0f ms, not %.0f ms"
              % (name, 1000 * bound, 1000 * max(values)))
    mining = empty.client.result("getmininginfo")
    check_equal(mining["current block tx"], 0, "transactions of the last template on the empty wallet's node")
    empty.stop()

    # The funded wallet: templates at the node's priority, the search at the lowest.
    funded = Run(test, miner, spends, "funded wallet", False)
    check(funded.client.result("getbalance") > 0, "the funded wallet holds coins")
    funded.wait_for_minter()
    with machine_load():
        sends, _, _ = funded.sample(LOADED_SECONDS, "loaded")
        node_nice, priorities = thread_priorities(funded.node)
    print("funded wallet: thread priorities %s" % sorted(priorities.items()), flush=True)
    # Thread names keep 15 characters: "mosVantrel-miner" shows as "mosVantrel-mine".
    check_equal(priorities.get("mosVantrel-mine"), node_nice, "the minter thread's priority (it builds templates)")
    check_equal(priorities.get("mosVantrel-kern"), LOWEST_NICE, "the priority of the minter's search thread")
    bound = 4 * ref_template_loaded + 2
    check(max(sends) <= bound, "funded wallet, loaded: every sendrawtransaction within %.1f s (four templates at "
          "this load), not %.1f s" % (bound, max(sends)))
    funded.stop()


if __name__ == "__main__":
    NodeTest("stake_minter_pool").main(body)
