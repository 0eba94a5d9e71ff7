#!/usr/bin/python3
"""A node with a wallet killed (SIGKILL) again and again at random moments of mixed real
work, and checked after every restart.

Node W, the victim, follows its one peer P (-connect). P is fed blocks of real size (16 KB,
a hundred signed inputs each, from mosVantrel-testchain --inputs) through submitblock and
relays them; three more nodes keep P company so that its minter may stake, and one of them,
H, pays W. While W runs, a worker thread drives its wallet through RPC: payments to P
(sendtoaddress, sendmany, some gathering many coins), new addresses, key-pool top-ups and
backups, while H pays the addresses W handed out. W is killed at a random moment and
started again: every fifth time with -rescan, every fifth with -salvagewallet, a few more
at random, some of them killed again in the middle of their start-up (of the salvage, or
of the rescan after it) or after P got more blocks. Once the blocks of real size are all
fed, P stakes (on coins a block of the old chain gave it), so the payments get confirmed.

After each start:
- every block of W's best chain from the genesis block is readable and linked, and its tip
  becomes P's tip;
- every address W handed out is still its own (validateaddress ismine), every payment it
  returned a txid for is still in its wallet (but those a salvage forgets while they wait
  in the pools: it keeps keys alone), every transaction it listed as confirmed before and
  every payment confirmed in a block it holds is in listtransactions;
- checkwallet finds no coin marked spent that is not or the other way round, no coin is
  listed twice, and the balance is what listunspent counts;
- at times (and at the end) W's balance, coins and transactions are compared with what a
  -rescan of the same wallet gives, P holding its stake back meanwhile; at times (and at
  the end) W is stopped in order and wallet.dat checked with db5.3_verify and db5.3_dump,
  which must hold a key for every address handed out; the data directory holds no growing
  leftovers (the salvages' wallet.<time>.bak files aside) and at most three database logs.

MOSVANTREL_KILL_LOOP_SEED replays a run (the seed is printed), MOSVANTREL_KILL_LOOP_KILLS
sets the number of kills (default 14)."""

import os
import random
import re
import shutil
import struct
import subprocess
import threading
import time

from framework import TESTCHAIN_BINARY, NodeTest, TestFailure, check, check_equal, wait_until
from network import SERVER_ARGS, RPCError, amount, call, start_server_node
from wirepeer import read_block_file

KILLS = int(os.environ.get("MOSVANTREL_KILL_LOOP_KILLS", "14"))
H_COINBASES = 40     # blocks 1 to 40 pay H, who pays W
STAKE_COINS = 60     # block 41 pays P coins to stake
STAKE_COIN = 5000
W_COINBASES = 100    # blocks 42 to 141 pay W
BIG_BLOCKS = 160     # blocks 142 to 301 of real size, fed to P during the loop
BIG_INPUTS = 100


def testchain(*args, timeout=300):
    subprocess.run([TESTCHAIN_BINARY] + [str(a) for a in args], check=True, timeout=timeout,
                   stdout=subprocess.DEVNULL)


def quiet_call(node, method, *params, timeout=30):
    """A call that may meet the node killed: None when it did not complete."""
    try:
        return call(node, method, *params, timeout=timeout)
    except Exception:
        return None


