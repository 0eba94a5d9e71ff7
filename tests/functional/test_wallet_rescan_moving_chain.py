#!/usr/bin/python3
"""The start's re-acceptance of the wallet's transactions beside a chain that moves. The
node with a wallet on chain A (see test_chain_reorg_loadblock.py: 1,500 blocks of real
size, the wallet's coins in the last 25, a payment of its own confirmed at the tip), given
an imported key so that its rescans read the whole chain, has the spent flags of its coins
cleared in the wallet file, as a backup taken before its payments leaves them: at the next
start the re-acceptance finds them spent in the chain and rescans the whole chain for what
spent them, after the network threads started. A wire peer connects as soon as the node
listens and sends at once a branch that forks 6 blocks below the tip and is 2 longer, so
that it reaches the message handler during the re-acceptance. A switch that began before
the rescan's end also ends before it (the rescan holds the chain a stretch at a time; it
walked the chain without the chain's lock, which the switch moved under it, and then held
the switch, with the chain's lock, until its end). Afterwards the wallet agrees with the
chain, every confirmed transaction names a block of the best chain that holds it, and the
balance, history and coins are those that a quiet -rescan without peers gives."""

import os
import re
import subprocess
import threading
import time

from framework import NodeTest, check, check_equal, wait_until
from key_util import base58check, sha256d, unbase58check
from large_chain import LARGE_CHAIN_INPUTS
from network import SERVER_ARGS, call, start_server_node
from rpc_util import can_connect
from test_chain_reorg_loadblock import (TIP, build_chain_a, check_wallet_agrees, copy_node, import_file,
                                        last_hash, testchain)
from wirepeer import WirePeer, read_block_file

DEPTH = 6                 # the branch forks this far below A's tip
SWITCH_SECONDS = 300      # bound of the start with its rescan, download and switch
SPENT = "057370656e74" + "01" + "31"      # the record's "spent" value "1" ...
UNSPENT = "057370656e74" + "01" + "30"    # ... and "0"


def clear_spent_flags(node):
    """Clears every one-output spent flag in the stopped node's wallet file; returns how many."""
    wallet = node.path("wallet.dat")
    dump = subprocess.run(["db5.3_dump", wallet], capture_output=True, text=True, check=True).stdout.split("\n")
    changed = 0
    for i, line in enumerate(dump):
        if line.startswith(" ") and line.strip().lower().startswith("027478") and i + 1 < len(dump):
            if SPENT in dump[i + 1]:
                dump[i + 1] = dump[i + 1].replace(SPENT, UNSPENT)
                changed += 1
    os.remove(wallet)
    subprocess.run(["db5.3_load", wallet], input="\n".join(dump), text=True, check=True)
    return changed


def wallet_view(node):
    """What the user sees of the wallet: balance, history and coins."""
    history = sorted((e["txid"], e["category"], e["amount"], e["confirmations"], e.get("blockhash", ""))
                     for e in call(node, "listtransactions", "*", 100000))
    coins = sorted((u["txid"], u["vout"], u["amount"], u["confirmations"]) for u in call(node, "listunspent", 0))
    return {"balance": call(node, "getbalance"), "history": history, "coins": coins}


def check_blocks_on_chain(node, when):
    """Every confirmed wallet transaction names a block of the best chain that holds it."""
    for entry in call(node, "listtransactions", "*", 100000):
        if entry["confirmations"] <= 0:
            continue
        block = call(node, "getblock", entry["blockhash"])
        check_equal(call(node, "getblockhash", block["height"]), entry["blockhash"],
                    "the block of %s is on the best chain %s" % (entry["txid"], when))
        check(entry["txid"] in block["tx"], "%s is in its block %s" % (entry["txid"], when))


