#!/usr/bin/python3
"""A copy of a wallet with a payment still waiting (in no block, and in the pool of the
node it was made on only), started on a fresh node that then downloads the chain: the
coins the payment spends come in with their blocks, whose transactions start their outputs
unspent, and the payment is offered to the pool as soon as the chain holds them. It is
then in the pool, counts as pending (0 confirmations), its coins count as spent and the
balance is the original's. Before, the payment, refused at start for its missing inputs,
waited for the copy's next start: it showed -1 confirmations and its coin counted as
spendable (a payment of that balance would choose a coin already spent)."""

import os
import shutil

from framework import NodeTest, check_equal, wait_until
from network import amount, call, start_server_node, wait_for_heights
from test_rpc_wallet import BLOCKS, start_funded_node



def body(test):
    original, blocks_file, _ = start_funded_node(test, "-bind=127.0.0.1", "-staking=0", "-listen=0")
    payee = call(original, "getnewaddress")
    payment = call(original, "sendtoaddress", payee, 1234.5)
    spent = {(i["txid"], i["vout"]) for i in call(original, "getrawtransaction", payment, 1)["vin"]}
    balance = amount(call(original, "getbalance"))
    check_equal(original.stop(), 0, "exit status of the original")

    source = test.add_node()
    status, _, err = source.run("-loadblock=" + blocks_file, timeout=120)
    check_equal(status, 0, "exit status of the source's import: %s" % err)
    start_server_node(source, "-bind=127.0.0.1", "-staking=0")

    copy = test.add_node()
    os.makedirs(copy.net_dir, exist_ok=True)
    shutil.copy(original.path("wallet.dat"), copy.path("wallet.dat"))
    start_server_node(copy, "-staking=0", "-listen=0", "-connect=127.0.0.1:%d" % source.port)
    wait_for_heights([copy], BLOCKS)
    wait_until(lambda: payment in call(copy, "getrawmempool"), 30, "the payment in the copy's pool")
    check_equal(call(copy, "gettransaction", payment)["confirmations"], 0, "the payment's confirmations")
    unspent = {(u["txid"], u["vout"]) for u in call(copy, "listunspent", 0)}
    check_equal(unspent & spent, set(), "coins the payment spends among the unspent ones")
    check_equal(amount(call(copy, "getbalance")), balance, "the copy's balance")


if __name__ == "__main__":
    NodeTest("wallet_restore_downloading").main(body)