class Worker:
    """Drives W's wallet from a thread of its own until stopped; remembers what W handed
    out (addresses, txids) only when the call completed."""

    def __init__(self, rng, w, payer, p_addresses, ledger):
        self.rng = random.Random(rng.randrange(1 << 30))
        self.w, self.payer, self.p_addresses, self.ledger = w, payer, p_addresses, ledger
        self.stop_flag = threading.Event()
        self.thread = None

    def start(self):
        self.stop_flag.clear()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def stop(self):
        self.stop_flag.set()
        if self.thread:
            self.thread.join(60)

    def run(self):
        rng, w, payer, ledger = self.rng, self.w, self.payer, self.ledger
        while not self.stop_flag.is_set():
            op = rng.choice(["send", "send", "sendmany", "newaddress", "newaddress", "refill", "backup",
                             "paid", "paid", "gather"])
            try:
                if op == "send":
                    txid = call(w, "sendtoaddress", rng.choice(self.p_addresses), round(rng.uniform(0.01, 0.5), 4))
                    ledger["sent"].add(txid)
                elif op == "sendmany":
                    to = {a: round(rng.uniform(0.01, 1), 4) for a in rng.sample(self.p_addresses, rng.randint(2, 5))}
                    txid = call(w, "sendmany", "", to)
                    ledger["sent"].add(txid)
                elif op == "gather":
                    # A payment that needs many of W's coins.
                    txid = call(w, "sendtoaddress", rng.choice(self.p_addresses), round(rng.uniform(5, 15), 4))
                    ledger["sent"].add(txid)
                elif op == "newaddress":
                    ledger["addresses"].add(call(w, "getnewaddress", rng.choice(["", "a", "b"])))
                elif op == "refill":
                    call(w, "keypoolrefill")
                elif op == "backup":
                    call(w, "backupwallet", os.path.join(ledger["backups"], "backup-%d.dat" % rng.randrange(3)))
                elif op == "paid" and ledger["addresses"]:
                    address = rng.choice(sorted(ledger["addresses"]))
                    txid = call(payer, "sendtoaddress", address, round(rng.uniform(0.5, 5), 4))
                    ledger["received"].add(txid)
            except RPCError as e:
                ledger["errors"][e.message] = ledger["errors"].get(e.message, 0) + 1
            except Exception:
                pass  # W was killed under the call
            time.sleep(rng.uniform(0, 0.05))


# The files a node keeps in its data directory; anything else is left over.
KEPT_FILES = re.compile(r"\.lock|db\.log|debug\.log|mosVantreld\.pid|peers\.dat|wallet\.dat|blk\d{4}\.dat|"
                        r"wallet\.\d+\.bak|database/log\.\d{10}|txleveldb/.*")


def data_files(node):
    """The files in W's network directory that it does not keep (left over by what a kill
    interrupted), and its database log files. A file must be there in two looks half a
    second apart: the node writes peers.dat through a temporary file as it starts."""
    looks = []
    for look in range(2):
        time.sleep(0.5 * look)
        leftovers, logs = set(), []
        for root, _, files in os.walk(node.net_dir):
            for f in files:
                rel = os.path.relpath(os.path.join(root, f), node.net_dir)
                if not KEPT_FILES.fullmatch(rel):
                    leftovers.add(rel)
                elif rel.startswith("database" + os.sep):
                    logs.append(rel)
        looks.append(leftovers)
    return sorted(looks[0] & looks[1]), logs


def kill_during_start(node, args, line, delay):
    """Starts the node and kills it once line is in its log and delay seconds have passed (or
    when it ran past its start-up)."""
    node.start(*(SERVER_ARGS + list(args)), wait_ready=False)
    deadline = time.monotonic() + 60
    while line not in node.new_log() and "Done loading" not in node.new_log():
        check(node.is_running(), "node%d ended while it started: %s" % (node.index, node.stderr_text()))
        check(time.monotonic() < deadline, "node%d never logged %r" % (node.index, line))
        time.sleep(0.0005)
    time.sleep(delay)
    node.kill()


def wallet_snapshot(w):
    unspent = sorted((u["txid"], u["vout"], amount(u["amount"])) for u in call(w, "listunspent", 0))
    txids = sorted({t["txid"] for t in call(w, "listtransactions", "*", 100000)})
    return amount(call(w, "getbalance")), unspent, txids


def check_chain(w, p, when):
    """Every block of W's best chain readable, linked, and W's tip P's tip."""
    wait_until(lambda: quiet_call(w, "getbestblockhash") == quiet_call(p, "getbestblockhash"), 120,
               "W to reach P's tip %s" % when, interval=0.2)
    height = call(w, "getblockcount")
    previous = None
    for h in range(height + 1):
        block_hash = call(w, "getblockhash", h)
        block = call(w, "getblock", block_hash)
        check_equal(block["height"], h, "the height of block %s %s" % (block_hash, when))
        if previous is not None:
            check_equal(block.get("previousblockhash"), previous, "the link of block %d %s" % (h, when))
        previous = block_hash
    return height


