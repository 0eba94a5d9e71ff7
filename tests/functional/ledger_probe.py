#!/usr/bin/python3
"""A random walk over the wallet's ledger (not part of the suite: run by hand).

    /usr/bin/python3 tests/functional/ledger_probe.py [--seed N] [--steps N] [--accounts 0|1]

Three nodes on the test network: A, the wallet under test (with -enableaccounts and
-staking=0, or without accounts and staking), B, which pays A and is paid, and M, a miner
that A's blocks are raced against. A star at A: B and M connect to A alone, so that M cut
off (restarted with -connect to a dead port) mines a branch of its own, which A takes once M
comes back with more blocks. Every step is one random operation; after each, every view of
A's wallet must agree with the others (ledger_util.check_ledger), and across a restart and a
-rescan the figures stay the same. The seed is printed first, so a failure replays."""

import argparse
import os
import random
import shutil
import sys
import time

from clock_util import ClockShift
from framework import NodeTest, TestFailure, check, check_equal, free_port, wait_until
from ledger_util import check_ledger, compare_figures
from network import RPCError, SERVER_ARGS, amount, call, start_server_node
from test_mining import OP_TRUE, Miner

COIN = 100000000
FUNDING_BLOCKS = 40
SPACING = 90
STAKING_ARGS = os.environ.get("LEDGER_STAKING_ARGS", "").split()


