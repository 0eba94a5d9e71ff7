#!/usr/bin/python3
"""A network split in two sides of three nodes that both stake and pay, then healed: what the
wallets show afterwards must be what a fresh wallet with the same keys finds on the chain.

Side A: a hub that stakes with most of the coins, a copy of the staking wallet X and a copy
of the paying wallet W; side B: a smaller hub, the other copy of X and the other copy of W
(each pair restored from one backup, so both copies stake the same coins and spend the same
coins). During the split each side stakes tens of blocks, both copies of X stake the same
coins, both copies of W spend the same coins, each hub pays its W, and side B's X pays
from what it staked. Side A outstakes side B; then B's hub connects to A's. After the heal
every wallet is compared with a fresh node that imported the wallet's dump: balances (also
of every account and of the default one), the staked amount, the unspent outputs and the
confirmed entries of listtransactions; what only the old wallets still list (the losing
side's payments, which are in no chain) must count nowhere. So must a backup of side B's X
made during the split and restored, with -rescan and without, on a node that only ever saw
side A's chain (without, it used to keep the coins it had staked on side B marked spent).
Needs the wallet and the stake minter; where the build lacks them the test is reported as
skipped."""

import os
import shutil
import threading
import time

from clock_util import ClockShift

from framework import NodeTest, check, check_equal, wait_until
from network import (RPCError, amount, block_count, call, confirmations, import_keys, make_chain, require_network,
                     require_rpc, start_server_node, wait_for_same_tip)

BLOCKS = 200
HUB_A_KEYS = (25, 95)   # most of the weight: side A wins
HUB_B_KEYS = (95, 115)
X_KEYS = (115, 140)     # the staking wallet restored on both sides
W_KEYS = (165, 168)     # the paying wallet: three coins, one per key (blocks below 180 hold one)
SPLIT_BLOCKS = 25       # blocks each side stakes at least beyond the fork
SPEED = 20              # the nodes' clocks run this many times as fast as the wall clock

A_HUB, A_X, A_W, B_HUB, B_X, B_W = range(6)
SIDE_OF = {A_HUB: A_HUB, A_X: A_HUB, A_W: A_HUB, B_HUB: B_HUB, B_X: B_HUB, B_W: B_HUB}


def start(nodes, i, *extra, joined=False):
    hub = SIDE_OF[i]
    if i == hub:
        args = ["-listen=1"]
        if i == B_HUB and joined:
            args += ["-connect=127.0.0.1:%d" % nodes[A_HUB].port]
    else:
        args = ["-connect=127.0.0.1:%d" % nodes[hub].port]
    start_server_node(nodes[i], *(args + list(extra)))


def restart(nodes, i, *extra, joined=False):
    call(nodes[i], "stop")
    nodes[i].wait_exit(120)
    start(nodes, i, *extra, joined=joined)


def tip_trust(node):
    return int(call(node, "getblock", call(node, "getbestblockhash"))["chaintrust"] or "0", 16)


def make_wallet(test, node, chain, keys, name):
    """The node's wallet with the keys, backed up to a file of the test; the node is left stopped."""
    start_server_node(node, "-staking=0")
    import_keys(node, chain.stakeable_keys(*keys))
    path = os.path.join(test.tmpdir, name + ".dat")
    call(node, "backupwallet", path)
    call(node, "stop")
    node.wait_exit(120)
    return path


def view(node):
    """What the wallet shows, in the forms that can be compared with another wallet."""
    entries = call(node, "listtransactions", "*", 100000)
    confirmed = sorted((e["txid"], e["category"], amount(e["amount"])) for e in entries
                       if e.get("confirmations", 0) >= 1)
    unconfirmed = [e for e in entries if e.get("confirmations", 0) < 1]
    return {
        "balance": amount(call(node, "getbalance")),
        "balance of every account": amount(call(node, "getbalance", "*")),
        "balance of the default account": amount(call(node, "getbalance", "")),
        "stake": amount(call(node, "getinfo")["stake"]),
        "unspent": sorted((u["txid"], u["vout"], amount(u["amount"])) for u in call(node, "listunspent", 1)),
        "confirmed entries": confirmed,
    }, unconfirmed


def compare(name, node, fresh):
    mine, unconfirmed = view(node)
    truth, _ = view(fresh)
    for key in truth:
        if mine[key] != truth[key]:
            if isinstance(truth[key], list):
                extra = sorted(set(mine[key]) - set(truth[key]))
                missing = sorted(set(truth[key]) - set(mine[key]))
                detail = "only in the wallet: %s; only in the fresh one: %s" % (extra[:6], missing[:6])
            else:
                detail = "%s against %s" % (mine[key], truth[key])
            check(False, "%s (node%d) after the heal, %s: %s" % (name, node.index, key, detail))
    pool = set(call(node, "getrawmempool"))
    for e in unconfirmed:
        # What the wallet lists unconfirmed is in the pool (0) or in nothing (-1), never both.
        conf = e.get("confirmations", 0)
        check((conf == 0) == (e["txid"] in pool),
              "%s (node%d) lists %s with %d confirmations, %s the memory pool" %
              (name, node.index, e["txid"], conf, "in" if e["txid"] in pool else "not in"))
    check_equal(call(node, "checkwallet"), {"wallet check passed": True},
                "checkwallet of %s (node%d)" % (name, node.index))
    return len(unconfirmed)


