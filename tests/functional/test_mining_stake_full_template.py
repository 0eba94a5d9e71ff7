#!/usr/bin/python3
"""A staked block beside a template filled up to the highest -blockmaxsize.

The staker's wallet holds the coins of a 70-block chain that pays its key, dated years back:
its coinstakes combine some 50 coins of one script, about 5.7 KB. With -blockmaxsize=3999000
two pooled transactions of 1,998,900 bytes (about the largest the pool admits) fill the
template up to 3,998,800 bytes with its 1,000-byte start, which leaves no room for such a
coinstake under the block size limit of 4,000,000 bytes. The staker must still make a block
that its peer takes: the last chosen transaction waits for a later block.
"""

import os
import subprocess
import time

from framework import TESTCHAIN_BINARY, NodeTest, check, check_equal, wait_until
from key_util import base58check, hash160
from rpc_util import member, result, start_server
from test_mining import Miner
from test_mining_full_blocks import COIN, MAX_BLOCK_SIZE, OP_NOP, OP_TRUE, errors_since, raw_tx, stake_a_block, txid

SCRIPT_ADDRESS_TEST = 112
# A pay-to-script-hash output of the script OP_TRUE, spent by pushing that script.
ANYONE_SCRIPT_SIG = b"\x01" + OP_TRUE


def p2sh_spend(prev, n, outputs, n_time):
    tx = bytearray(raw_tx([(prev, n)], outputs, n_time))
    # raw_tx leaves the input script empty: put the push of the redeem script in.
    at = 4 + 4 + 1 + 36
    return bytes(tx[:at]) + bytes([len(ANYONE_SCRIPT_SIG)]) + ANYONE_SCRIPT_SIG + bytes(tx[at + 1:])


def body(test):
    staker = test.add_node()
    peer = test.add_node()
    start_server(staker, "-staking=0")
    pubkey = member(result(staker, "validateaddress", result(staker, "getnewaddress")), "pubkey")
    check_equal(staker.stop(), 0, "exit status of the key's run")
    chain = os.path.join(test.tmpdir, "chain.dat")
    subprocess.run([TESTCHAIN_BINARY, "--pay", pubkey, "70", chain], check=True, timeout=600)
    for node in (staker, peer):
        status, _, err = node.run("-loadblock=" + chain, timeout=120)
        check_equal(status, 0, "exit status of the import: %s" % err)

    # The minter is held back until the pool is full.
    start_server(staker, "-blockmaxsize=3999000", "-blockprioritysize=0", "-reservebalance=300000000")
    start_server(peer, "-connect=127.0.0.1:%d" % staker.port, "-staking=0")
    wait_until(lambda: result(staker, "getconnectioncount") >= 1, 30, "the peer to connect")
    miner = Miner(staker)
    miner.wait_for_work()

    def mine_until_confirmed(tx_id):
        for _ in range(5):
            miner.mine_extended(int(time.time()), OP_TRUE)
            if tx_id in member(result(staker, "getblock", result(staker, "getbestblockhash")), "tx"):
                return
        raise AssertionError("transaction %s not mined" % tx_id)

    # 20,000 KUVAR that anyone can spend, confirmed, pay the two transactions.
    anyone = base58check(SCRIPT_ADDRESS_TEST, hash160(OP_TRUE))
    fund = result(staker, "sendtoaddress", anyone, 20000)
    mine_until_confirmed(fund)
    vout = [member(o, "n") for o in member(result(staker, "getrawtransaction", fund, 1), "vout")
            if member(o, "value") == 20000.0]
    check_equal(len(vout), 1, "the output of 20,000 KUVAR")
    now = int(time.time())
    first = p2sh_spend(fund, vout[0], [(100 * COIN, OP_NOP * 1998820), (11000 * COIN, OP_TRUE)], now)
    second = raw_tx([(txid(first), 1)], [(100 * COIN, OP_NOP * 1998832)], now)
    check_equal([len(first), len(second)], [1998900, 1998900], "sizes of the two transactions")
    for tx in (first, second):
        check_equal(result(staker, "sendrawtransaction", tx.hex()), txid(tx), "a transaction pooled")
    height = result(staker, "getblockcount")
    peer_mark, staker_mark = len(peer.log_text()), len(staker.log_text())
    staked = stake_a_block(staker, peer, 300000000)
    check_equal(result(peer, "getblockcount"), height + 1, "the peer's height")

    block = result(staker, "getblock", staked, True)
    in_block = [member(t, "txid") for t in member(block, "tx")]
    coinstake = member(block, "tx")[1]
    print("staked block: %d bytes, %d transactions, coinstake of %d inputs" %
          (member(block, "size"), len(in_block), len(member(coinstake, "vin"))))
    check(len(member(coinstake, "vin")) > 20, "the coinstake combines coins")
    check(member(block, "size") <= MAX_BLOCK_SIZE, "a block within the size limit")
    check_equal(in_block[2:], [txid(first)], "the block carries the first transaction")
    check(txid(second) in result(staker, "getrawmempool"), "the second waits in the pool")
    log = staker.log_text()[staker_mark:]
    check("ERROR: CheckBlock() : size limits failed" not in log, "the staker made a block beyond the size limit")
    check("1 of the template's transactions left out: no room beside a coinstake of" in log,
          "the staker's line on the transaction left out")
    check_equal(errors_since(peer, peer_mark), [], "errors in the peer's log")

    check_equal(peer.stop(), 0, "exit status of the peer")
    check_equal(staker.stop(), 0, "exit status of the staker")


if __name__ == "__main__":
    NodeTest("mining_stake_full_template").main(body)