class Net:
    def __init__(self, test, rng, accounts):
        self.test, self.rng, self.accounts = test, rng, accounts
        # The nodes' shared clock: each block is stamped a whole target spacing after its
        # parent and the clock moved on to it, so that the work stays at its easiest however
        # fast the blocks come (a block stamped a second after its parent halves the target).
        self.clock = ClockShift(test)
        self.a_args = ["-enableaccounts=1", "-staking=0"] if accounts else list(STAKING_ARGS)
        self.dead = "-connect=127.0.0.1:%d" % free_port()
        self.a = test.add_node()
        self.b = test.add_node()
        self.m = test.add_node()
        # M's peer while cut off from A (getworkex hands out work only with a peer).
        self.n = test.add_node()
        # Two more peers of A's: the minter waits a minute before each search with fewer than
        # three, also while M is cut off.
        self.p = test.add_node()
        self.q = test.add_node()
        self.accounts_made = ["", "alpha", "beta"]
        self.step = 0

    def log(self, text):
        print("[%d] %s" % (self.step, text), flush=True)

    # ---- nodes ----

    def start_a(self, *extra):
        start_server_node(self.a, *(self.a_args + list(extra)))
        self.miner_a = Miner(self.a)

    def start_peer(self, node, isolated=False):
        start_server_node(node, "-staking=0", "-connect=127.0.0.1:%d" % (self.n.port if isolated else self.a.port))

    def handshaken(self, node, count):
        peers = call(node, "getpeerinfo")
        return len(peers) >= count and all(p["version"] and p["lastrecv"] and p["lastsend"] for p in peers)

    def connected(self):
        # Whole handshakes on both sides before the clock moves on: a peer that has heard
        # nothing for what its clock takes for a minute drops the connection.
        wait_until(lambda: all(self.handshaken(n, c) for n, c in ((self.a, 4), (self.b, 1), (self.m, 1), (self.p, 1),
                                                               (self.q, 1))),
                   90, "B, M, P and Q to connect to A", interval=0.5)

    def tip(self, node):
        return call(node, "getbestblockhash")

    def sync(self, nodes=None):
        nodes = nodes or [self.a, self.b, self.m]
        wait_until(lambda: len({self.tip(n) for n in nodes}) == 1, 120, "the nodes to agree on a tip", interval=0.2)

    def mine(self, node, count=1):
        miner = Miner(node)
        miner.wait_for_work()
        mined = 0
        while mined < count:
            parent = call(node, "getblock", self.tip(node))["time"]
            now = int(time.time()) + self.clock.seconds
            stamp = max(parent + SPACING, now)
            self.clock.step(stamp - now)
            data, coinbase, _ = miner.extended_unit(stamp)
            # False when A's minter staked a block meanwhile: the unit is stale, mine again.
            if call(node, "getworkex", data.hex(), coinbase):
                mined += 1

    def wait_pool(self, node, txid):
        wait_until(lambda: txid in call(node, "getrawmempool"), 60, "%s in node%d's pool" % (txid, node.index),
                   interval=0.2)

    # ---- set-up ----

    def fund(self):
        self.start_a()
        start_server_node(self.n, "-staking=0", self.dead, "-listen=1")
        self.start_peer(self.b)
        self.start_peer(self.m)
        self.start_peer(self.p)
        self.start_peer(self.q)
        self.connected()
        # getworkex hands out work only with a peer, and the tip stays under eight hours old.
        miner = Miner(self.a)
        miner.wait_for_work()
        now = int(time.time())
        for height in range(1, FUNDING_BLOCKS + 1):
            # The first four blocks pay 25,000,000 coins each: three to anyone, so that A's
            # figures stay below 90,000,000 coins, where a JSON real still holds the eighth
            # decimal. A's one large coin stakes now and then.
            miner.mine_extended(now - 25000 + 600 * height, OP_TRUE if height < 4 else None)
        self.sync()
        for account in self.accounts_made[1:]:
            call(self.a, "getnewaddress", account)

    # ---- operations ----

    def own_address(self):
        account = self.rng.choice(self.accounts_made)
        addresses = call(self.a, "getaddressesbyaccount", account)
        if not addresses or self.rng.random() < 0.3:
            return call(self.a, "getnewaddress", account)
        return self.rng.choice(addresses)

    def recipient(self):
        return self.own_address() if self.rng.random() < 0.4 else call(self.b, "getnewaddress")

    def some_amount(self, limit):
        kind = self.rng.random()
        if kind < 0.15:
            return self.rng.choice([0.000001, 0.00000001, 0.0000015, 0.00001])
        if kind < 0.25 and limit > 0.1:
            return round(limit - self.rng.choice([0.0, 0.00001, 0.01, 0.05]), 8)
        return round(self.rng.uniform(0.01, max(0.02, min(limit, 2000) / 3)), 6)

    def tolerate(self, what, f):
        try:
            result = f()
            self.log("%s -> %s" % (what, result))
            return result
        except RPCError as e:
            if e.code in (-4, -6, -3):
                self.log("%s refused: %s" % (what, e))
                return None
            raise

    def op_sendtoaddress(self):
        limit = amount(call(self.a, "getbalance")) / COIN
        to, value = self.recipient(), self.some_amount(limit)
        self.tolerate("sendtoaddress %s %.8f" % (to, value),
                      lambda: call(self.a, "sendtoaddress", to, value, "note %d" % self.step, "to %d" % self.step))

    def op_sendfrom(self):
        account = self.rng.choice(self.accounts_made)
        limit = amount(call(self.a, "getbalance", account)) / COIN if self.accounts else 100
        to, value = self.recipient(), self.some_amount(max(limit, 0.02))
        minconf = self.rng.choice([0, 1, 2])
        self.tolerate("sendfrom %r %s %.8f %d" % (account, to, value, minconf),
                      lambda: call(self.a, "sendfrom", account, to, value, minconf, "from %d" % self.step))

    def op_sendmany(self):
        account = self.rng.choice(self.accounts_made)
        recipients = {}
        for _ in range(self.rng.randint(2, 5)):
            recipients[self.recipient()] = round(self.rng.uniform(0.001, 3), 6)
        minconf = self.rng.choice([0, 1])
        self.tolerate("sendmany %r %s %d" % (account, recipients, minconf),
                      lambda: call(self.a, "sendmany", account, recipients, minconf, "many %d" % self.step))

    def op_move(self):
        if not self.accounts:
            return
        source = self.rng.choice(self.accounts_made)
        target = self.rng.choice(self.accounts_made + ["gamma"])
        if target not in self.accounts_made:
            self.accounts_made.append(target)
        value = self.some_amount(50)
        self.tolerate("move %r %r %.8f" % (source, target, value),
                      lambda: call(self.a, "move", source, target, value, 1, "move %d" % self.step))

    def op_setaccount(self):
        coins = call(self.a, "listunspent", 0)
        if not coins:
            return
        address = self.rng.choice(coins)["address"]
        account = self.rng.choice(self.accounts_made)
        self.tolerate("setaccount %s %r" % (address, account), lambda: call(self.a, "setaccount", address, account))

    def op_getnewaddress(self):
        account = self.rng.choice(self.accounts_made)
        self.log("getnewaddress %r -> %s" % (account, call(self.a, "getnewaddress", account)))

    def op_receive(self):
        if amount(call(self.b, "getbalance", "*", 0)) < COIN // 100:
            return
        to = self.own_address()
        value = round(self.rng.uniform(0.001, min(20, amount(call(self.b, "getbalance", "*", 0)) / COIN / 2)), 6)
        txid = self.tolerate("B pays %s %.8f" % (to, value), lambda: call(self.b, "sendtoaddress", to, value))
        if txid:
            self.wait_pool(self.a, txid)

    def op_mine(self):
        node = self.rng.choice([self.a, self.a, self.m])
        count = self.rng.randint(1, 3)
        self.log("node%d mines %d" % (node.index, count))
        for txid in call(self.b, "getrawmempool"):
            self.wait_pool(self.a, txid)
        if node is self.m:
            # M mines what reached its pool; the rest waits for A's next block.
            time.sleep(1)
        self.mine(node, count)
        self.sync()

    def op_settxfee(self):
        fee = self.rng.choice([0.0001, 0.001, 0.01, 0.2, 0.00009999])
        try:
            self.log("settxfee %s -> %s" % (fee, call(self.a, "settxfee", fee)))
        except RPCError as e:
            # Below 0.0001 the usage text answers.
            check(fee < 0.0001 and e.code == -1, "settxfee %s refused: %s" % (fee, e))

    def op_reorg(self, kind=None, stake=None):
        mine_a = self.rng.randint(1, 2)
        mine_m = mine_a + self.rng.randint(1, 2)
        kind = kind or self.rng.choice(["plain", "own", "received"])
        self.log("reorg (%s): A mines %d, M %d apart" % (kind, mine_a, mine_m))
        if kind != "plain":
            # Confirmed coins for the payment whose coin M's branch spends otherwise.
            self.mine(self.a, 1)
            self.sync()
        self.m.stop()
        self.start_peer(self.m, isolated=True)
        wait_until(lambda: self.handshaken(self.n, 1) and self.handshaken(self.m, 1), 60,
                   "M to connect to its spare peer", interval=0.5)
        # A pays something into its own branch's blocks first; now and then M's branch holds
        # another spend of a coin of that payment, or of a payment B makes to A, so that the
        # switch leaves the payment out.
        if kind == "received":
            self.op_receive()
        else:
            self.op_sendtoaddress()
        if kind != "plain":
            self.double_spend_on_m(self.a if kind == "own" else self.b)
        self.mine(self.a, mine_a)
        if not self.accounts and (stake if stake is not None else self.rng.random() < 0.5):
            self.stake_on_a()
        self.mine(self.m, mine_m)
        # M's branch outweighs A's, whose staked block weighs as much as many mined ones.
        while self.trust(self.m) <= self.trust(self.a):
            self.mine(self.m, 1)
        check_ledger(self.a, self.accounts)
        self.m.stop()
        self.start_peer(self.m)
        self.connected()
        # A asks an inbound peer for nothing: M's next block shows A the branch.
        self.mine(self.m, 1)
        self.sync([self.a, self.m])
        self.sync()

    def trust(self, node):
        return int(call(node, "getblock", self.tip(node))["chaintrust"] or "0", 16)

    def stake_on_a(self):
        """Waits a while for A's minter to stake a block on A's side of the split."""
        def staked():
            return call(self.a, "getblock", self.tip(self.a))["flags"].startswith("proof-of-stake")
        try:
            wait_until(staked, 150, "a staked block on A", interval=1)
            self.log("A staked %s, which M's branch is to orphan" % self.tip(self.a))
        except TestFailure:
            self.log("A staked nothing")

    def double_spend_on_m(self, payer):
        """Another spend of a confirmed coin of payer's newest unconfirmed payment, to payer
        itself, into M's pool alone."""
        pending = [t for t in call(payer, "getrawmempool") if "fee" in call(payer, "gettransaction", t)]
        if not pending:
            return
        tx = call(payer, "getrawtransaction", pending[-1], 1)
        for prevout in tx["vin"]:
            prev = call(payer, "getrawtransaction", prevout["txid"], 1)
            if prev.get("confirmations", 0) >= 1:
                break
        else:
            return
        value = prev["vout"][prevout["vout"]]["value"]
        if value < 0.02:
            return
        raw = call(payer, "createrawtransaction", [{"txid": prevout["txid"], "vout": prevout["vout"]}],
                   {call(payer, "getnewaddress"): round(value - 0.01, 8)})
        signed = call(payer, "signrawtransaction", raw)
        check(signed["complete"], "the other spend is signed")
        other = call(self.m, "sendrawtransaction", signed["hex"])
        self.log("node%d's %s left out by %s on M" % (payer.index, pending[-1], other))

    def op_reorg_own(self):
        self.op_reorg("own")

    def op_reorg_staked(self):
        self.op_reorg("own", stake=True)

    def op_reorg_received(self):
        self.op_reorg("received")

    def restart_a(self, *extra):
        self.a.stop()
        self.start_a(*extra)
        self.connected()
        self.sync()

    def hold_stakes(self):
        """No stake on A until release_stakes: the figures before and after a restart are to be
        of the same chain."""
        if not self.accounts:
            call(self.a, "reservebalance", True, 100000000)
            time.sleep(1)  # a search under way ends
        return () if self.accounts else ("-reservebalance=100000000",)

    def release_stakes(self):
        if not self.accounts:
            call(self.a, "reservebalance", False)

    def op_restart(self, *extra):
        held = self.hold_stakes()
        before = check_ledger(self.a, self.accounts)
        self.log("restart %s" % " ".join(extra))
        self.restart_a(*(held + extra))
        compare_figures(before, check_ledger(self.a, self.accounts), "a restart %s" % " ".join(extra))
        self.release_stakes()

    def op_rescan(self):
        self.op_restart("-rescan")

    def encrypted_copy(self):
        """A copy of A's wallet on a fourth node, encrypted, locked and unlocked: the same figures."""
        held = self.hold_stakes()
        self.a.stop()
        copy = self.test.add_node()
        os.makedirs(copy.net_dir, exist_ok=True)
        shutil.copy(self.a.path("wallet.dat"), copy.path("wallet.dat"))
        self.start_a(*held)
        copy_args = self.a_args + ["-staking=0", "-connect=127.0.0.1:%d" % self.a.port]
        start_server_node(copy, *copy_args)
        self.sync([self.a, copy])
        # A wallet that met its chain only after its start offers its pending payments to the
        # pool at the next start: from then on its figures are the original's.
        copy.stop()
        start_server_node(copy, *copy_args)
        self.sync([self.a, copy])
        before = check_ledger(copy, self.accounts)
        compare_figures(check_ledger(self.a, self.accounts), before, "the copy", skip=("listing",))
        call(copy, "encryptwallet", "ledger pass")
        copy.wait_exit(60)
        start_server_node(copy, *copy_args)
        self.sync([self.a, copy])
        compare_figures(before, check_ledger(copy, self.accounts), "encrypting a copy", skip=("listing",))
        call(copy, "walletpassphrase", "ledger pass", 60)
        compare_figures(before, check_ledger(copy, self.accounts), "unlocking the copy", skip=("listing",))
        call(copy, "walletlock")
        compare_figures(before, check_ledger(copy, self.accounts), "locking the copy", skip=("listing",))
        copy.stop()
        self.connected()