def run_clock_fast(test):
    """Moves the nodes' clocks SPEED times as fast as the wall clock, so that the minters
    search SPEED times as many seconds and the blocks of the split come in minutes."""
    clock = ClockShift(test)
    start = time.monotonic()

    def advance():
        while True:
            clock.set(int((SPEED - 1) * (time.monotonic() - start)))
            time.sleep(0.05)
    threading.Thread(target=advance, daemon=True).start()


def staked_coins(node):
    """The coins the wallet's coinstakes on the node's best chain spent."""
    coins = set()
    for e in call(node, "listtransactions", "*", 100000):
        if e.get("generated") and e.get("confirmations", 0) >= 1:
            inputs = call(node, "getrawtransaction", e["txid"], 1)["vin"]
            coins |= {(i["txid"], i["vout"]) for i in inputs if "txid" in i}  # a coinbase spends none
    return coins


def restored_node(test, chain, hub, backup, *extra):
    """A node that follows the hub's chain alone, into whose data directory the backup is
    restored as its wallet, started again with the extra options."""
    node = test.add_node()
    status, _, err = node.run("-loadblock=" + chain.path, timeout=180)
    check_equal(status, 0, "exit status of node%d's import: %s" % (node.index, err))
    start_server_node(node, "-connect=127.0.0.1:%d" % hub.port, "-staking=0")
    tip = call(hub, "getbestblockhash")
    wait_until(lambda: call(node, "getbestblockhash") == tip, 300, "node%d on the tip" % node.index, interval=1)
    call(node, "stop")
    node.wait_exit(120)
    shutil.copyfile(backup, node.path("wallet.dat"))
    start_server_node(node, "-connect=127.0.0.1:%d" % hub.port, "-staking=0", "-enableaccounts", *extra)
    return node


