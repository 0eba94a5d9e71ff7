#!/usr/bin/python3
"""An encrypted wallet unlocked for staking only: it stakes blocks, which its peers accept,
and it cannot send coins or give out its keys. Needs the wallet and the stake minter; where
the build lacks them the test is reported as skipped."""

from framework import NodeTest, check, check_equal
from network import (RPCError, call, make_chain, start_peers, start_server_node, start_staker, wait_for_heights,
                     wait_for_staked_block)

BLOCKS = 120
PASSPHRASE = "correct horse battery staple"


def body(test):
    chain = make_chain(test, BLOCKS)
    # "help" lists walletpassphrase only once the wallet is encrypted; encryptwallet stands for both.
    staker = start_staker(test, chain, BLOCKS, "encryptwallet", "getstakinginfo", "getnewaddress",
                          "sendtoaddress", "dumpprivkey", "getbalance")
    balance = call(staker, "getbalance")
    check(balance > 0, "the wallet holds coins of the chain")
    own_address = call(staker, "getnewaddress")

    call(staker, "encryptwallet", PASSPHRASE)
    staker.wait_exit(60)  # encrypting ends the node
    start_server_node(staker)
    # Three peers, so that the minter does not wait for more.
    peers = start_peers(test, staker, 3)
    wait_for_heights(peers, BLOCKS, timeout=120)

    call(staker, "walletpassphrase", PASSPHRASE, 3600, True)
    wait_for_staked_block(staker, peers, BLOCKS)

    # Unlocked for staking only: nothing can be sent and no key given out. sendtoaddress reaches
    # the wallet, whose refusal is -4; the key and account commands refuse at the unlock check, -13.
    address = call(peers[0], "getnewaddress")
    for method, params, code in (("sendtoaddress", [address, 1.0], -4), ("sendfrom", ["", address, 1.0], -13),
                                 ("dumpprivkey", [own_address], -13)):
        try:
            call(staker, method, *params)
            check(False, "%s is refused while the wallet is unlocked for staking only" % method)
        except RPCError as e:
            check_equal(e.code, code, "error code of %s" % method)
    # The balance itself moves as stakes mature, so look for a payment where one would be.
    check_equal(call(staker, "getrawmempool"), [], "the staker's memory pool")
    check_equal(call(peers[0], "getbalance"), 0, "the peer received nothing")


if __name__ == "__main__":
    NodeTest("net_staking_only").main(body)
