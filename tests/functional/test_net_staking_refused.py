#!/usr/bin/python3
"""A wallet that holds, besides ordinary coins, the chain's first coins, whose stake reward
would leave the money range: the minter refuses each of those once (one log line per coin,
not one per pass), getstakinginfo says so under "Errors", and the ordinary coins still
stake a block that the peers take. Needs the wallet and the stake minter; where the build
lacks them the test is reported as skipped."""

import re

from framework import NodeTest, check
from network import (call, import_keys, load_chain, make_chain, require_network, require_rpc, start_peers,
                     start_server_node, wait_for_heights, wait_for_staked_block)

BLOCKS = 120
REFUSAL = re.compile(r"^ERROR: CreateCoinStake : reward out of range \(coin ([0-9a-f]{64}:\d+) is not staked again\)$",
                     re.M)


def body(test):
    chain = make_chain(test, BLOCKS)
    staker = test.add_node()
    load_chain(staker, chain)
    start_server_node(staker)
    require_network(staker)
    require_rpc(staker, "importprivkey", "getstakinginfo")
    # Blocks 21 to 24 hold the chain's first, enormous coins; the rest are ordinary.
    import_keys(staker, [chain.keys[h] for h in range(21, BLOCKS - 20)])
    peers = start_peers(test, staker, 3)
    wait_for_heights(peers, BLOCKS, timeout=120)

    wait_for_staked_block(staker, peers, BLOCKS)
    refused = REFUSAL.findall(staker.new_log())
    check(1 <= len(refused) <= 4, "the enormous coins are refused: %r" % refused)
    check(len(set(refused)) == len(refused), "each refusal is logged once: %r" % refused)
    errors = call(staker, "getstakinginfo")["Errors"]
    check(re.search(r"\b%d coins? (is|are) not staked: the stake reward would leave the money range" % len(refused),
                    errors), "getstakinginfo says why: %r" % errors)


if __name__ == "__main__":
    NodeTest("net_staking_refused").main(body)