def body(test):
    run_clock_fast(test)
    chain = make_chain(test, BLOCKS)
    nodes = [test.add_node() for _ in range(6)]
    for node in nodes:
        status, _, err = node.run("-loadblock=" + chain.path, timeout=180)
        check_equal(status, 0, "exit status of node%d's import: %s" % (node.index, err))

    # One backup of X and one of W, each restored on both sides.
    x_backup = make_wallet(test, nodes[A_X], chain, X_KEYS, "x")
    w_backup = make_wallet(test, nodes[A_W], chain, W_KEYS, "w")
    shutil.copyfile(x_backup, nodes[B_X].path("wallet.dat"))
    shutil.copyfile(w_backup, nodes[B_W].path("wallet.dat"))

    for i in (A_HUB, B_HUB):
        start(nodes, i)
    require_network(nodes[A_HUB])
    require_rpc(nodes[A_HUB], "importprivkey", "dumpwallet", "importwallet", "backupwallet", "sendtoaddress",
                "listunspent", "listtransactions", "getrawmempool", "resendtx", "checkwallet", "getstakinginfo")
    for i in (A_X, A_W, B_X, B_W):
        start(nodes, i, *(["-staking=0"] if i in (A_W, B_W) else []))
    import_keys(nodes[A_HUB], chain.stakeable_keys(*HUB_A_KEYS))
    import_keys(nodes[B_HUB], chain.stakeable_keys(*HUB_B_KEYS))
    fork_height = BLOCKS
    w_coins = call(nodes[A_W], "listunspent", 1)
    check_equal(len(w_coins), W_KEYS[1] - W_KEYS[0], "coins of W")
    coin = amount(w_coins[0]["amount"])

    # Payments on both sides. W spends its coins on both: two of its three on A, all three
    # on B, and there it pays again from that payment's change.
    a_addr = call(nodes[A_HUB], "getnewaddress")
    b_addr = call(nodes[B_HUB], "getnewaddress")
    w_addr = call(nodes[A_W], "getnewaddress")  # the same key on both sides: one backup
    paid = {
        "W pays A": call(nodes[A_W], "sendtoaddress", a_addr, 1.5 * coin / 1e8),
        "W pays B": call(nodes[B_W], "sendtoaddress", b_addr, 2.5 * coin / 1e8),
        "A pays W": call(nodes[A_HUB], "sendtoaddress", w_addr, 7),
        "B pays W": call(nodes[B_HUB], "sendtoaddress", w_addr, 3),
    }
    wait_until(lambda: confirmations(nodes[B_W], paid["W pays B"]) >= 1, 600, "W's first payment on side B confirmed",
               interval=1)
    paid["W pays B again"] = call(nodes[B_W], "sendtoaddress", b_addr, 0.3 * coin / 1e8)

    # Each side stakes on; then side B's X pays all but a coin of what it may spend there.
    def side_blocks(i):
        return block_count(nodes[i]) - fork_height
    wait_until(lambda: side_blocks(B_HUB) >= SPLIT_BLOCKS and side_blocks(A_HUB) >= SPLIT_BLOCKS, 1500,
               "%d blocks on each side" % SPLIT_BLOCKS, interval=2)
    x_b_spendable = amount(call(nodes[B_X], "getbalance"))
    paid["X pays B"] = call(nodes[B_X], "sendtoaddress", b_addr, (x_b_spendable - coin) / 1e8)
    wait_until(lambda: all(confirmations(nodes[B_W], t) >= 1 for k, t in paid.items() if k.endswith("B again")),
               600, "W's second payment on side B confirmed", interval=1)

    # Side B stops staking; side A goes on until it has more trust.
    for i in (B_HUB, B_X):
        restart(nodes, i, "-staking=0")
    # The backup a user of side B's X makes before the heal.
    x_b_backup = os.path.join(test.tmpdir, "x-side-b.dat")
    call(nodes[B_X], "backupwallet", x_b_backup)
    staked_on_b = staked_coins(nodes[B_X])
    b_height, b_trust = block_count(nodes[B_HUB]), tip_trust(nodes[B_HUB])
    b_tip = call(nodes[B_HUB], "getbestblockhash")
    wait_until(lambda: tip_trust(nodes[A_HUB]) > b_trust and block_count(nodes[A_HUB]) > b_height + 2, 900,
               "side A to outstake side B", interval=2)
    a_height = block_count(nodes[A_HUB])
    print("split: side A %d blocks, side B %d blocks beyond height %d" % (a_height - fork_height,
                                                                         b_height - fork_height, fork_height))

    # The heal.
    restart(nodes, B_HUB, "-staking=0", joined=True)
    wait_until(lambda: all(call(n, "getblock", b_tip).get("confirmations", 0) <= 0 for n in nodes[3:]), 600,
               "side B off its branch", interval=1)
    wait_for_same_tip(nodes, timeout=600)
    # The losing side's payments that can still be mined are resent and mined on side A's chain.
    for i in (B_HUB, B_X, B_W):
        call(nodes[i], "resendtx")

    def pools_mined():
        return all(not call(n, "getrawmempool") for n in nodes)
    wait_until(pools_mined, 900, "every pool emptied into blocks", interval=2)
    for i in (A_HUB, A_X):
        restart(nodes, i, "-staking=0", "-enableaccounts")
    for i in (B_HUB, B_X, A_W, B_W):
        restart(nodes, i, "-staking=0", "-enableaccounts", joined=True)
    tip = wait_for_same_tip(nodes, timeout=300)

    # A fresh node for each wallet, with the keys of its dump. Each copy gets its own: the
    # two copies of one backup drew the same keys from the key pool for different uses (a
    # payment's change on one side, an address handed out on the other).
    fresh = {}
    for i in range(6):
        node = test.add_node()
        status, _, err = node.run("-loadblock=" + chain.path, timeout=180)
        check_equal(status, 0, "exit status of node%d's import: %s" % (node.index, err))
        start_server_node(node, "-connect=127.0.0.1:%d" % nodes[A_HUB].port, "-staking=0", "-enableaccounts")
        fresh[i] = node
    for i, node in fresh.items():
        wait_until(lambda: call(node, "getbestblockhash") == tip, 300, "node%d on the tip" % node.index, interval=1)
        dump = os.path.join(test.tmpdir, "dump-%d.txt" % i)
        call(nodes[i], "dumpwallet", dump)
        call(node, "importwallet", dump, timeout=600)

    listed_unconfirmed = 0
    for name, i in (("hub A", A_HUB), ("hub B", B_HUB), ("X on side A", A_X), ("X on side B", B_X),
                    ("W on side A", A_W), ("W on side B", B_W)):
        listed_unconfirmed += compare(name, nodes[i], fresh[i])
    staked_on_a = staked_coins(nodes[A_X])
    print("X staked %d coins on side B, %d of them not on side A" % (len(staked_on_b), len(staked_on_b - staked_on_a)))
    check(staked_on_b - staked_on_a, "side B's X staked a coin that side A's did not")

    # The backup of side B's X made during the split, restored where only side A's chain
    # was ever seen: the same wallet as a fresh import, with -rescan and without.
    for extra in ([], ["-rescan"]):
        restored = restored_node(test, chain, nodes[A_HUB], x_b_backup, *extra)
        listed_unconfirmed += compare("X's backup from side B restored%s" % (" with -rescan" if extra else ""),
                                      restored, fresh[B_X])
        restored.stop()
    for what, txid in paid.items():
        holder = nodes[B_X] if what.startswith("X") else nodes[B_W]
        print("%s: %d confirmations on side B's copy" % (what, confirmations(holder, txid)))
    print("the healed network ended on %s; %d entries listed unconfirmed" % (tip, listed_unconfirmed))


if __name__ == "__main__":
    NodeTest("partition_wallets").main(body)
