#!/usr/bin/python3
"""Copies of payments with other unlocking scripts (pushes in a longer form, an extra push
below the signature, OP_NOP in front: another id for the same spends and payments) mined
before the payments themselves: the wallet's own payment with change, a payment made from
that change (which can now never confirm), and a payment to the wallet from outside. The
copies count, the payments show conflicted (confirmations -1) in gettransaction,
listtransactions and listsinceblock, no coin counts twice or never, the coins of the payment
made from the change count again, the copy of the wallet's payment is charged to the
account the payment was made from and shows its comment, and a payment of nearly the whole
balance shown spends only coins that are there. A restart and a -rescan show the same, neither start offers the
conflicted payments to the memory pool again (each offer was refused with errors in the
log), and a forced resend relays neither of them to peers."""

import p2p_util
from framework import NodeTest, SkipTest, check, check_equal, wait_until
from key_util import KEY_VERSION, base58check, hash160
from mutate_util import mine_on, mutated, txid, with_time
from rpc_util import member, result, start_server
from test_rpc_signrawtx import Key, ecdsa
from test_rpc_wallet import BLOCKS, last_block, start_funded_node

FEE = 0.01


def confirmations(node, tx):
    return member(result(node, "gettransaction", tx), "confirmations")


def unspent(node, minconf=1):
    return {(member(u, "txid"), member(u, "vout")): member(u, "amount") for u in result(node, "listunspent", minconf)}


def signed(node, *params):
    reply = result(node, "signrawtransaction", *params)
    check_equal(member(reply, "complete"), True, "signed")
    return member(reply, "hex")


def output_to(node, tx, address):
    outputs = member(result(node, "decoderawtransaction", result(node, "getrawtransaction", tx)), "vout")
    return [member(o, "n") for o in outputs if member(member(o, "scriptPubKey"), "addresses") == [address]][0]


def mine_and_send(node, chain, pubkey, *txs):
    """A block on the chain in the block file chain, carrying txs, sent to node; returns the
    file of the longer chain."""
    longer = mine_on(chain, chain + "+", pubkey, 1, *txs)
    height = result(node, "getblockcount") + 1
    peer = p2p_util.Peer(node.port)
    peer.handshake(node.port)
    peer.send("block", last_block(longer))
    wait_until(lambda: result(node, "getblockcount") == height, 30, "block %d" % height)
    peer.close()
    return longer


