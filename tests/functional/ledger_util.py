"""The wallet's ledger seen through its own commands: the figures that must agree between the
wallet's views after any step (balances, account balances, listings, tallies, spendable
coins, getinfo), a snapshot of them for comparison across a restart or a rescan, and the
blocks a test mines itself through getworkex.

    check_ledger(node, accounts=True)        # raises TestFailure naming the view that disagrees
    before = ledger_snapshot(node, accounts=True)

Amounts are read exactly as the node wrote them (decimal text, not floats: 75 million coins
as a double has no room for the eighth decimal) and compared in base units. Standard
library only.
"""

import decimal

import network
from framework import TestFailure, check, check_equal
from network import COIN


def call(node, method, *params, timeout=60):
    """One JSON-RPC call; the reals of the reply come back as decimal.Decimal."""
    return network.call(node, method, *params, timeout=timeout, parse_float=decimal.Decimal)


def amount(value):
    """An amount of a reply in base units, exactly."""
    units = decimal.Decimal(value) * COIN
    check(units == units.to_integral_value(), "an amount of whole base units: %s" % value)
    return int(units)

# Minimum depths every figure is taken at.
MINCONFS = (0, 1, 3)
ALL = 1000000


def sum_amounts(values):
    return sum(amount(v) for v in values)


