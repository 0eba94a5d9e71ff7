#!/usr/bin/python3
"""Two payments in a row, the second made from the change of the first, and a block that
carries only the first. The wallet then finds the first payment in a block, which starts
its outputs unspent; its change is still spent by the second payment, waiting in the memory
pool, and must stay so: counted again, it would show in the balance and the coin list, and a
payment of the balance shown would choose it and be refused by the pool as a double spend.
The second payment's own change goes on counting as before the block.
The same holds after a restart with -rescan, which finds every coin in its block again
before the pending payment is back in the pool, and for checkwallet and repairwallet, which
compare the coins with the index, where no pending payment is."""

import os

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, rpc, start_server
from test_rpc_wallet import BLOCKS, mine, start_funded_node

FEE_MARGIN = 0.1


def outpoints(node, txid):
    return {(member(v, "txid"), member(v, "vout")) for v in member(result(node, "getrawtransaction", txid, 1), "vin")}


def listed(node):
    return {(member(u, "txid"), member(u, "vout")) for u in result(node, "listunspent", 0)}


def check_nothing_spent_is_listed(node, spent, what):
    check_equal(listed(node) & spent, set(), "%s: coins the payments spend among the unspent ones" % what)


def body(test):
    node, _, pubkey = start_funded_node(test)
    source = test.add_node()
    start_server(source, "-bind=127.0.0.1", "-staking=0")
    far = result(source, "getnewaddress")
    check_equal(source.stop(), 0, "exit status of the source")

    # The first payment takes the four large coinbases; the second needs its change.
    first = result(node, "sendtoaddress", far, 99999000)
    second = result(node, "sendtoaddress", far, 1005)
    check(first in {txid for txid, _ in outpoints(node, second)}, "the second payment spends the first's change")
    spent = outpoints(node, first) | outpoints(node, second)
    raw_first = result(node, "getrawtransaction", first)
    balance_before_block = result(node, "getbalance")
    check_equal(node.stop(), 0, "exit status")

    # The next block, carrying the first payment only, comes from a peer.
    longer = os.path.join(test.tmpdir, "longer.dat")
    mine(longer, BLOCKS + 1, pubkey, raw_first)
    status, _, err = source.run("-loadblock=" + longer, timeout=120)
    check_equal(status, 0, "exit status of the source's import: %s" % err)
    start_server(source, "-bind=127.0.0.1", "-staking=0")
    start_server(node, "-bind=127.0.0.1", "-staking=0", "-connect=127.0.0.1:%d" % source.port)
    wait_until(lambda: result(node, "getblockcount") == BLOCKS + 1, 60, "the block with the first payment")
    check_equal(member(result(node, "gettransaction", first), "confirmations"), 1, "the first payment confirmed")
    wait_until(lambda: second in result(node, "getrawmempool"), 30, "the second payment in the pool")
    check_nothing_spent_is_listed(node, spent, "the block arrived")
    balance = result(node, "getbalance")
    check(balance < 1000, "the balance %s leaves out the change the second payment spent" % balance)
    # Nor does the second payment's own change stop counting now that the payment it was
    # made from is confirmed: the balance is the one before the block and the coinbase that
    # the block made mature (twenty confirmations).
    matured = sum(member(u, "amount") for u in result(node, "listunspent") if member(u, "confirmations") == 20)
    check_equal(round(balance, 8), round(balance_before_block + matured, 8), "the balance after the block")
    # What the balance shows can be paid.
    third, error = rpc(node, "sendtoaddress", far, round(balance - FEE_MARGIN, 8))
    check(error is None, "a payment of the balance shown: %r" % (error,))
    spent |= outpoints(node, third)
    balance = result(node, "getbalance")
    check_equal(node.stop(), 0, "exit status")

    start_server(node, "-bind=127.0.0.1", "-staking=0", "-rescan")
    wait_until(lambda: {second, third} <= set(result(node, "getrawmempool")), 30, "the payments back in the pool")
    check_nothing_spent_is_listed(node, spent, "after -rescan")
    check_equal(result(node, "getbalance"), balance, "the balance after -rescan")
    # The index does not know the pending payments: their coins are neither reported nor
    # repaired as lost.
    for command in ("checkwallet", "repairwallet"):
        check_equal(dict(result(node, command)), {"wallet check passed": True}, "what %s finds" % command)
    check_nothing_spent_is_listed(node, spent, "after repairwallet")
    check_equal(result(node, "getbalance"), balance, "the balance after repairwallet")
    check_equal(node.stop(), 0, "exit status")
    check_equal(source.stop(), 0, "exit status of the source")


if __name__ == "__main__":
    NodeTest("wallet_pending_change").main(body)
