#!/usr/bin/python3
"""The wallet's ledger over a fixed sequence of operations, the short form of the random walk
of ledger_probe.py (seeded, so its amounts are the same in every run): payments with
sendtoaddress, sendfrom and sendmany (some to the wallet's own addresses, amounts of a
millionth of a coin and near the whole balance), moves between accounts and to and from "",
setaccount of an address that holds coins, payments received, mined blocks, a switch of
branches that leaves out a payment of the wallet and one that leaves out a payment to it,
fees set with settxfee, a restart, a -rescan, and an encrypted copy of the wallet locked and
unlocked. After every step the balances, the account balances and their listings, the
tallies, the spendable coins and getinfo agree with each other; the restart, the rescan and
the copy change no figure. With -enableaccounts and -staking=0, on four nodes."""

from framework import NodeTest
from ledger_probe import run

SEED = 20270101
PLAN = ["sendtoaddress", "sendmany", "move", "receive", "mine", "sendfrom", "setaccount", "move", "sendtoaddress",
        "reorg_own", "mine", "getnewaddress", "receive", "settxfee", "sendmany", "restart", "reorg_received",
        "sendfrom", "mine", "rescan"]

if __name__ == "__main__":
    NodeTest("wallet_ledger").main(lambda test: run(test, SEED, 0, True, PLAN))