def check_wallet(w, p, ledger, when):
    for address in sorted(ledger["addresses"]):
        check(call(w, "validateaddress", address).get("ismine"), "address %s handed out is not W's %s" % (address, when))
    for txid in sorted(ledger["sent"]):
        try:
            call(w, "gettransaction", txid)
        except RPCError as e:
            raise TestFailure("payment %s W made is not in its wallet %s: %s" % (txid, when, e))
    # P stakes on: what W must list lies in the blocks it held before it listed.
    height = call(w, "getblockcount")
    listing = call(w, "listtransactions", "*", 100000)
    listed = {t["txid"] for t in listing}
    for txid in sorted(ledger["confirmed"]):
        check(txid in listed, "transaction %s W listed as confirmed before is missing %s" % (txid, when))
    for txid in sorted(ledger["received"] | ledger["sent"] | ledger["salvaged"]):
        # Confirmed in a block of W's best chain (P may have staked one since).
        known = quiet_call(p, "getrawtransaction", txid, 1)
        block = known and known.get("blockhash")
        at = (quiet_call(w, "getblock", block) or {}).get("height", height + 1) if block else height + 1
        if at <= height and quiet_call(w, "getblockhash", at) == block:
            check(txid in listed, "payment %s confirmed by the chain missing from W's listtransactions %s" % (txid, when))
    ledger["confirmed"] |= {t["txid"] for t in listing if t.get("confirmations", 0) > 0}
    # No coin marked spent that is not, nor the other way round.
    checked = call(w, "checkwallet")
    check(checked.get("wallet check passed") is True, "checkwallet %s: %r" % (when, checked))
    unspent = call(w, "listunspent", 0)
    pooled_change = sum(amount(u["amount"]) for u in unspent if u["confirmations"] == 0)
    confirmed_sum = sum(amount(u["amount"]) for u in unspent if u["confirmations"] > 0)
    balance = amount(call(w, "getbalance"))
    check(balance <= confirmed_sum + pooled_change and balance >= confirmed_sum,
          "the balance %d against listunspent (%d confirmed, %d unconfirmed) %s"
          % (balance, confirmed_sum, pooled_change, when))
    outpoints = [(u["txid"], u["vout"]) for u in unspent]
    check_equal(len(outpoints), len(set(outpoints)), "listunspent lists a coin twice %s" % when)


def verify_wallet_file(w, ledger, when):
    """wallet.dat of the stopped W verifies, dumps whole and holds a key for every address
    handed out (its public key's hash in a "key" record)."""
    path = w.path("wallet.dat")
    verify = subprocess.run(["db5.3_verify", "-q", path], capture_output=True, text=True)
    check_equal(verify.returncode, 0, "db5.3_verify of wallet.dat %s: %s" % (when, verify.stderr))
    dump = subprocess.run(["db5.3_dump", "-p", path], capture_output=True)
    check_equal(dump.returncode, 0, "db5.3_dump of wallet.dat %s: %s" % (when, dump.stderr))
    keys = dump.stdout.count(b" \\03key")
    check(keys >= len(ledger["addresses"]), "wallet.dat holds %d keys for %d addresses handed out %s"
          % (keys, len(ledger["addresses"]), when))
    return keys


def old_split(test, h, p, base):
    """A signed transaction of H's that pays one of its large coins to P in coins that a
    staker uses one at a time (no smaller than the wallet combines), dated just after base's
    tip so that a block of the old chain can hold it and its coins are old enough to stake."""
    start_server_node(p, "-staking=0")
    outputs = {call(p, "getnewaddress"): STAKE_COIN for _ in range(STAKE_COINS)}
    check_equal(p.stop(), 0, "exit status")
    start_server_node(h, "-staking=0")
    large = max(call(h, "listunspent"), key=lambda u: u["amount"])
    outputs[call(h, "getnewaddress")] = round(large["amount"] - STAKE_COIN * STAKE_COINS - 1, 8)
    raw = call(h, "createrawtransaction", [{"txid": large["txid"], "vout": large["vout"]}], outputs)
    tip_time = read_block_file(base)[-1].time
    raw = raw[:8] + struct.pack("<I", tip_time + 1).hex() + raw[16:]
    signed = call(h, "signrawtransaction", raw)
    check(signed["complete"], "H signed its split")
    check_equal(h.stop(), 0, "exit status")
    path = os.path.join(test.tmpdir, "split.hex")
    with open(path, "w") as f:
        f.write(signed["hex"] + "\n")
    return path


