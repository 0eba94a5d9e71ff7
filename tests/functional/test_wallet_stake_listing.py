#!/usr/bin/python3
"""A coinstake in the staking wallet's history. The node stakes coins of a chain mined for
the test; listtransactions (and gettransaction's details) then show the coinstake as
exactly one entry, never a send: category "immature" with "generated" true and the net
stake gain (outputs minus the staked inputs) as its amount. Twenty proof-of-work blocks on
top, solved through getworkex, make it "generate", and their own coinbases show as
"immature" or "generate" by their depth. Needs the wallet and the stake minter; where the
build lacks them the test is reported as skipped."""

from framework import NodeTest, check, check_equal
from network import amount, call, make_chain, start_peers, start_staker, wait_until
from test_mining import Miner

BLOCKS = 120
# Confirmations after which the wallet counts a coinbase or coinstake as mature.
MATURITY = 20


def value_of(node, txid, n):
    return amount(call(node, "getrawtransaction", txid, 1)["vout"][n]["value"])


def stake_gain(node, txid):
    """What the coinstake added to the staked coins, from the chain's own view of it."""
    tx = call(node, "getrawtransaction", txid, 1)
    staked = sum(value_of(node, i["txid"], i["vout"]) for i in tx["vin"])
    return sum(amount(o["value"]) for o in tx["vout"]) - staked


def entries_of(node, txid):
    return [e for e in call(node, "listtransactions", "*", 100000) if e["txid"] == txid]


def check_entry(node, txid, category, gain, what):
    entries = entries_of(node, txid)
    check_equal([e["category"] for e in entries], [category], "the entries of %s" % what)
    entry = entries[0]
    check_equal(entry.get("generated"), True, "%s is marked generated" % what)
    check_equal(amount(entry["amount"]), gain, "the amount of %s" % what)
    check("fee" not in entry and "address" in entry, "%s is a receive-side entry with its address" % what)
    details = call(node, "gettransaction", txid)["details"]
    check_equal([(d["category"], amount(d["amount"])) for d in details], [(category, gain)],
                "gettransaction's details of %s" % what)
    return entry


def body(test):
    chain = make_chain(test, BLOCKS)
    staker = start_staker(test, chain, BLOCKS, "listtransactions", "gettransaction", "getrawtransaction",
                          "getstakinginfo", "reservebalance", "getworkex")
    peer = start_peers(test, staker, 1)[0]

    # The minter waits a minute with fewer than three peers, then stakes.
    def staked_tip():
        block = call(staker, "getblock", call(staker, "getbestblockhash"))
        return block if block["flags"].startswith("proof-of-stake") else None
    block = wait_until(staked_tip, 300, "a staked block", interval=1)
    # No more stakes: the blocks below are to be the only ones on top.
    call(staker, "reservebalance", True, 1000000)
    coinstake = block["tx"][1]
    gain = stake_gain(staker, coinstake)
    check(gain > 0, "the stake earned a reward (%d)" % gain)
    entry = check_entry(staker, coinstake, "immature", gain, "the young coinstake")
    check_equal(entry["blockhash"], block["hash"], "the coinstake's block")

    # Mature after twenty confirmations: proof-of-work blocks on top, solved here. Their
    # times must stay within five minutes of their parents' and of now, and each must be
    # later than the median of the eleven before it; going up 90 s and down 50 s in turn
    # does all that and keeps the work at its easiest, since the target only tightens
    # after a step shorter than the 90 s spacing but not below zero.
    miner = Miner(staker)
    miner.wait_for_work()
    stamps = iter(block["time"] - 200 + 40 * (k // 2) + (90 if k % 2 else 0) for k in range(2 * MATURITY))
    mined = []

    def mine_until_depth(depth):
        while call(staker, "gettransaction", coinstake)["confirmations"] < depth:
            miner.mine_extended(next(stamps))
            mined.append(call(staker, "getbestblockhash"))
    mine_until_depth(MATURITY - 1)
    check_equal(call(staker, "gettransaction", coinstake)["confirmations"], MATURITY - 1, "the coinstake's depth")
    check_entry(staker, coinstake, "immature", gain, "the coinstake one block short of maturity")
    mine_until_depth(MATURITY)
    check_entry(staker, coinstake, "generate", gain, "the mature coinstake")

    # The coinbases of the mined blocks pay the staker; the oldest may have matured.
    for block_hash in (mined[0], mined[-1]):
        coinbase = call(staker, "getblock", block_hash)["tx"][0]
        depth = call(staker, "gettransaction", coinbase)["confirmations"]
        check_entry(staker, coinbase, "generate" if depth >= MATURITY else "immature", value_of(staker, coinbase, 0),
                    "the coinbase of a mined block at depth %d" % depth)

if __name__ == "__main__":
    NodeTest("wallet_stake_listing").main(body)
