#!/usr/bin/python3
"""A partition: four nodes on a shared chain split into two halves (0 - 1 and 2 - 3) that
stake separately, the first half more than the second, and then join again (1 - 2).
Every node ends on the first half's branch, which has more trust; a payment confirmed only
on the losing branch returns to the memory pool and is confirmed again; a coin spent in
both halves ends spent exactly once; and no wallet shows coins it does not have. Needs the
wallet and the stake minter; where the build lacks them the test is reported as skipped."""

from framework import NodeTest, check, check_equal
from network import (RPCError, amount, block_count, call, confirmations, import_keys, make_chain, require_network,
                     require_rpc, start_server_node, wait_for_same_tip, wait_until)

BLOCKS = 160
# The coin both payers hold: block 130 moved block 110's coinbase to this key, and block 150
# already spent the key's own coinbase, so the key holds exactly one coin and each wallet's
# payment must spend that same coin.
SHARED = 130


def links(nodes, index, joined):
    if index == 1:
        return ["-connect=127.0.0.1:%d" % nodes[0].port, "-listen=1"] + (
            ["-connect=127.0.0.1:%d" % nodes[2].port] if joined else [])
    if index == 3:
        return ["-connect=127.0.0.1:%d" % nodes[2].port]
    return []


def start(nodes, index, joined, *extra):
    start_server_node(nodes[index], *(links(nodes, index, joined) + list(extra)))


def on_main_chain(node, block_hash):
    try:
        return call(node, "getblock", block_hash).get("confirmations", 0) > 0
    except RPCError:
        return False


def tip_trust(node):
    """The chain trust of the node's best block."""
    return int(call(node, "getblock", call(node, "getbestblockhash"))["chaintrust"] or "0", 16)


def in_any_pool(nodes, txid):
    return any(txid in call(n, "getrawmempool") for n in nodes)


def spent_outpoints(node, txid):
    tx = call(node, "getrawtransaction", txid, 1)
    return {(i["txid"], i["vout"]) for i in tx["vin"]}


def wallet_agrees(node):
    """The balance is what the unspent outputs hold. Read twice around the listing, so that a
    block staked in between is not mistaken for a disagreement."""
    before = amount(call(node, "getbalance"))
    unspent = sum(amount(u["amount"]) for u in call(node, "listunspent", 0))
    after = amount(call(node, "getbalance"))
    return before == after == unspent


def body(test):
    chain = make_chain(test, BLOCKS)
    nodes = [test.add_node() for _ in range(4)]
    for node in nodes:
        status, _, err = node.run("-loadblock=" + chain.path, timeout=120)
        check_equal(status, 0, "exit status of node%d's import: %s" % (node.index, err))
    # Halves: the stakers 0 and 2, the payers 1 and 3.
    for i in range(4):
        start(nodes, i, False, *([] if i in (0, 2) else ["-staking=0"]))
    require_network(nodes[0])
    require_rpc(nodes[0], "importprivkey", "getnewaddress", "sendtoaddress", "getbalance", "gettransaction",
                "listunspent", "getrawmempool", "getrawtransaction", "getstakinginfo", "resendtx")
    import_keys(nodes[0], chain.stakeable_keys(21, 80))
    import_keys(nodes[2], chain.stakeable_keys(80, 100))
    for payer in (nodes[1], nodes[3]):
        import_keys(payer, [chain.keys[SHARED]])
        coins = call(payer, "listunspent", 1)
        check_equal(len(coins), 1, "coins of the shared key in node%d's wallet" % payer.index)
    shared_value = amount(coins[0]["amount"])

    # Separately: each payer spends the shared coin to its half's staker, and the second
    # half's staker makes a payment that only its half confirms.
    half = shared_value / 2 / 1e8
    double_first = call(nodes[1], "sendtoaddress", call(nodes[0], "getnewaddress"), half)
    double_second = call(nodes[3], "sendtoaddress", call(nodes[2], "getnewaddress"), half)
    check_equal(spent_outpoints(nodes[1], double_first), spent_outpoints(nodes[3], double_second),
                "the coins the two payments spend")
    losing_only = call(nodes[2], "sendtoaddress", call(nodes[3], "getnewaddress"), 0.5)
    wait_until(lambda: all(confirmations(nodes[3], t) >= 1 for t in (double_second, losing_only)), 300,
               "the second half's payments confirmed", interval=1)
    # The second half's staker staked the block that holds its payment.
    orphaned_stake = call(nodes[3], "getblock", call(nodes[3], "gettransaction", losing_only)["blockhash"])["tx"][1]
    call(nodes[2], "stop")
    nodes[2].wait_exit(60)
    start(nodes, 2, False, "-staking=0")
    second_tip, second_trust = call(nodes[3], "getbestblockhash"), tip_trust(nodes[3])
    wait_until(lambda: confirmations(nodes[1], double_first) >= 1 and tip_trust(nodes[1]) > second_trust, 600,
               "the first half to outstake the second", interval=1)
    winning_tip = call(nodes[0], "getbestblockhash")

    # Joined again (the middle link back). The first half's staker goes on, so that its new
    # blocks reach the second half, whose nodes asked their first peers for the chain long
    # ago and learn the other branch from the blocks announced to them.
    nodes[1].stop()
    start(nodes, 1, True, "-staking=0")
    wait_until(lambda: on_main_chain(nodes[3], winning_tip), 600, "the second half on the first half's branch",
               interval=1)
    tip = wait_for_same_tip(nodes, timeout=300)
    for node in nodes:
        check(on_main_chain(node, winning_tip), "node%d is on the branch with more trust" % node.index)
        check(not on_main_chain(node, second_tip), "node%d left the losing branch" % node.index)

    # The losing branch's coinstake is in neither chain nor pool, and its wallet lists it no more.
    check_equal(call(nodes[2], "gettransaction", orphaned_stake)["confirmations"], -1, "depth of the orphaned stake")
    check_equal([e for e in call(nodes[2], "listtransactions", "*", 100000) if e["txid"] == orphaned_stake], [],
                "entries of the orphaned stake")

    # The payment confirmed only on the losing branch went back to the pool. Nothing announces
    # it again until its wallet's next resend, which may be half an hour away; resendtx is
    # what a user would call.
    wait_until(lambda: losing_only in call(nodes[2], "getrawmempool"), 60,
               "the losing branch's payment back in its sender's pool", interval=0.5)
    call(nodes[2], "resendtx")
    wait_until(lambda: all(confirmations(n, losing_only) >= 1 for n in nodes[2:]), 600,
               "the payment confirmed again on the winning branch", interval=1)
    block_hash = call(nodes[3], "gettransaction", losing_only)["blockhash"]
    check(on_main_chain(nodes[0], block_hash), "the payment's new block is on the winning branch")

    # Exactly one spend of the shared coin survives: the first half's.
    for payer in (nodes[1], nodes[3]):
        check(confirmations(payer, double_first) >= 1, "the first half's spend confirmed for node%d" % payer.index)
        check(confirmations(payer, double_second) < 1, "the second half's spend unconfirmed for node%d" % payer.index)
    check(not in_any_pool(nodes, double_second), "the losing spend is gone from every pool")
    for node in nodes:
        wait_until(lambda: wallet_agrees(node), 60, "node%d's balance to be what its unspent outputs hold" % node.index,
                   interval=1)
    check_equal(amount(call(nodes[3], "getbalance")), amount(0.5), "the second payer's balance")
    print("the joined network ended on %s" % tip)


if __name__ == "__main__":
    NodeTest("net_partition").main(body)
