#!/usr/bin/python3
"""checkwallet and repairwallet on a wallet whose spent flags the test damaged: a chain
mined here gives the wallet one coinbase through importprivkey; with the node stopped the
coin's spent flag in the wallet file is set with db5.3_dump and db5.3_load; checkwallet
then reports the mismatch and its amount without changing anything, repairwallet mends it
and writes the repair, and both pass afterwards, also after a restart."""

import os
import shutil
import subprocess

from framework import NodeTest, SkipTest, check, check_equal, wait_until
from network import make_chain
from rpc_util import member, result, start_server

HEIGHT = 30
COIN_HEIGHT = 15  # its coinbase is not spent in the chain (spends reach 20 blocks down)
SPENT_UNSPENT, SPENT_SPENT = "057370656e74" + "01" + "30", "057370656e74" + "01" + "31"  # "spent" -> "0" / "1"


def pairs(reply):
    return [list(p) for p in reply]


def damage_spent_flag(node, txid):
    """Marks the wallet transaction's one output spent in the stopped node's wallet file."""
    wallet = node.path("wallet.dat")
    dump = subprocess.run(["db5.3_dump", wallet], capture_output=True, text=True, check=True).stdout.split("\n")
    txid_le = bytes.fromhex(txid)[::-1].hex()
    changed = 0
    for i, line in enumerate(dump):
        if line.startswith(" ") and line.strip().lower() == "027478" + txid_le:
            value = dump[i + 1]
            check(SPENT_UNSPENT in value, "no unspent flag in the record of %s" % txid)
            dump[i + 1] = value.replace(SPENT_UNSPENT, SPENT_SPENT, 1)
            changed += 1
    check_equal(changed, 1, "records of %s changed" % txid)
    os.remove(wallet)
    subprocess.run(["db5.3_load", wallet], input="\n".join(dump), text=True, check=True)


def body(test):
    if not shutil.which("db5.3_dump") or not shutil.which("db5.3_load"):
        raise SkipTest("db5.3-util is not installed")
    chain = make_chain(test, HEIGHT)
    node = test.add_node()
    os.makedirs(node.net_dir)
    shutil.copy(chain.path, node.path("bootstrap.dat"))
    start_server(node)
    wait_until(lambda: result(node, "getblockcount") == HEIGHT, 120, "the chain import")
    result(node, "importprivkey", chain.keys[COIN_HEIGHT])
    coinbase = member(result(node, "getblockbynumber", COIN_HEIGHT), "tx")[0]
    check_equal(pairs(result(node, "checkwallet")), [["wallet check passed", True]], "checkwallet before")
    value = sum(member(o, "value") for o in member(result(node, "getrawtransaction", coinbase, 1), "vout"))

    node.stop()
    damage_spent_flag(node, coinbase)
    start_server(node)

    expected = [["mismatched spent coins", 1], ["amount in question", value]]
    check_equal(pairs(result(node, "checkwallet")), expected, "checkwallet of the damaged wallet")
    check_equal(pairs(result(node, "checkwallet")), expected, "checkwallet changed the wallet")
    check_equal(pairs(result(node, "repairwallet")), [["mismatched spent coins", 1], ["amount affected by repair", value]],
                "repairwallet")
    check_equal(pairs(result(node, "checkwallet")), [["wallet check passed", True]], "checkwallet after the repair")
    check_equal(pairs(result(node, "repairwallet")), [["wallet check passed", True]], "repairwallet after the repair")
    node.stop()
    start_server(node)
    check_equal(pairs(result(node, "checkwallet")), [["wallet check passed", True]], "the repair was not written")


if __name__ == "__main__":
    NodeTest("wallet_spent_repair").main(body)
