#!/usr/bin/python3
"""Payments across a line of three nodes (0 - 1 - 2) on a chain mined for the test.

First without wallets: a signed transaction sent to the first node's server
(sendrawtransaction) reaches the third node's memory pool through the second.
Then with wallets: the first node's wallet holds coins of the chain and pays an address of
the third; the payment reaches the third's memory pool and is confirmed in a block the
second node staked; every node agrees on the block and the balances agree with the
payment. The wallet half needs the wallet and the stake minter; where the build lacks them
the test is reported as skipped (after the first half passed)."""

from framework import NodeTest, check, check_equal
from network import (amount, block_count, call, confirmations, import_keys, load_chain, make_chain,
                     require_network, require_rpc, start_in_line, start_line, wait_for_heights, wait_for_mempool,
                     wait_for_same_tip, wait_until)

BLOCKS = 120
PAYMENT = 12.5


def body(test):
    chain = make_chain(test, BLOCKS)
    nodes = [test.add_node() for _ in range(3)]
    load_chain(nodes[0], chain)
    start_line(nodes, "-staking=0")
    require_network(nodes[0])
    wait_for_heights(nodes, BLOCKS, timeout=120)

    txid = call(nodes[0], "sendrawtransaction", chain.payment_hex)
    for node in nodes:
        wait_for_mempool(node, txid, timeout=60)

    # The wallet half: coins of the chain in the first wallet, stake in the second.
    require_rpc(nodes[0], "importprivkey", "getnewaddress", "sendtoaddress", "getbalance", "gettransaction",
                "getreceivedbyaddress", "getstakinginfo")
    for node in nodes:
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)
    # Only the second node stakes: a stake of the first would move its balance under the check.
    start_in_line(nodes, 0, "-staking=0")
    start_in_line(nodes, 1)
    start_in_line(nodes, 2, "-staking=0")
    import_keys(nodes[0], chain.stakeable_keys(21, BLOCKS // 2))
    import_keys(nodes[1], [chain.keys[h] for h in range(BLOCKS // 2, BLOCKS - 20)])
    before = amount(call(nodes[0], "getbalance"))
    check(before > amount(PAYMENT) * 2, "the first wallet holds coins of the chain")

    address = call(nodes[2], "getnewaddress")
    payment = call(nodes[0], "sendtoaddress", address, PAYMENT)
    wait_for_mempool(nodes[2], payment, timeout=60)

    # The second node stakes (its minter waits a minute with fewer than three peers).
    wait_until(lambda: all(confirmations(n, payment) >= 1 for n in (nodes[0], nodes[2])), 300,
               "the payment confirmed on the first and third nodes", interval=1)
    tip = wait_for_same_tip(nodes, timeout=60)
    block_hash = call(nodes[2], "gettransaction", payment)["blockhash"]
    block = call(nodes[1], "getblock", block_hash)
    check(block["flags"].startswith("proof-of-stake"), "the payment was confirmed in a staked block")
    call(nodes[1], "gettransaction", block["tx"][1])  # the coinstake is the second node's
    check(block_count(nodes[0]) > BLOCKS, "the chain grew past the imported blocks (tip %s)" % tip)

    check_equal(amount(call(nodes[2], "getreceivedbyaddress", address)), amount(PAYMENT), "received by the third")
    check_equal(amount(call(nodes[2], "getbalance")), amount(PAYMENT), "the third node's balance")
    fee = -amount(call(nodes[0], "gettransaction", payment).get("fee", 0))
    check_equal(amount(call(nodes[0], "getbalance")), before - amount(PAYMENT) - fee, "the first node's balance")


if __name__ == "__main__":
    NodeTest("net_line_payment").main(body)
