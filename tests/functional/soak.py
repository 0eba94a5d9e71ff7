#!/usr/bin/python3
"""A long run of four nodes under churn, sampled every 30 s, to find what a node that runs
for days fills and never empties. Not a CTest test (it takes most of an hour): run it by hand,

    MOSVANTREL_SOAK_MINUTES=35 /usr/bin/python3 tests/functional/soak.py

The nodes, on loopback: S1 and S2 stake (each on its own coins of a mined chain), W is a
wallet that pays and is paid, A is a wallet started again every few minutes (-addnode to S1
and W, or -connect to one of them). S1 and W run from start to end and are the ones whose
series count; every six minutes S2 and A are cut off from them for three minutes (started
again, S2 with -connect to nobody and A with -connect to S2 alone), S2 stakes a branch of its
own, and one side reorganises when they come back.

Churn, all the time: payments among the wallets, getnewaddress, listtransactions and
getbalance; many short RPC connections to S1 and W (a call, a head that never ends, a
connection that says nothing); hostile peers on S1 and W that send a version and leave, say
nothing for a while, or complete the handshake and offer transactions whose parents nobody
has (orphans), which they then leave.

Every 30 s, for each node: resident memory (VmRSS, and Rss/Anonymous of smaps_rollup), open
descriptors, threads, the sizes of debug.log, database/, blk*.dat, txleveldb/ and peers.dat,
the height, the peers, the pool, and the time getinfo, getpeerinfo and getblocktemplate take.
The samples go to soak-samples.csv in MOSVANTREL_SOAK_OUT (else build/soak-<time>/), and at
the end a table gives the first and last sample of each series of S1 and W with the slope per
hour (least squares over the second half of the run, after the warm-up), beside the counts of
what the churn did. The run fails only when a node dies or stops answering."""

import csv
import http.client
import json
import os
import random
import socket
import struct
import sys
import threading
import time

from framework import SOURCE_DIR, NodeTest, check, check_equal, wait_until
from network import RPCError, call, import_keys, load_chain, make_chain, start_server_node
from rpc_util import AUTH
from wirepeer import WirePeer

MINUTES = float(os.environ.get("MOSVANTREL_SOAK_MINUTES", "35"))
SAMPLE_EVERY = float(os.environ.get("MOSVANTREL_SOAK_SAMPLE_SECONDS", "30"))
CHAIN_BLOCKS = 240
PARTITION_EVERY = 6 * 60
PARTITION_FOR = 3 * 60
RESTART_A_EVERY = 150
# MOSVANTREL_SOAK_ORPHANS=0 leaves the orphans out (the pool of orphans fills to its bound
# over a run and hides slower growth).
ORPHANS = os.environ.get("MOSVANTREL_SOAK_ORPHANS", "1") != "0"


def quiet_call(node, method, *params, timeout=30):
    try:
        return call(node, method, *params, timeout=timeout)
    except Exception:
        return None


def timed(node, method, *params):
    started = time.monotonic()
    try:
        call(node, method, *params, timeout=60)
    except RPCError:
        pass
    except Exception:
        return -1.0
    return time.monotonic() - started


def dir_size(path):
    total = 0
    for root, _, files in os.walk(path):
        for f in files:
            try:
                total += os.path.getsize(os.path.join(root, f))
            except OSError:
                pass
    return total


def file_size(path):
    try:
        return os.path.getsize(path)
    except OSError:
        return 0


def proc_fields(pid):
    out = {}
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(("VmRSS:", "VmHWM:")):
                    out[line.split(":")[0]] = int(line.split()[1])
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith(("Rss:", "Anonymous:")):
                    out["smaps_" + line.split(":")[0]] = int(line.split()[1])
        out["fds"] = len(os.listdir("/proc/%d/fd" % pid))
        out["threads"] = len(os.listdir("/proc/%d/task" % pid))
    except OSError:
        pass
    return out


COLUMNS = ["t", "node", "pid", "VmRSS", "VmHWM", "smaps_Rss", "smaps_Anonymous", "fds", "threads", "debug_log",
           "database", "blk", "txleveldb", "peers_dat", "height", "peers", "mempool", "getinfo_ms",
           "getpeerinfo_ms", "getblocktemplate_ms"]


