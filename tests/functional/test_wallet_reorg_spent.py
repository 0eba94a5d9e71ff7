#!/usr/bin/python3
"""A payment of a block that a reorganisation takes away, when the new branch spends only
one of its two coins otherwise: the payment is conflicted, and the coin nothing spends now
is the wallet's again at once (listed, counted, spendable), not only after a repair or a
rescan; checkwallet finds nothing to mend, and a restart shows the same."""

import struct

import p2p_util
from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, start_server
from test_rpc_wallet import BLOCKS, mine, start_funded_node

FEE = 0.01


def blocks_of(path):
    """The blocks of a block file, as the bytes of "block" messages, in file order."""
    data = open(path, "rb").read()
    pos, blocks = 0, []
    while pos < len(data):
        size = struct.unpack_from("<I", data, pos + 4)[0]
        blocks.append(data[pos + 8:pos + 8 + size])
        pos += 8 + size
    return blocks


def signed(node, inputs, address, value):
    raw = result(node, "createrawtransaction", [{"txid": t, "vout": n} for t, n in inputs], {address: value})
    reply = result(node, "signrawtransaction", raw)
    check_equal(member(reply, "complete"), True, "signed")
    return member(reply, "hex"), member(result(node, "decoderawtransaction", member(reply, "hex")), "txid")


def unspent(node):
    return {(member(u, "txid"), member(u, "vout")): member(u, "amount") for u in result(node, "listunspent", 0)}


def body(test):
    a, _, pubkey = start_funded_node(test)
    coins = sorted(unspent(a).items())
    (z1, v1), (z2, v2) = coins[0], coins[1]
    balance = result(a, "getbalance")

    # The old branch's block 31 pays z1 and z2 away; the new branch spends only z1, in its
    # second block. Both are signed here and reach the node only inside blocks.
    p1_hex, p1 = signed(a, [z1, z2], result(a, "getnewaddress", "old branch"), round(v1 + v2 - FEE, 8))
    p2_hex, p2 = signed(a, [z1], result(a, "getnewaddress", "new branch"), round(v1 - FEE, 8))
    old_file, new_file = test.tmpdir + "/old.dat", test.tmpdir + "/new.dat"
    mine(old_file, BLOCKS + 1, pubkey, p1_hex)
    mine(new_file, BLOCKS + 2, pubkey, p2_hex)
    old31 = blocks_of(old_file)[BLOCKS]
    new31, new32 = blocks_of(new_file)[BLOCKS:]

    peer = p2p_util.Peer(a.port)
    peer.handshake(a.port)
    peer.send("block", old31)
    wait_until(lambda: result(a, "getblockcount") == BLOCKS + 1, 30, "the old branch's block")
    check_equal(member(result(a, "gettransaction", p1), "confirmations"), 1, "the old branch's payment")
    check(z1 not in unspent(a) and z2 not in unspent(a), "both coins spent on the old branch")

    peer.send("block", new31)
    peer.send("block", new32)
    wait_until(lambda: result(a, "getblockcount") == BLOCKS + 2, 30, "the switch to the new branch")
    peer.close()

    def check_after(when):
        check_equal(member(result(a, "gettransaction", p1), "confirmations"), -1, "p1 conflicted " + when)
        check_equal(member(result(a, "gettransaction", p2), "confirmations"), 1, "p2 confirmed " + when)
        coins_now = unspent(a)
        check(z2 in coins_now, "the coin nothing spends now is listed " + when)
        check(z1 not in coins_now, "the coin the new branch spent is not listed " + when)
        check_equal(result(a, "checkwallet"), [("wallet check passed", True)], "checkwallet " + when)
        # Two coinbases matured with the two blocks, z1 went out at a fee, z2 stayed.
        check_equal(result(a, "getbalance"), round(balance + 2 - FEE, 8), "the balance " + when)

    check_after("after the switch")
    check_equal(a.stop(), 0, "exit status")
    start_server(a, "-bind=127.0.0.1", "-staking=0")
    check_after("after a restart")
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_reorg_spent").main(body)
