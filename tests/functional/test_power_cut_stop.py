#!/usr/bin/python3
"""What a node reported stored survives a power cut right after it: the end of a -loadblock
import ("Imported 1500 blocks ...; exiting") and the ordered stop of a node that took the
chain in from bootstrap.dat.

The index syncs none of its commits (leveldb syncs its log only for a write that asks it to),
and makes records durable only when its memory table fills and is written out as a table
file. Both ends closed, or left, the index without a sync: after a cut the chain went back to
the table's 1,237 blocks of the 1,500 imported, while the wallet's locator, synced by the
stop, named the tip. Now both make the block file, then the index's log durable, so the
chain restarts at 1,500 and the locator's tip is in the index.

The cuts are in the strict model of power_cut_util.py: every write no sync covered is lost."""

import os
import shutil

from framework import NodeTest, SkipTest, check, check_equal, wait_until
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from power_cut_util import PowerCut
from rpc_util import result, start_server
from test_power_cut_import import check_restart
from wallet_file_util import locator_hashes


def body(test):
    if not shutil.which("db5.3_dump"):
        raise SkipTest("db5.3-util is not installed")
    chain = large_chain_file()
    cut = PowerCut(test)

    # The import's end: the process says it is done and exits on its own.
    node = test.add_node()
    cut.mark(node)
    status, _, _ = node.run("-loadblock=" + chain, "-staking=0", timeout=180)
    check_equal(status, 0, "exit status of the import")
    check("Imported %d blocks" % LARGE_CHAIN_BLOCKS in node.new_log(), "the import reports every block")
    print("cut after the import's end: %r" % cut.cut(node, "strict"))
    check_equal(check_restart(node, "after the import's end"), LARGE_CHAIN_BLOCKS, "height after the cut")

    # The ordered stop of a node that imported the chain at its start and went on running.
    node = test.add_node()
    os.makedirs(node.net_dir, exist_ok=True)
    shutil.copyfile(chain, node.path("bootstrap.dat"))
    cut.mark(node)
    start_server(node, "-staking=0")
    wait_until(lambda: result(node, "getblockcount") == LARGE_CHAIN_BLOCKS, 180, "the import of bootstrap.dat")
    tip = result(node, "getbestblockhash")
    check_equal(node.stop(), 0, "exit status of the ordered stop")
    check_equal(locator_hashes(node.path("wallet.dat"))[0], tip, "the wallet's locator after the ordered stop")
    print("cut after the ordered stop: %r" % cut.cut(node, "strict"))
    check_equal(locator_hashes(node.path("wallet.dat"))[0], tip, "the wallet's locator after the cut")
    check_equal(check_restart(node, "after the ordered stop"), LARGE_CHAIN_BLOCKS, "height after the cut")


if __name__ == "__main__":
    NodeTest("power_cut_stop").main(body)