def sample(node, name, t0):
    row = {"t": round(time.monotonic() - t0, 1), "node": name}
    if not node.is_running():
        return row
    pid = node.process.pid
    row["pid"] = pid
    row.update(proc_fields(pid))
    row["debug_log"] = file_size(node.debug_log)
    row["database"] = dir_size(node.path("database"))
    row["blk"] = sum(file_size(node.path(f)) for f in os.listdir(node.net_dir) if f.startswith("blk"))
    row["txleveldb"] = dir_size(node.path("txleveldb"))
    row["peers_dat"] = file_size(node.path("peers.dat"))
    info = quiet_call(node, "getinfo") or {}
    row["height"] = info.get("blocks")
    row["peers"] = info.get("connections")
    pool = quiet_call(node, "getrawmempool")
    row["mempool"] = len(pool) if pool is not None else None
    for method in ("getinfo", "getpeerinfo", "getblocktemplate"):
        row[method + "_ms"] = round(timed(node, method) * 1000, 2)
    return row


class Churn:
    """The load: each kind of churn a thread, until stopped; counts what it did."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.stop_flag = threading.Event()
        self.threads = []
        self.counts = {}
        self.lock = threading.Lock()

    def count(self, what, n=1):
        with self.lock:
            self.counts[what] = self.counts.get(what, 0) + n

    def spawn(self, fn, *args):
        rng = random.Random(self.rng.randrange(1 << 30))
        t = threading.Thread(target=self._loop, args=(fn, rng) + args, daemon=True)
        self.threads.append(t)
        t.start()

    def _loop(self, fn, rng, *args):
        while not self.stop_flag.is_set():
            try:
                fn(rng, *args)
            except RPCError as e:
                self.count("refused: " + e.message[:40])
                time.sleep(0.2)
            except Exception as e:  # noqa: BLE001 - a node restarted under a call
                self.count("error " + type(e).__name__)
                time.sleep(0.2)

    def stop(self):
        self.stop_flag.set()
        for t in self.threads:
            t.join(60)


def rpc_client(rng, churn, node):
    kind = rng.randrange(10)
    if kind < 6:
        c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=30)
        try:
            for _ in range(rng.randint(1, 4)):  # kept alive for a few calls
                c.request("POST", "/", json.dumps({"method": rng.choice(["getinfo", "getblockcount", "getmininginfo",
                                                                          "getpeerinfo", "getrawmempool"]),
                                                   "params": [], "id": 1}),
                          {"Authorization": AUTH, "Content-Type": "application/json"})
                c.getresponse().read()
            churn.count("rpc calls")
        finally:
            c.close()
    elif kind < 8:
        # A head that never ends, closed after a while or left to the server's time-out.
        s = socket.create_connection(("127.0.0.1", node.rpcport), timeout=10)
        s.sendall(b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + AUTH.encode()[:rng.randint(0, 20)])
        time.sleep(rng.uniform(0, 7))
        s.close()
        churn.count("rpc unfinished heads")
    else:
        s = socket.create_connection(("127.0.0.1", node.rpcport), timeout=10)
        time.sleep(rng.uniform(0, 6))
        s.close()
        churn.count("rpc silent connections")
    time.sleep(rng.uniform(0, 0.05))


def random_orphan(rng):
    """A transaction whose parent nobody has (an input of a random txid), timestamped now."""
    raw = struct.pack("<iI", 1, int(time.time())) + b"\x01" + rng.randbytes(32) + struct.pack("<I", rng.randrange(4))
    raw += b"\x01\x51" + struct.pack("<I", 0xFFFFFFFF)
    raw += b"\x01" + struct.pack("<q", rng.randrange(1, 10 ** 8)) + b"\x01\x51"
    return raw + struct.pack("<I", 0)


def hostile_peer(rng, churn, node):
    kind = rng.randrange(10)
    if kind < 4:
        peer = WirePeer.connect(node.port, timeout=10)
        peer.send("version", peer.version_payload())
        time.sleep(rng.uniform(0, 0.3))
        peer.close()
        churn.count("peers version and leave")
    elif kind < 6:
        s = socket.create_connection(("127.0.0.1", node.port), timeout=10)
        time.sleep(rng.uniform(0, 15))
        s.close()
        churn.count("peers silent")
    else:
        peer = WirePeer.connect(node.port, timeout=20)
        try:
            peer.handshake(timeout=20)
            n = rng.randint(1, 30) if ORPHANS else 0
            for _ in range(n):
                peer.send("tx", random_orphan(rng))
            peer.send("getaddr")
            peer.ping(timeout=20)
            churn.count("orphans offered", n)
            time.sleep(rng.uniform(0, 5))
        finally:
            peer.close()
        churn.count("peers handshake and leave")
    time.sleep(rng.uniform(0, 0.2))


def wallet_work(rng, churn, payer, payees):
    op = rng.choice(["pay", "pay", "sendmany", "newaddress", "list", "balance"])
    if op == "pay":
        to = rng.choice(payees)
        address = quiet_call(to, "getnewaddress") if rng.random() < 0.3 else getattr(to, "soak_address", None)
        if address:
            call(payer, "sendtoaddress", address, round(rng.uniform(0.001, 0.05), 4))
            churn.count("payments")
    elif op == "sendmany":
        to = {quiet_call(p, "getnewaddress") or "": round(rng.uniform(0.001, 0.02), 4) for p in payees}
        to.pop("", None)
        if to:
            call(payer, "sendmany", "", to)
            churn.count("payments")
    elif op == "newaddress":
        call(payer, "getnewaddress", rng.choice(["", "soak"]))
        churn.count("new addresses")
    elif op == "list":
        call(payer, "listtransactions", "*", 50)
        churn.count("listings")
    else:
        call(payer, "getbalance")
    time.sleep(rng.uniform(0.2, 1.5))


def slope_per_hour(points):
    if len(points) < 3:
        return 0.0
    n = len(points)
    mt = sum(t for t, _ in points) / n
    mv = sum(v for _, v in points) / n
    var = sum((t - mt) ** 2 for t, _ in points)
    return 0.0 if var == 0 else sum((t - mt) * (v - mv) for t, v in points) / var * 3600


def summary(rows, names, minutes):
    half = minutes * 60 / 2
    lines = []
    for name in names:
        mine = [r for r in rows if r["node"] == name and r.get("pid")]
        pids = {r["pid"] for r in mine}
        if len(pids) != 1 or not mine:
            continue
        lines.append("%s (one process, %d samples)" % (name, len(mine)))
        lines.append("  %-22s %12s %12s %14s" % ("series", "first", "last", "slope/h (2nd half)"))
        for col in COLUMNS[3:]:
            pts = [(r["t"], float(r[col])) for r in mine if r.get(col) is not None]
            if not pts:
                continue
            late = [p for p in pts if p[0] >= half]
            lines.append("  %-22s %12g %12g %14.1f" % (col, pts[0][1], pts[-1][1], slope_per_hour(late)))
    return "\n".join(lines)


def body(test):
    out_dir = os.environ.get("MOSVANTREL_SOAK_OUT") or os.path.join(
        SOURCE_DIR, "build", "soak-%s" % time.strftime("%Y%m%d-%H%M%S"))
    os.makedirs(out_dir, exist_ok=True)
    seed = int(os.environ.get("MOSVANTREL_SOAK_SEED") or random.randrange(1 << 30))
    print("soak of %.0f minutes, seed %d, samples in %s" % (MINUTES, seed, out_dir), flush=True)

    chain = make_chain(test, CHAIN_BLOCKS)
    s1, s2, w, a = (test.add_node() for _ in range(4))
    names = {id(s1): "S1", id(s2): "S2", id(w): "W", id(a): "A"}
    for node in (s1, s2, w, a):
        load_chain(node, chain)
    # The stakers' coins: alternate blocks, so each has old coins for the whole run; W and A
    # get a few to pay with.
    stake_keys = chain.stakeable_keys(25, CHAIN_BLOCKS - 20)
    for node, keys in ((s1, stake_keys[0::4]), (s2, stake_keys[1::4]), (w, stake_keys[2::4]),
                       (a, stake_keys[3::4])):
        start_server_node(node, "-staking=0")
        import_keys(node, keys)
        check_equal(node.stop(), 0, "exit status after the key import")

    common = ["-keypool=20", "-logtimestamps"]
    start_server_node(s1, "-listen=1", *common)
    start_server_node(w, "-listen=1", "-staking=0", "-addnode=127.0.0.1:%d" % s1.port, *common)
    s2_joined = ["-listen=1", "-addnode=127.0.0.1:%d" % s1.port, "-addnode=127.0.0.1:%d" % w.port] + common
    # Cut off, S2 keeps A as its one peer (the minter stakes only with a peer).
    s2_alone = ["-listen=1", "-connect=127.0.0.1:1"] + common
    start_server_node(s2, *s2_joined)
    a_variants = [["-staking=0", "-addnode=127.0.0.1:%d" % s1.port, "-addnode=127.0.0.1:%d" % w.port],
                  ["-staking=0", "-connect=127.0.0.1:%d" % s1.port], ["-staking=0", "-connect=127.0.0.1:%d" % w.port]]
    start_server_node(a, *(a_variants[0] + common))
    for node in (s1, s2, w, a):
        node.soak_address = call(node, "getnewaddress")

    churn = Churn(seed)
    for node in (s1, w):
        for _ in range(6):
            churn.spawn(rpc_client, churn, node)
        for _ in range(4):
            churn.spawn(hostile_peer, churn, node)
    # The stakers do not pay: their change would be too young to stake, and the blocks stop.
    churn.spawn(wallet_work, churn, w, [s1, s2, a])
    churn.spawn(wallet_work, churn, a, [w, s1])

    rows = []
    t0 = time.monotonic()
    end = t0 + MINUTES * 60
    next_sample = t0
    next_partition = t0 + PARTITION_EVERY
    rejoin_at = None
    next_a = t0 + RESTART_A_EVERY
    a_turn = 0
    csv_path = os.path.join(out_dir, "soak-samples.csv")
    with open(csv_path, "w", newline="") as f:
        writer = csv.DictWriter(f, COLUMNS)
        writer.writeheader()
        while time.monotonic() < end:
            now = time.monotonic()
            for node in (s1, w):
                check(node.is_running(), "%s ended: %s" % (names[id(node)], node.stderr_text()[-2000:]))
            if now >= next_sample:
                for node in (s1, s2, w, a):
                    row = sample(node, names[id(node)], t0)
                    rows.append(row)
                    writer.writerow(row)
                f.flush()
                r1 = rows[-4]
                print("%6.0f s  S1 h=%s peers=%s rss=%s fds=%s thr=%s pool=%s | W rss=%s fds=%s thr=%s | %s" % (
                    r1["t"], r1.get("height"), r1.get("peers"), r1.get("VmRSS"), r1.get("fds"), r1.get("threads"),
                    r1.get("mempool"), rows[-2].get("VmRSS"), rows[-2].get("fds"), rows[-2].get("threads"),
                    dict(sorted(churn.counts.items()))), flush=True)
                next_sample += SAMPLE_EVERY
            if rejoin_at is None and now >= next_partition and now < end - PARTITION_FOR - 60:
                s2.stop()
                a.stop()
                start_server_node(s2, *s2_alone)
                start_server_node(a, *(["-staking=0", "-connect=127.0.0.1:%d" % s2.port] + common))
                rejoin_at = now + PARTITION_FOR
                churn.count("partitions")
            elif rejoin_at is not None and now >= rejoin_at:
                s2.stop()
                start_server_node(s2, *s2_joined)
                a.stop()
                start_server_node(a, *(a_variants[0] + common))
                rejoin_at = None
                next_partition = now + PARTITION_EVERY
                next_a = now + RESTART_A_EVERY
            if now >= next_a and rejoin_at is None:
                a_turn += 1
                a.stop()
                start_server_node(a, *(a_variants[a_turn % len(a_variants)] + common))
                churn.count("restarts of A")
                next_a = now + RESTART_A_EVERY
            time.sleep(1)
    churn.stop()
    reorgs = {names[id(n)]: n.log_text().count("REORGANIZE: Disconnect") for n in (s1, s2, w, a)}
    text = summary(rows, ["S1", "W"], MINUTES)
    text += "\nchurn: %s\nreorganisations: %s\n" % (dict(sorted(churn.counts.items())), reorgs)
    with open(os.path.join(out_dir, "soak-summary.txt"), "w") as f:
        f.write(text)
    print(text)
    for node in (s1, s2, w, a):
        if node.is_running():
            check_equal(node.stop(timeout=60), 0, "exit status of %s" % names[id(node)])


if __name__ == "__main__":
    NodeTest("soak").main(body)
