#!/usr/bin/python3
"""A copy of the wallet's payment with other unlocking scripts (another id) mined first, with
a payment made from the first one's change waiting behind it, and then a switch of branches
to one that confirms the payment itself: the payment made from its change, conflicted
(confirmations -1) while the copy was on the chain, is valid again and goes back to the
memory pool at once; its coins no longer count as spendable, and a restart and a -rescan
show the same.
It stayed conflicted with its coins counted as spendable until a restart put it back into
the pool and took the coins away again (a payment of 8.5 made from a change of 9.9999: a
balance of 18.9999 KUVAR shown instead of 10.4998)."""

import p2p_util
from framework import NodeTest, check, check_equal, wait_until
from key_util import KEY_VERSION, base58check, hash160
from mutate_util import mine_on, mutated, txid
from rpc_util import member, result, start_server
from test_rpc_wallet import BLOCKS, start_funded_node
from test_wallet_mutated import confirmations, unspent
from test_wallet_reorg_spent import blocks_of


def two_payments(a):
    """A payment of the large coins with change, and one that spends that change (and the
    small coins but one): (first id, its hex, second id)."""
    elsewhere = base58check(KEY_VERSION, hash160(b"elsewhere"))
    t1 = result(a, "sendtoaddress", elsewhere, 99999990)
    change = [c for c in unspent(a, 0) if c[0] == t1]
    check_equal(len(change), 1, "the first payment's change")
    small = sum(unspent(a).values())
    t2 = result(a, "sendtoaddress", elsewhere, round(small + unspent(a, 0)[change[0]] - 1.5, 8))
    inputs = [(member(i, "txid"), member(i, "vout"))
              for i in member(result(a, "decoderawtransaction", result(a, "getrawtransaction", t2)), "vin")]
    check(change[0] in inputs, "the second payment spends the first one's change")
    return t1, result(a, "getrawtransaction", t1), t2


def send_blocks(a, blocks, height, what):
    peer = p2p_util.Peer(a.port)
    peer.handshake(a.port)
    for block in blocks:
        peer.send("block", block)
    wait_until(lambda: result(a, "getblockcount") == height, 30, what)
    peer.close()


def pending_and_counted(a, what, waiting, conflicted, confirmed):
    check_equal(sorted(result(a, "getrawmempool")), sorted(waiting), "the pool " + what)
    for tx in waiting:
        check_equal(confirmations(a, tx), 0, "%s waits %s" % (tx[:10], what))
    for tx in conflicted:
        check_equal(confirmations(a, tx), -1, "%s conflicted %s" % (tx[:10], what))
    for tx in confirmed:
        check_equal(confirmations(a, tx), 1, "%s confirmed %s" % (tx[:10], what))
    coins = unspent(a, 0)
    check(not any(c[0] in conflicted for c in coins), "no output of a conflicted transaction listed " + what)
    spent = {(member(i, "txid"), member(i, "vout")) for tx in waiting
             for i in member(result(a, "decoderawtransaction", result(a, "getrawtransaction", tx)), "vin")}
    check(not spent & set(coins), "no coin a waiting payment spends listed " + what)
    check_equal(result(a, "checkwallet"), [("wallet check passed", True)], "checkwallet " + what)
    return result(a, "getbalance")


def body(test):
    a, blocks_file, pubkey = start_funded_node(test)
    t1, t1_hex, t2 = two_payments(a)
    m1_hex = mutated(t1_hex, "long pushes")
    m1 = txid(m1_hex)
    # Block 31 carries the copy; the new branch's two blocks from block 30, the payment.
    old = mine_on(blocks_file, test.tmpdir + "/old.dat", pubkey, 1, m1_hex)
    new = mine_on(blocks_file, test.tmpdir + "/new.dat", pubkey, 2, t1_hex)
    send_blocks(a, blocks_of(old)[BLOCKS:], BLOCKS + 1, "the block with the copy")
    pending_and_counted(a, "with the copy on the chain", [], [t1, t2], [m1])
    send_blocks(a, blocks_of(new)[BLOCKS:], BLOCKS + 2, "the switch to the new branch")
    balance = pending_and_counted(a, "once the payment itself is confirmed", [t2], [m1], [t1])
    for args, when in (((), "after a restart"), (("-rescan",), "after a rescan")):
        check_equal(a.stop(), 0, "exit status")
        start_server(a, "-bind=127.0.0.1", "-staking=0", *args)
        check_equal(pending_and_counted(a, when, [t2], [m1], [t1]), balance, "the balance " + when)
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_mutated_reorg").main(body)
