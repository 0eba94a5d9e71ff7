#!/usr/bin/python3
"""A node killed while its wallet is in use leaves wallet.dat stamped with positions in the
database environment's log ("database/log.*"). Where that log is lost the wallet is still
whole, and start-up makes it independent of the lost log and loads it with every payment,
label and key it held, instead of taking it for damaged, moving it aside as
wallet.{time}.bak with nothing salvaged, and leaving the next start to make an empty
wallet. Two ways of losing the log, each on its own copy of the killed node's directory:
- the remedy that the message of an environment that does not open gives ("To recover,
  BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat."), followed
  to the letter, the chain then imported again;
- the log cut short in the middle: whether the environment's recovery then opens it
  (stopping where the log ends) or refuses it with that message depends on where the cut
  falls; either way the wallet ends whole, after the remedy where it was given."""

import os
import shutil
import subprocess

from framework import NodeTest, SkipTest, check, check_equal, wait_until
from rpc_util import member, result, start_server
from test_rpc_wallet import BLOCKS, start_funded_node

ENVIRONMENT_ERROR = ("mosVantrel: Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, "
                     "then remove everything from it except for wallet.dat.")


def cut_log_short(node):
    """Cuts the environment's log in the middle of what was written to it."""
    logs = sorted(f for f in os.listdir(node.path("database")) if f.startswith("log."))
    check_equal(len(logs), 1, "log files of the environment")
    path = node.path("database", logs[0])
    with open(path, "rb") as f:
        data = f.read()
    written = max(i for i in range(0, len(data), 4096) if any(data[i:i + 4096])) + 4096
    os.truncate(path, written // 2)


def keep_only_the_wallet(node):
    for name in os.listdir(node.net_dir):
        if name != "wallet.dat":
            path = node.path(name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)


def import_beside_the_wallet(node, blocks_file):
    status, _, err = node.run("-loadblock=" + blocks_file, timeout=120)
    check_equal(status, 0, "exit status of the import beside the kept wallet.dat: %s" % err)
    return node.new_log(), err


def check_adopted(log, err, what):
    check("wallet.dat is stamped with log position " in log and " (its log files are missing or damaged); "
          "making it independent of the log\n" in log, "%s: start-up made the wallet independent of the lost log" % what)
    check("wallet.dat corrupt" not in err and "Salvage" not in log, "%s: the wallet was not taken for damaged" % what)


def check_whole(node, before, what):
    """The wallet holds what it held before the kill, and takes new writes."""
    check_equal([n for n in os.listdir(node.net_dir) if n.endswith(".bak")], [], "%s: no wallet moved aside" % what)
    if not node.is_running():
        start_server(node, "-bind=127.0.0.1", "-staking=0")
    check_equal(result(node, "getblockcount"), BLOCKS, "%s: the chain" % what)
    for txid in before["txids"]:
        check_equal(member(result(node, "gettransaction", txid), "confirmations"), 0, "%s: payment %s" % (what, txid))
    wait_until(lambda: sorted(result(node, "getrawmempool")) == sorted(before["txids"]), 30,
               "%s: the payments offered again" % what)
    check_equal(result(node, "getbalance"), before["balance"], "%s: the balance before the kill" % what)
    check_equal(result(node, "getaddressesbyaccount", "kept"), [before["kept"]], "%s: the label given last" % what)
    txid = result(node, "sendtoaddress", before["elsewhere"], 2)
    check_equal(member(result(node, "gettransaction", txid), "confirmations"), 0, "%s: a new payment" % what)
    check_equal(node.stop(), 0, "%s: exit status" % what)
    verify = subprocess.run(["db5.3_verify", node.path("wallet.dat")], capture_output=True, text=True)
    check_equal(verify.returncode, 0, "%s: db5.3_verify of the wallet: %s" % (what, verify.stderr))


def body(test):
    if not shutil.which("db5.3_verify"):
        raise SkipTest("db5.3_verify is not installed (package db5.3-util)")
    node, blocks_file, _ = start_funded_node(test)
    check_equal(node.stop(), 0, "exit status")
    # Without the flush thread nothing detaches the wallet from the log while it is idle,
    # so the kill below finds it tied to the log whatever the machine's pace.
    start_server(node, "-bind=127.0.0.1", "-staking=0", "-flushwallet=0")
    before = {"elsewhere": result(node, "getnewaddress", "elsewhere")}
    before["txids"] = [result(node, "sendtoaddress", before["elsewhere"], 1.5 + i) for i in range(3)]
    before["kept"] = result(node, "getnewaddress", "kept")
    before["balance"] = result(node, "getbalance")
    node.kill()
    cut = test.add_node(datadir=os.path.join(test.tmpdir, "cut"))
    shutil.rmtree(cut.datadir)
    shutil.copytree(node.datadir, cut.datadir)

    keep_only_the_wallet(node)
    log, err = import_beside_the_wallet(node, blocks_file)
    check_adopted(log, err, "the log removed")
    check_whole(node, before, "the log removed")

    cut_log_short(cut)
    cut.start(wait_ready=False)
    wait_until(lambda: "Done loading\n" in cut.new_log() or not cut.is_running(), 60, "the start with the log cut short")
    if cut.is_running():
        check_adopted(cut.new_log(), cut.stderr_text(), "the log cut short")
        check_equal(cut.stop(), 0, "exit status")
    else:
        check_equal(cut.wait_exit(), 1, "exit status with the log cut short")
        check(ENVIRONMENT_ERROR % cut.net_dir in cut.stderr_text(),
              "the environment's message (stderr: %r)" % cut.stderr_text())
        keep_only_the_wallet(cut)
        log, err = import_beside_the_wallet(cut, blocks_file)
        check_adopted(log, err, "the log cut short")
    check_whole(cut, before, "the log cut short")


if __name__ == "__main__":
    NodeTest("wallet_lost_log").main(body)
