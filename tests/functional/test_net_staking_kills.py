#!/usr/bin/python3
"""A staking node killed (SIGKILL) many times while it stakes and relays: each time it
restarts on a chain that verifies at the highest check level, with a wallet whose balance
is what its unspent outputs hold, rejoins its peers and goes on staking. Needs the wallet
and the stake minter; where the build lacks them the test is reported as skipped."""

import random
import re
import time

from framework import NodeTest, check, check_equal
from network import (amount, block_count, call, make_chain, start_peers, start_server_node, start_staker,
                     wait_for_same_tip, wait_until)

BLOCKS = 120
KILLS = 6


def body(test):
    seed = random.randrange(1 << 30)
    print("random seed %d" % seed)
    rng = random.Random(seed)

    chain = make_chain(test, BLOCKS)
    staker = start_staker(test, chain, BLOCKS, "getbalance", "listunspent", "getstakinginfo", "sendtoaddress",
                          "getnewaddress")
    peers = start_peers(test, staker, 3)

    for attempt in range(KILLS):
        wait_until(lambda: call(staker, "getstakinginfo").get("Staking"), 180, "the minter to stake", interval=1)
        height = block_count(staker)
        # A payment to relay while it stakes.
        call(staker, "sendtoaddress", call(peers[attempt % 3], "getnewaddress"), 0.5)
        time.sleep(rng.uniform(0.0, 3.0))
        staker.kill()
        start_server_node(staker, "-checklevel=6", "-checkblocks=0")
        log = staker.new_log()
        check("found bad" not in log, "the chain verifies after kill %d" % (attempt + 1))
        restarted = int(re.findall(r"^nBestHeight = (\d+)$", log, re.M)[-1])
        check(restarted >= height - 1, "kill %d kept the chain: %d before, %d after" % (attempt + 1, height, restarted))
        # The balance counts the change of our own unconfirmed payment, so compare it with every
        # unspent output, confirmed or not.
        check_equal(amount(call(staker, "getbalance")), sum(amount(u["amount"]) for u in call(staker, "listunspent", 0)),
                    "the wallet's balance after kill %d" % (attempt + 1))
    # On a loaded machine the kills may all come before the first kernel is found: the minter,
    # restarted on a consistent chain and wallet, must then stake on its own.
    wait_until(lambda: block_count(staker) > BLOCKS, 240, "a block staked by the killed node", interval=1)
    wait_for_same_tip([staker] + peers, timeout=300)


if __name__ == "__main__":
    NodeTest("net_staking_kills").main(body)