def build_chains(test, w, p, h):
    """The chain of the loop: blocks paying H, a block holding P's coins to stake, blocks
    paying W and blocks of real size; W, P and H import all but the blocks of real size,
    which are returned."""
    pubkeys = []
    for node in (w, h):
        start_server_node(node, "-staking=0")
        pubkeys.append(call(node, "getnewpubkey", "coins"))
        check_equal(node.stop(), 0, "exit status")
    w_pub, h_pub = pubkeys

    base, split, paying, big = (os.path.join(test.tmpdir, n + ".dat") for n in ("base", "split", "paying", "big"))
    testchain("--pay", h_pub, H_COINBASES, base)
    status, out, err = h.run("-loadblock=" + base, timeout=120)
    check_equal(status, 0, "exit status of H's import: %s %s" % (out, err))
    testchain("--on", base, "--pay", h_pub, "--tx-file", old_split(test, h, p, base), 1, split)
    testchain("--on", split, "--pay", w_pub, W_COINBASES, paying)
    testchain("--on", paying, "--inputs", BIG_INPUTS, BIG_BLOCKS, big)
    for node in (w, p, h):
        status, out, err = node.run("-loadblock=" + paying, timeout=120)
        check_equal(status, 0, "exit status of the import: %s %s" % (out, err))
    return big


def compare_with_rescan(w, p, w_args, staking, when):
    """Kills W and starts it with -rescan while P holds its stake back: the balance, the coins
    and the transactions are what they were. 1 when compared (P's tip held still)."""
    if staking:
        call(p, "reservebalance", True, 100000000)
    try:
        check_chain(w, p, when)
        tip = call(p, "getbestblockhash")
        before = wallet_snapshot(w)
        w.kill()
        start_server_node(w, *(w_args + ["-rescan"]))
        check_chain(w, p, when)
        after = wallet_snapshot(w)
        if call(p, "getbestblockhash") != tip:
            return 0
        check_equal(after, before, "balance, coins and transactions against a -rescan %s" % when)
        return 1
    finally:
        if staking:
            call(p, "reservebalance", False)