OPERATIONS = [("sendtoaddress", 10), ("sendfrom", 6), ("sendmany", 6), ("move", 5), ("setaccount", 4),
              ("getnewaddress", 3), ("receive", 6), ("mine", 12), ("settxfee", 2), ("reorg", 2),
              ("restart", 1), ("rescan", 1)]


def run(test, seed, steps, accounts, plan=None, encrypted_copy=True):
    """steps random operations, or those of plan (names of Net's op_ methods) in order."""
    rng = random.Random(seed)
    net = Net(test, rng, accounts)
    net.fund()
    check_ledger(net.a, accounts)
    names = [n for n, w in OPERATIONS for _ in range(w)]
    for step in range(1, (len(plan) if plan else steps) + 1):
        net.step = step
        name = plan[step - 1] if plan else rng.choice(names)
        getattr(net, "op_" + name)()
        try:
            check_ledger(net.a, accounts)
        except TestFailure:
            print("seed %d: the ledger broke after step %d (%s)" % (seed, step, name), flush=True)
            raise
    if encrypted_copy:
        net.encrypted_copy()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--steps", type=int, default=40)
    parser.add_argument("--accounts", type=int, default=1)
    parser.add_argument("--plan", default="", help="operations to run in order, comma-separated, instead")
    args = parser.parse_args(sys.argv[1:])
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    print("seed %d, %d steps, accounts %d" % (seed, args.steps, args.accounts), flush=True)
    NodeTest("ledger_probe_%d" % seed).main(lambda test: run(test, seed, args.steps, bool(args.accounts),
                                                                   [p for p in args.plan.split(",") if p]))


if __name__ == "__main__":
    main()
