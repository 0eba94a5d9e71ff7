#!/usr/bin/python3
"""Start-up puts the wallet's unconfirmed payments back into the memory pool: the pool is not
kept across a restart, so a payment that no block carries yet is there again only because
the wallet offers it while the node starts."""

from framework import NodeTest, check_equal, wait_until
from rpc_util import member, result, start_server
from test_rpc_wallet import start_funded_node


def body(test):
    a, _, _ = start_funded_node(test)
    txid = result(a, "sendtoaddress", result(a, "getnewaddress", "savings"), 10)
    check_equal(result(a, "getrawmempool"), [txid], "the payment waits in the pool")
    check_equal(a.stop(), 0, "exit status")

    start_server(a, "-bind=127.0.0.1", "-staking=0")
    # The RPC server answers before the last start-up step, which offers the payment.
    wait_until(lambda: result(a, "getrawmempool") == [txid], 30, "the payment to be in the pool again")
    check_equal(member(result(a, "gettransaction", txid), "confirmations"), 0, "and still unconfirmed")
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_reaccept").main(body)