class Ledger:
    """One reading of a node's wallet, with the checks between its views."""

    def __init__(self, node, accounts):
        self.node = node
        self.accounts = accounts
        self.listing = call(node, "listtransactions", "*", ALL)
        self.mine_cache = {}

    def is_mine(self, address):
        if address not in self.mine_cache:
            self.mine_cache[address] = call(self.node, "validateaddress", address).get("ismine", False)
        return self.mine_cache[address]

    def wallet_entries(self):
        return [e for e in self.listing if e["category"] != "move"]

    def raw(self, txid):
        return call(self.node, "getrawtransaction", txid, 1)

    def own_output_total(self, txid):
        total = 0
        for out in self.raw(txid)["vout"]:
            addresses = out.get("scriptPubKey", {}).get("addresses", [])
            if addresses and self.is_mine(addresses[0]):
                total += amount(out["value"])
        return total

    # ---- the checks ----

    def check_listings(self):
        """listsinceblock from the start lists what listtransactions lists; gettransaction's
        amount, fee and details match the entries of each transaction."""
        def key(e):
            return (e["txid"], e["category"], e.get("account"), e.get("address"), amount(e["amount"]),
                    amount(e["fee"]) if "fee" in e else None, e["confirmations"])
        since = call(self.node, "listsinceblock")["transactions"]
        check_equal(sorted(map(key, since)), sorted(map(key, self.wallet_entries())),
                    "listsinceblock's entries against listtransactions'")
        # Pages of the listing, newest last: count entries ending from entries before the end.
        n = len(self.listing)
        for count, skip in ((1, 0), (3, 1), (7, 2), (10, n // 2), (5, max(n - 2, 0)), (4, n + 1)):
            check_equal(call(self.node, "listtransactions", "*", count, skip),
                        self.listing[max(n - skip - count, 0):max(n - skip, 0)],
                        "listtransactions * %d %d against the whole listing" % (count, skip))
        # From a block a few below the tip: what came after it, unconfirmed or left out.
        best = call(self.node, "getblockcount")
        for back in (0, 3):
            height = max(best - back, 0)
            reply = call(self.node, "listsinceblock", call(self.node, "getblockhash", height), 1 + back)
            check_equal(sorted(map(key, reply["transactions"])),
                        sorted(key(e) for e in self.wallet_entries() if e["confirmations"] < best + 1 - height),
                        "listsinceblock from height %d against listtransactions" % height)
            check_equal(reply["lastblock"], call(self.node, "getblockhash", height),
                        "listsinceblock's lastblock %d back" % back)
        by_tx = {}
        for e in self.wallet_entries():
            by_tx.setdefault(e["txid"], []).append(e)
        for txid, entries in by_tx.items():
            tx = call(self.node, "gettransaction", txid)
            details = sorted((d["category"], d.get("address"), amount(d["amount"])) for d in tx["details"])
            check_equal(details, sorted((e["category"], e.get("address"), amount(e["amount"])) for e in entries),
                        "gettransaction %s: details against the listing" % txid)
            check_equal(tx["confirmations"], entries[0]["confirmations"], "gettransaction %s: confirmations" % txid)
            if entries[0].get("generated") or tx["confirmations"] < 0:
                continue
            fees = {amount(e["fee"]) for e in entries if "fee" in e}
            check(len(fees) <= 1, "one fee in the send entries of %s: %s" % (txid, fees))
            if "fee" in tx:
                check_equal({amount(tx["fee"])}, fees or {0}, "gettransaction %s: fee" % txid)
            net = sum(amount(e["amount"]) for e in entries)
            check_equal(amount(tx["amount"]), net, "gettransaction %s: amount against its entries" % txid)

    def untrusted_receipts(self, confirmations):
        """Receive entries at that depth of transactions that spend none of the wallet's coins."""
        total = 0
        for e in self.wallet_entries():
            if e["category"] == "receive" and e["confirmations"] == confirmations:
                if "fee" not in call(self.node, "gettransaction", e["txid"]):
                    total += amount(e["amount"])
        return total

    def check_balances(self):
        balance = amount(call(self.node, "getbalance"))
        info = call(self.node, "getinfo")
        check_equal(amount(info["balance"]), balance, "getinfo's balance against getbalance")
        # Spendable: the confirmed unspent coins and the unconfirmed ones of the wallet's
        # own payments (trusted).
        unspent = call(self.node, "listunspent", 0)
        own_pending = 0
        confirmed = 0
        for u in unspent:
            if u["confirmations"] >= 1:
                confirmed += amount(u["amount"])
            elif "fee" in call(self.node, "gettransaction", u["txid"]):
                own_pending += amount(u["amount"])
        check_equal(confirmed + own_pending, balance, "listunspent's spendable total against getbalance")
        check_equal(sum_amounts(u["amount"] for u in call(self.node, "listunspent")), confirmed,
                    "listunspent at one confirmation")
        conflicted = any(e["confirmations"] < 0 for e in self.wallet_entries())
        star = {m: amount(call(self.node, "getbalance", "*", m)) for m in MINCONFS}
        if not conflicted:
            check_equal(star[0], balance, "getbalance \"*\" 0 against getbalance")
        # Immature mints, by getinfo and by the listing.
        newmint = stake = 0
        for e in self.wallet_entries():
            if e["category"] == "immature" and e["confirmations"] > 0:
                if "coinbase" in self.raw(e["txid"])["vin"][0]:
                    newmint += amount(e["amount"])
                else:
                    stake += self.own_output_total(e["txid"])
        check_equal(amount(info["newmint"]), newmint, "getinfo's newmint against the immature coinbases listed")
        check_equal(amount(info["stake"]), stake, "getinfo's stake against the immature coinstakes listed")
        self.figures = {"balance": balance, "star": star, "newmint": newmint, "stake": stake,
                        "unspent": sorted((u["txid"], u["vout"], amount(u["amount"])) for u in unspent)}

    def check_accounts(self):
        self.figures["accounts"] = {}
        for m in MINCONFS:
            listed = {k: amount(v) for k, v in call(self.node, "listaccounts", m).items()}
            self.figures["accounts"][m] = listed
            star = self.figures["star"][m]
            extra = self.untrusted_receipts(0) if m == 0 else 0
            check_equal(sum(listed.values()), star + extra,
                        "the sum of listaccounts %d against getbalance \"*\" %d (+%d untrusted)" % (m, m, extra))
            for account, value in listed.items():
                check_equal(amount(call(self.node, "getbalance", account, m)), value,
                            "getbalance %r %d against listaccounts" % (account, m))
                entries = call(self.node, "listtransactions", account, ALL)
                total = 0
                fees = {}
                for e in entries:
                    if e["category"] == "move":
                        total += amount(e["amount"])
                    elif e["confirmations"] < 0:
                        continue
                    elif e["category"] == "send":
                        total += amount(e["amount"])
                        fees[e["txid"]] = amount(e["fee"])
                    elif e["category"] in ("receive", "generate") and e["confirmations"] >= m:
                        total += amount(e["amount"])
                total += sum(fees.values())
                check_equal(total, value, "account %r at %d: its listtransactions against its balance" % (account, m))

    def check_tallies(self):
        self.figures["received"] = {}
        for m in MINCONFS:
            by_address = call(self.node, "listreceivedbyaddress", m, True)
            self.figures["received"][m] = sorted((r["address"], r["account"], amount(r["amount"])) for r in by_address)
            per_account = {}
            for r in by_address:
                if self.is_mine(r["address"]):
                    check_equal(amount(call(self.node, "getreceivedbyaddress", r["address"], m)), amount(r["amount"]),
                                "getreceivedbyaddress %s %d against listreceivedbyaddress" % (r["address"], m))
                acc = per_account.setdefault(r["account"], [0, None])
                acc[0] += amount(r["amount"])
                if amount(r["amount"]) > 0:
                    acc[1] = r["confirmations"] if acc[1] is None else min(acc[1], r["confirmations"])
            if not self.accounts:
                continue
            by_account = call(self.node, "listreceivedbyaccount", m, True)
            check_equal(sorted((r["account"], amount(r["amount"]), r["confirmations"]) for r in by_account),
                        sorted((a, v[0], v[1] or 0) for a, v in per_account.items()),
                        "listreceivedbyaccount %d against listreceivedbyaddress" % m)
            for r in by_account:
                check_equal(amount(call(self.node, "getreceivedbyaccount", r["account"], m)), amount(r["amount"]),
                            "getreceivedbyaccount %r %d against listreceivedbyaccount" % (r["account"], m))

    def check_wallet(self):
        check_equal(call(self.node, "checkwallet"), {"wallet check passed": True}, "checkwallet")


def check_ledger(node, accounts):
    """Every check between the wallet's views; returns the figures read. A staking wallet
    may take a block of its own between two reads: a reading across a new tip is taken
    again."""
    for attempt in range(5):
        tip = call(node, "getbestblockhash")
        try:
            figures = read_ledger(node, accounts)
        except TestFailure:
            if call(node, "getbestblockhash") == tip:
                raise
            continue
        if call(node, "getbestblockhash") == tip:
            return figures
    raise TestFailure("node%d's tip moved during five readings of its wallet" % node.index)


def read_ledger(node, accounts):
    ledger = Ledger(node, accounts)
    ledger.check_listings()
    ledger.check_balances()
    if accounts:
        ledger.check_accounts()
    ledger.check_tallies()
    ledger.check_wallet()
    ledger.figures["listing"] = sorted(
        ((e.get("txid"), e["category"], e.get("account"), e.get("address"), amount(e["amount"]),
          e.get("confirmations"), e.get("comment"), e.get("to"), e.get("otheraccount")) for e in ledger.listing),
        key=repr)
    return ledger.figures


def compare_figures(before, after, what, skip=()):
    for key in before:
        if key in skip:
            continue
        if before[key] != after.get(key):
            raise TestFailure("%s changed %s: before %r, after %r" % (what, key, before[key], after.get(key)))