def push_branch(node, blocks):
    """Connects to the starting node as soon as it listens and sends "version" and the
    branch's blocks at once, without waiting for an answer: they wait in the socket until
    the network threads start, and reach the message handler while the wallet is still
    being re-accepted. Returns the connection (to be closed by the caller)."""
    deadline = time.monotonic() + 120
    while True:
        try:
            peer = WirePeer.connect(node.port, timeout=5)
            break
        except OSError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.02)
    data = peer.frame("version", peer.version_payload(TIP + 2)) + peer.frame("verack", b"")
    data += b"".join(peer.frame("block", block.raw) for block in blocks)
    sender = threading.Thread(target=peer.send_raw, args=(data,), daemon=True)
    sender.start()
    return peer, sender


def body(test):
    node_a, chain_a, payment, pooled = build_chain_a(test)
    branch = os.path.join(test.tmpdir, "branch.dat")
    testchain("--on", chain_a, "--keep", TIP - DEPTH, "--inputs", LARGE_CHAIN_INPUTS, DEPTH + 2, branch)
    blocks = read_block_file(branch)[TIP - DEPTH:]
    check_equal(len(blocks), DEPTH + 2, "the branch's own blocks")
    branch_tip = last_hash(branch)

    node = copy_node(test, node_a)
    # An imported key, whose history is unknown, makes every rescan read the whole chain.
    start_server_node(node, "-staking=0", "-connect=127.0.0.1:1")
    version = unbase58check(call(node, "getnewaddress"))[0]
    call(node, "importprivkey", base58check((128 + version) & 0xFF, sha256d(b"a key from elsewhere")), timeout=300)
    check_equal(node.stop(), 0, "exit status")
    cleared = clear_spent_flags(node)
    check(cleared > 0, "spent flags cleared: %d" % cleared)

    node.start(*(SERVER_ARGS + ["-staking=0", "-bind=127.0.0.1", "-connect=127.0.0.1:1"]), wait_ready=False)
    peer, sender = push_branch(node, blocks)
    node.wait_for_log("Done loading\n", 120)
    wait_until(lambda: can_connect(node.rpcport), 30, "the RPC port")
    wait_until(lambda: call(node, "getbestblockhash") == branch_tip, SWITCH_SECONDS, "the switch to the branch")
    sender.join(30)
    peer.close()
    # The switch may end before the rescan does.
    node.wait_for_log("ScanForWalletTransactions() : rescan ended", SWITCH_SECONDS)
    log = node.new_log()
    check("ReacceptWalletTransactions found spent coin" in log, "the re-acceptance found the cleared spends")
    events = re.findall(r"^(ScanForWalletTransactions\(\) : rescan ended|REORGANIZE: Disconnect|REORGANIZE: done)",
                        log, re.M)
    print("the start, in order: " + " | ".join(events))
    check("REORGANIZE: done" in events, "the node switched to the branch")
    # The rescan walks the chain under the chain's lock, a stretch at a time, so a switch
    # that began before the rescan's end (the branch came during the re-acceptance, as the
    # wire peer sends it at once) also ended before it. Without that lock the switch moved
    # the chain under the walk and then stopped, with the chain held, until the rescan's end.
    end = len(events) - 1 - events[::-1].index("ScanForWalletTransactions() : rescan ended")
    if "REORGANIZE: Disconnect" in events[:end]:
        check("REORGANIZE: done" in events[:end], "the switch that began during the rescan ended before the "
              "rescan's end: %s" % " | ".join(events))
    else:
        print("(the branch came after the rescan's end)")
    check_wallet_agrees(node, "after the start beside the switch")
    check_blocks_on_chain(node, "after the start beside the switch")
    seen = wallet_view(node)
    check_equal(node.stop(), 0, "exit status")

    # The same chain, rescanned with no peer and no block coming.
    start_server_node(node, "-staking=0", "-rescan", "-connect=127.0.0.1:1")
    quiet = wallet_view(node)
    for key in ("balance", "history", "coins"):
        check_equal(seen[key], quiet[key], "the wallet's %s against a quiet rescan" % key)
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_rescan_moving_chain").main(body)