def body(test):
    seed = int(os.environ.get("MOSVANTREL_KILL_LOOP_SEED") or random.randrange(1 << 30))
    print("random seed %d (MOSVANTREL_KILL_LOOP_SEED=%d replays it)" % (seed, seed))
    rng = random.Random(seed)
    started = time.monotonic()

    w = test.add_node()
    p = test.add_node()
    helpers = [test.add_node() for _ in range(3)]
    chain = build_chains(test, w, p, helpers[0])
    big_blocks = read_block_file(chain)[-BIG_BLOCKS:]
    check_equal(len(big_blocks), BIG_BLOCKS, "blocks of real size")

    # P stakes in the second half, W follows P alone.
    start_server_node(p, "-listen=1", "-staking=0")
    for helper in helpers:
        start_server_node(helper, "-connect=127.0.0.1:%d" % p.port, "-staking=0")
    w_args = ["-connect=127.0.0.1:%d" % p.port, "-staking=0", "-keypool=20"]
    start_server_node(w, *w_args)
    p_addresses = [call(p, "getnewaddress") for _ in range(8)]
    # A payment of many coins: its record is longer than a page of wallet.dat holds, and it is
    # written again as its coins and change are spent.
    call(w, "sendtoaddress", p_addresses[0], 30)
    print("setup took %.1f s; W's balance %s" % (time.monotonic() - started, call(w, "getbalance")))

    backups = os.path.join(test.tmpdir, "backups")
    os.makedirs(backups)
    ledger = {"addresses": set(), "sent": set(), "salvaged": set(), "confirmed": set(), "received": set(),
              "errors": {}, "backups": backups}
    worker = Worker(rng, w, helpers[0], p_addresses, ledger)
    fed = 0
    staking = False
    rescans = salvages = verified = salvage_kills = start_kills = compared = 0
    for kill in range(KILLS):
        when = "after kill %d" % (kill + 1)
        if not staking and fed >= len(big_blocks):
            # P's minter starts on an old tip once the tip has been still for a while and
            # three peers are there; a restart gives it that at once.
            check_equal(p.stop(), 0, "P's exit status")
            start_server_node(p, "-listen=1")
            staking = True
        worker.start()
        # Blocks of real size for P to relay while W works.
        if fed < len(big_blocks):
            chunk = rng.randint(10, 2 * len(big_blocks) // max(1, KILLS // 4))
            for block in big_blocks[fed:fed + chunk]:
                result = call(p, "submitblock", block.raw.hex())
                check(result is None, "P took block %d: %r" % (fed, result))
                fed += 1
        time.sleep(rng.uniform(0.2, 3.0))
        w.kill()
        worker.stop()

        restart = list(w_args)
        # Every fifth restart salvages, every fifth rescans, and a few more at random.
        draw = rng.random()
        if kill % 5 == 3 or draw < 0.05:
            # A salvage keeps the keys alone and the rescan brings back what the chain
            # holds: W's payments still waiting in the pools are no longer its own.
            restart.append("-salvagewallet")
            salvages += 1
            for txid in sorted(ledger["sent"]):
                known = quiet_call(p, "getrawtransaction", txid, 1)
                if not known or not known.get("confirmations"):
                    ledger["sent"].discard(txid)
                    ledger["salvaged"].add(txid)
        elif kill % 5 == 1 or draw < 0.1:
            restart.append("-rescan")
            rescans += 1
        if rng.random() < 0.3 and fed < len(big_blocks):
            for block in big_blocks[fed:fed + 10]:
                call(p, "submitblock", block.raw.hex())
                fed += 1
        if "-salvagewallet" in restart and (kill % 10 == 3 or rng.random() < 0.3):
            # Killed in the middle of the salvage or of the rescan after it, then started
            # as usual.
            kill_during_start(w, restart, "Salvage", rng.uniform(0, 0.05))
            salvage_kills += 1
            restart = list(w_args)
        elif rng.random() < 0.15:
            kill_during_start(w, restart, "Loading wallet", rng.uniform(0, 0.3))
            start_kills += 1
        start_server_node(w, *restart)
        height = check_chain(w, p, when)
        check_wallet(w, p, ledger, when)

        if rng.random() < 0.25:
            compared += compare_with_rescan(w, p, w_args, staking, when)
        if rng.random() < 0.2:
            check_equal(w.stop(), 0, "exit status of an ordered stop %s" % when)
            verify_wallet_file(w, ledger, when)
            verified += 1
            start_server_node(w, *w_args)
        leftovers, logs = data_files(w)
        print("kill %d: height %d, %d addresses handed out, %d payments made, %d received, leftovers %s, "
              "%d database logs" % (kill + 1, height, len(ledger["addresses"]), len(ledger["sent"]),
                                    len(ledger["received"]), leftovers, len(logs)))
        check(not leftovers and len(logs) <= 3,
              "W's data directory keeps what kills left: %s, database logs %s" % (leftovers, logs))

    # At the end, once more: the same coins after a rescan, and a sound wallet.dat.
    check(staking, "P staked in the second half")
    compared += compare_with_rescan(w, p, w_args, staking, "at the end")
    check_wallet(w, p, ledger, "at the end")
    check_equal(w.stop(), 0, "exit status at the end")
    keys = verify_wallet_file(w, ledger, "at the end")
    # The copy of a salvage killed before the copy took the wallet's name (its keys and
    # all) is removed at the next start.
    shutil.copyfile(w.path("wallet.dat"), w.path("wallet.dat.salvage"))
    start_server_node(w, *w_args)
    check(not os.path.exists(w.path("wallet.dat.salvage")) and "Removed wallet.dat.salvage" in w.new_log(),
          "the copy of an interrupted salvage is left in the data directory")
    check_wallet(w, p, ledger, "after a start that removed a salvage's copy")
    print("errors the worker met: %r" % ledger["errors"])
    print("%d confirmed transactions of W's; %d keys in wallet.dat" % (len(ledger["confirmed"]), keys))
    print("%d kills, %d more during start-up (%d of them in a salvage), %d restarts with -rescan, %d with "
          "-salvagewallet, %d comparisons with a rescan, %d ordered stops with wallet.dat verified, %.1f s"
          % (KILLS, start_kills + salvage_kills, salvage_kills, rescans, salvages, compared, verified,
             time.monotonic() - started))


if __name__ == "__main__":
    NodeTest("kill_loop").main(body)
