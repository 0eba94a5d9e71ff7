#!/usr/bin/python3
"""A block that extends the tip and spends the coins of a pooled payment another way takes
the payment, and what the pool holds on top of it, out of the memory pool at once: the
wallet shows the payment conflicted (confirmations -1) in gettransaction and in the
history, and leaves it out of the balance, without a restart; the payment's coins that the
block does not spend count again."""

import p2p_util
from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, start_server
from test_rpc_wallet import BLOCKS, last_block, mine, start_funded_node

FEE = 0.01


def history_entries(node, txid):
    return [e for e in result(node, "listtransactions", "*", 1000) if member(e, "txid") == txid]


def body(test):
    a, blocks_file, pubkey = start_funded_node(test)
    values = {(member(u, "txid"), member(u, "vout")): member(u, "amount") for u in result(a, "listunspent")}

    # A payment, and a spend of its first output that the pool holds on top of it.
    payment = result(a, "sendtoaddress", result(a, "getnewaddress", "rent"), 10)
    spent = member(result(a, "decoderawtransaction", result(a, "getrawtransaction", payment)), "vin")[0]
    coin = (member(spent, "txid"), member(spent, "vout"))
    payment_outputs = member(result(a, "decoderawtransaction", result(a, "getrawtransaction", payment)), "vout")
    rent_output = [o for o in payment_outputs if member(o, "value") == 10.0][0]
    child_raw = result(a, "createrawtransaction", [{"txid": payment, "vout": member(rent_output, "n")}],
                       {result(a, "getnewaddress", "savings"): 10 - FEE})
    child = result(a, "sendrawtransaction", member(result(a, "signrawtransaction", child_raw), "hex"))
    check_equal(sorted(result(a, "getrawmempool")), sorted([payment, child]), "both wait in the pool")

    # The same coin spent otherwise, as a copy of the wallet elsewhere would: only a block
    # brings it here, since the pool refuses a second spend.
    other_raw = result(a, "createrawtransaction", [{"txid": coin[0], "vout": coin[1]}],
                       {result(a, "getnewaddress", "elsewhere"): values[coin] - FEE})
    signed = result(a, "signrawtransaction", other_raw)
    check_equal(member(signed, "complete"), True, "the conflicting spend is signed")
    other = member(result(a, "decoderawtransaction", member(signed, "hex")), "txid")

    # A payment of three coins, one of which the same block spends otherwise.
    small = sorted(c for c, v in values.items() if v == 1.0 and c != coin)[:3]
    joint_raw = result(a, "createrawtransaction", [{"txid": t, "vout": n} for t, n in small],
                       {result(a, "getnewaddress", "joint"): 3 - FEE})
    joint = result(a, "sendrawtransaction", member(result(a, "signrawtransaction", joint_raw), "hex"))
    one_raw = result(a, "createrawtransaction", [{"txid": small[0][0], "vout": small[0][1]}],
                     {result(a, "getnewaddress", "elsewhere"): 1 - FEE})
    one_signed = member(result(a, "signrawtransaction", one_raw), "hex")

    peer = p2p_util.Peer(a.port)
    peer.handshake(a.port)
    mine(blocks_file, BLOCKS + 1, pubkey, member(signed, "hex"), one_signed)
    peer.send("block", last_block(blocks_file))
    wait_until(lambda: result(a, "getblockcount") == BLOCKS + 1, 30, "the block that spends the coin otherwise")
    peer.close()

    check_equal(result(a, "getrawmempool"), [], "the payment and its child left the pool")
    for txid, what in ((payment, "the payment"), (child, "its child"), (joint, "the three-coin payment")):
        check_equal(member(result(a, "gettransaction", txid), "confirmations"), -1, "%s is conflicted" % what)
        entries = history_entries(a, txid)
        check(entries, "%s stays in the history" % what)
        check_equal({member(e, "confirmations") for e in entries}, {-1}, "the history shows %s conflicted" % what)
    check_equal(member(result(a, "gettransaction", other), "confirmations"), 1, "the block's spend is confirmed")
    # The block's coinbase 20 below (block 12) has matured meanwhile: one coin more. The
    # conflicted payment's change no longer counts, the block's spend of the coin does; of
    # the three-coin payment's coins the two nothing spends count again, the third comes
    # back through the block's spend of it.
    check_equal(result(a, "getbalance"), 100000007.0 + 1 - 2 * FEE, "the balance follows the block")
    unspent = {(member(u, "txid"), member(u, "vout")) for u in result(a, "listunspent", 0)}
    check(set(small[1:]) <= unspent, "the two coins nothing spends are listed unspent")
    check_equal(result(a, "checkwallet"), [("wallet check passed", True)], "no coin left marked spent")

    # A restart sees the same.
    check_equal(a.stop(), 0, "exit status")
    start_server(a, "-bind=127.0.0.1", "-staking=0")
    check_equal(member(result(a, "gettransaction", payment), "confirmations"), -1, "still conflicted after a restart")
    check_equal(result(a, "getrawmempool"), [], "and not offered to the pool again")
    check_equal(result(a, "getbalance"), 100000007.0 + 1 - 2 * FEE, "the balance after a restart")
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_conflict").main(body)