def body(test):
    if ecdsa is None:
        raise SkipTest("python3-ecdsa is not installed (scripts/install-deps installs it)")
    a, blocks_file, pubkey = start_funded_node(test, "-bind=127.0.0.1", "-staking=0", "-enableaccounts=1")
    elsewhere = base58check(KEY_VERSION, hash160(b"elsewhere"))

    # Block 31 pays a key outside the wallet a coin, so that the key can pay the wallet. It is
    # stamped just after block 30, so that the next block, stamped now, can follow it.
    outside = Key()
    outside_address = base58check(KEY_VERSION, hash160(bytes.fromhex(outside.pubkey)))
    coin = sorted(c for c, v in unspent(a).items() if v == 1.0)[0]
    funding_raw = result(a, "createrawtransaction", [{"txid": coin[0], "vout": coin[1]}], {outside_address: 1 - FEE})
    tip_time = member(result(a, "getblock", result(a, "getblockhash", BLOCKS)), "time")
    funding_hex = signed(a, with_time(funding_raw, tip_time + 1))
    funding = txid(funding_hex)
    chain = mine_and_send(a, blocks_file, pubkey, funding_hex)

    # The wallet's payment takes every large coin and leaves change; the next one needs
    # more than the change and the small coins but one, and so spends the change and some
    # of them.
    balance = result(a, "getbalance")
    result(a, "move", "", "savings", 99999991)
    t1 = result(a, "sendfrom", "savings", elsewhere, 99999990, 1, "for the roof", "Bob")
    fee1 = -member(result(a, "gettransaction", t1), "fee")
    change1 = [c for c, v in unspent(a, 0).items() if c[0] == t1]
    check_equal(len(change1), 1, "the first payment's change")
    small = sum(v for c, v in unspent(a).items())
    t2 = result(a, "sendtoaddress", elsewhere, round(small + unspent(a, 0)[change1[0]] - 1.5, 8))
    t2_inputs = [(member(i, "txid"), member(i, "vout"))
                 for i in member(result(a, "decoderawtransaction", result(a, "getrawtransaction", t2)), "vin")]
    check(change1[0] in t2_inputs, "the second payment spends the first one's change")
    t2_own_coins = [c for c in t2_inputs if c[0] != t1]
    check(t2_own_coins, "the second payment spends confirmed coins too")

    # A payment to the wallet from the outside key, through this node's memory pool.
    incoming_address = result(a, "getnewaddress", "incoming")
    n = output_to(a, funding, outside_address)
    spk = "76a914" + hash160(bytes.fromhex(outside.pubkey)).hex() + "88ac"
    p_raw = result(a, "createrawtransaction", [{"txid": funding, "vout": n}], {incoming_address: 1 - 2 * FEE})
    p_hex = signed(a, p_raw, [{"txid": funding, "vout": n, "scriptPubKey": spk}], [outside.secret])
    p = result(a, "sendrawtransaction", p_hex)
    check_equal(sorted(result(a, "getrawmempool")), sorted([t1, t2, p]), "the three payments wait in the pool")

    # Block 32 carries copies of the first payment (each input in another form) and of the
    # payment to the wallet.
    m1_hex = mutated(result(a, "getrawtransaction", t1), ["long pushes", "extra push", "OP_NOP first"])
    mp_hex = mutated(p_hex, "long pushes")
    m1, mp = txid(m1_hex), txid(mp_hex)
    check(m1 != t1 and mp != p, "the copies have ids of their own")
    chain = mine_and_send(a, chain, pubkey, m1_hex, mp_hex)
    block31 = result(a, "getblockhash", BLOCKS + 1)

    conflicted, confirmed = (t1, t2, p), (m1, mp)
    # The coinbase of block 12 matured with block 32; the wallet paid 99,999,990 with fee1
    # once, and was paid 0.98 once.
    expected = round(balance + 1 - 99999990 - fee1 + 1 - 2 * FEE, 8)

    def check_state(when):
        for tx in conflicted:
            check_equal(confirmations(a, tx), -1, "%s conflicted %s" % (tx[:10], when))
        for tx in confirmed:
            check_equal(confirmations(a, tx), 1, "the copy %s confirmed %s" % (tx[:10], when))
        check_equal(result(a, "getrawmempool"), [], "nothing waits in the pool " + when)
        listed = {}
        for entry in result(a, "listtransactions", "*", 1000):
            if member(entry, "category") != "move":
                listed.setdefault(member(entry, "txid"), set()).add(member(entry, "confirmations"))
        # The listings leave out what the wallet received in a transaction in neither the
        # chain nor the pool; what it sent they show.
        for tx in (t1, t2):
            check_equal(listed.get(tx), {-1}, "listtransactions shows %s conflicted %s" % (tx[:10], when))
        check(p not in listed, "listtransactions leaves out the conflicted payment to the wallet " + when)
        for tx in confirmed:
            check_equal(listed.get(tx), {1}, "listtransactions shows the copy %s %s" % (tx[:10], when))
        since = {}
        for entry in member(result(a, "listsinceblock", block31), "transactions"):
            since.setdefault(member(entry, "txid"), set()).add(member(entry, "confirmations"))
        check_equal({tx: c for tx, c in since.items() if tx in conflicted + confirmed},
                    {t1: {-1}, t2: {-1}, m1: {1}, mp: {1}}, "listsinceblock " + when)
        check_equal(result(a, "getbalance"), expected, "the balance " + when)
        # The copy is charged to the account the payment was made from, and keeps its notes.
        check_equal(result(a, "getbalance", "savings"), round(1 - fee1, 8), "the paying account's balance " + when)
        check_equal([(k, member(result(a, "gettransaction", m1), k)) for k in ("comment", "to")],
                    [("comment", "for the roof"), ("to", "Bob")], "the copy's comment " + when)
        check_equal(result(a, "getbalance", "*"), expected, "the balance of every account " + when)
        check_equal(result(a, "getbalance", "*", 0), expected, "nothing pending counts " + when)
        coins = unspent(a, 0)
        check(not any(c[0] in conflicted for c in coins), "no output of a conflicted payment listed " + when)
        check((m1, change1[0][1]) in coins, "the copy's change is listed " + when)
        check((mp, output_to(a, mp, incoming_address)) in coins, "the copy of the payment to the wallet " + when)
        check(set(t2_own_coins) <= set(coins), "the coins of the payment made from the change " + when)
        check_equal(round(sum(coins.values()), 8), expected, "the unspent outputs add up to the balance " + when)
        check_equal(result(a, "checkwallet"), [("wallet check passed", True)], "checkwallet " + when)

    check_state("after the block")
    for args, when in (((), "after a restart"), (("-rescan",), "after a rescan")):
        check_equal(a.stop(), 0, "exit status")
        start_server(a, "-bind=127.0.0.1", "-staking=0", "-enableaccounts=1", *args)
        check_state(when)
        result(a, "resendtx")
        check_equal(a.stop(), 0, "exit status")
        log = a.new_log()
        for tx in (t1, t2):
            check("ConnectInputs failed " + tx[:10] not in log, "%s not offered to the pool %s" % (tx[:10], when))
        for tx in conflicted:
            check("Relaying wtx " + tx[:10] not in log, "%s not relayed %s" % (tx[:10], when))
        start_server(a, "-bind=127.0.0.1", "-staking=0")

    # A payment of nearly all that is shown spends only coins that are there: the memory
    # pool, which checks every input against the chain, takes it.
    t3 = result(a, "sendtoaddress", elsewhere, round(expected - 0.5, 8))
    check_equal(result(a, "getrawmempool"), [t3], "the payment of nearly the whole balance waits in the pool")
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_mutated").main(body)
