#!/usr/bin/python3
"""Keys restored onto a node whose block file is damaged in an old block (outside the
blocks that start-up verifies): one flipped bit in the coinbase of block 30, its header
intact, its output worth 10,995 coins more. importprivkey and importwallet add their keys and then fail with -20, naming the
block the rescan could not read, instead of reporting success with the coins that block
paid missing; nothing the damaged block seemed to hold enters wallet.dat (its records,
read with db5.3_dump, are transactions of the chain). A start with -rescan over the damaged
file says so in getinfo's errors and on standard error. With the block file put back, a
start with -rescan shows what a node with a sound file shows after the same imports."""

import os
import re
import shutil

from framework import NodeTest, SkipTest, check, check_equal
from network import amount, call, load_chain, make_chain, start_server_node
from rpc_util import rpc
from wallet_file_util import dump_records

HEIGHT = 60
DAMAGED = 30
# The dump's key is born before block 1, so its import rescans the damaged block too.
DUMP_HEIGHT = 45
BIRTH = "2018-12-25T16:00:00Z"
TX_KEY = b"\x02tx".hex()


def view(node):
    unspent = sorted((u["txid"], u["vout"], amount(u["amount"])) for u in call(node, "listunspent", 0))
    history = sorted((e["txid"], e["category"], amount(e["amount"]))
                     for e in call(node, "listtransactions", "*", 1000))
    return amount(call(node, "getbalance")), unspent, history


def chain_txids(node):
    txids = set()
    for height in range(HEIGHT + 1):
        txids.update(call(node, "getblockbynumber", height)["tx"])
    return txids


def wallet_txids(node):
    """The transactions wallet.dat holds records of (the node stopped)."""
    return {bytes.fromhex(key[len(TX_KEY):])[::-1].hex()
            for key, _ in dump_records(node.path("wallet.dat")) if key.startswith(TX_KEY)}


def imports(node, chain, dump):
    return [rpc(node, "importprivkey", chain.keys[DAMAGED]), rpc(node, "importwallet", dump)]


def body(test):
    if not shutil.which("db5.3_dump"):
        raise SkipTest("db5.3-util is not installed")
    chain = make_chain(test, HEIGHT)
    dump = os.path.join(test.tmpdir, "dump.txt")
    with open(dump, "w") as f:
        f.write("%s %s label=restored # addr=unused\n" % (chain.keys[DUMP_HEIGHT], BIRTH))

    sound, damaged = test.add_node(), test.add_node()
    load_chain(sound, chain)
    load_chain(damaged, chain)
    start_server_node(sound, "-staking=0")
    check_equal(imports(sound, chain, dump), [(None, None)] * 2, "the imports on the sound node")
    expected = view(sound)
    in_chain = chain_txids(sound)
    address = [a for a in call(sound, "getaddressesbyaccount", "") if call(sound, "dumpprivkey", a) ==
               chain.keys[DAMAGED]][0]
    pubkey = bytes.fromhex(call(sound, "validateaddress", address)["pubkey"])
    sound.stop()

    # The first place the key appears is the output script of the coinbase of the block it
    # mined: a push of the key and OP_CHECKSIG, after the script's length and the output's
    # value (eight bytes). The bit flipped adds 2^40 base units to that value.
    blocks = damaged.path("blk0001.dat")
    pristine = os.path.join(test.tmpdir, "blk0001.dat")
    shutil.copy(blocks, pristine)
    with open(blocks, "r+b") as f:
        data = f.read()
        offset = data.find(bytes([0x23, 0x21]) + pubkey) - 3
        check(offset > 0, "the coinbase's output in the block file")
        f.seek(offset)
        f.write(bytes([data[offset] ^ 0x01]))

    start_server_node(damaged, "-staking=0", "-checkblocks=5")
    block = call(damaged, "getblockhash", DAMAGED)
    message = ("Keys imported, but the rescan could not read 1 block of the block files (the first at height %d), "
               "which are damaged: payments in them are not in the wallet. Restore the block files, then start "
               "with -rescan" % DAMAGED)
    check_equal([error for _, error in imports(damaged, chain, dump)], [{"code": -20, "message": message}] * 2,
                "the imports over the damaged block")
    check_equal(call(damaged, "dumpprivkey", address), chain.keys[DAMAGED], "the key of the failed importprivkey")
    check_equal(call(damaged, "getaccount", call(damaged, "getaddressesbyaccount", "restored")[0]), "restored",
                "the label of the failed importwallet")
    log = damaged.new_log()
    check_equal(len(re.findall(r"ERROR: ScanForWalletTransactions\(\) : block %d \(%s\) cannot be read" % (DAMAGED, block),
                               log)), 2, "log lines of the unread block")
    damaged.stop()
    strays = wallet_txids(damaged) - in_chain
    check(not strays, "wallet.dat holds transactions the chain does not: %s" % sorted(strays))

    # A start's rescan over the damaged file says so where the user looks, not only in the log.
    start_server_node(damaged, "-staking=0", "-checkblocks=5", "-rescan")
    warning = ("Warning: The rescan could not read 1 block of the block files (the first at height %d), which are "
               "damaged: payments in them are not in the wallet. Restore the block files, then start with -rescan."
               % DAMAGED)
    check_equal(call(damaged, "getinfo")["errors"], warning, "getinfo's errors after the start's rescan")
    check(warning in damaged.stderr_text(), "the warning on standard error")
    damaged.stop()

    shutil.copy(pristine, blocks)
    start_server_node(damaged, "-staking=0", "-rescan")
    check_equal(view(damaged), expected, "balance, unspent outputs and history after -rescan on the sound file")


if __name__ == "__main__":
    NodeTest("wallet_restore_damaged_block").main(body)
