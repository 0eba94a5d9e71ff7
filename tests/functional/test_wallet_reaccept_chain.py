#!/usr/bin/python3
"""A long chain of the wallet's own payments, each able to spend the change of those before
it, comes back into the memory pool whole after a restart: the wallet offers its unconfirmed
transactions parents first, whatever order their ids give, so every payment that was pooled
before the stop is pooled after it and the balance is what it was."""

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from rpc_util import result, start_server
from test_rpc_wallet import start_funded_node

PAYMENTS = 135


def body(test):
    a, _, _ = start_funded_node(test)
    # The confirmed coins run out after a few payments; from then on each one spends
    # unconfirmed outputs of earlier ones.
    to_self = result(a, "getnewaddress", "self")
    paid = [result(a, "sendtoaddress", to_self, 1) for _ in range(PAYMENTS)]
    pooled = sorted(result(a, "getrawmempool"))
    check_equal(pooled, sorted(paid), "every payment waits in the pool")
    balance = result(a, "getbalance")
    check_equal(a.stop(), 0, "exit status")

    start_server(a, "-bind=127.0.0.1", "-staking=0")
    # The RPC server answers before the last start-up step, which offers the payments; a
    # payment offered before its parent would stay out, so wait a while, then compare.
    try:
        wait_until(lambda: len(result(a, "getrawmempool")) == PAYMENTS, 20, "the payments to be pooled again")
    except TestFailure:
        pass
    missing = sorted(set(pooled) - set(result(a, "getrawmempool")))
    check(not missing, "%d of %d payments back in the pool; missing: %s"
          % (PAYMENTS - len(missing), PAYMENTS, ", ".join(m[:10] for m in missing)))
    check_equal(sorted(result(a, "getrawmempool")), pooled, "the pool holds the payments and nothing else")
    check_equal(result(a, "getbalance"), balance, "the balance as before the stop")
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_reaccept_chain").main(body)
