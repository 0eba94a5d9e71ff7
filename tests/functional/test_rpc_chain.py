#!/usr/bin/python3
"""Chain queries over RPC on a fresh chain and on the 2,000-block test-network chain:
block count and hashes, whole blocks by hash and by height with and without transaction
detail, their errors, difficulties, the memory pool, the sync checkpoint, settxfee, and
safe mode refusing what it must."""

import os
import re
import shutil

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal
from rpc_util import client, member, names, raw_body, result, rpc, start_server

TESTNET_GENESIS = "0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30"
BLOCK_KEYS = ["hash", "confirmations", "size", "height", "version", "merkleroot", "mint", "time", "nonce", "bits",
              "difficulty", "blocktrust", "chaintrust", "previousblockhash", "nextblockhash", "flags", "proofhash",
              "entropybit", "modifier", "modifierchecksum", "tx"]
TX_KEYS = ["txid", "version", "time", "locktime", "vin", "vout"]


def without(keys, *dropped):
    return [k for k in keys if k not in dropped]


def check_fresh_chain(node):
    start_server(node)
    check_equal(result(node, "getblockcount"), 0, "getblockcount with only the genesis block")
    check_equal(result(node, "getbestblockhash"), TESTNET_GENESIS, "the genesis hash is the best block")
    check_equal(result(node, "getblockhash", 0), TESTNET_GENESIS, "getblockhash 0")
    genesis = result(node, "getblockbynumber", 0)
    check_equal(names(genesis), without(BLOCK_KEYS, "previousblockhash", "nextblockhash"), "the genesis block's keys")
    check_equal(member(genesis, "confirmations"), 1, "the genesis block is the tip")
    difficulty = result(node, "getdifficulty")
    check_equal(names(difficulty), ["proof-of-work", "proof-of-stake", "search-interval"], "getdifficulty's keys")
    check_equal(member(difficulty, "proof-of-stake"), member(genesis, "difficulty"),
                "without a stake block the genesis block's difficulty")
    check_equal(result(node, "getrawmempool"), [], "an empty memory pool")
    check_equal(node.stop(), 0, "exit status")


def check_heights_and_hashes(node):
    tip = TEST_BLOCK_COUNT
    check_equal(result(node, "getblockcount"), tip, "getblockcount")
    best = result(node, "getbestblockhash")
    check_equal(result(node, "getblockhash", tip), best, "getblockhash of the tip")
    for height in (-1, tip + 1):
        for method in ("getblockhash", "getblockbynumber"):
            check_equal(rpc(node, method, height)[1], {"code": -1, "message": "Block number out of range."},
                        "%s %d" % (method, height))

    top = result(node, "getblockbynumber", tip)
    check_equal(names(top), without(BLOCK_KEYS, "nextblockhash"), "the tip's keys")
    check_equal((member(top, "hash"), member(top, "confirmations")), (best, 1), "the tip by number")
    middle_hash = result(node, "getblockhash", 1000)
    middle = result(node, "getblock", middle_hash)
    check_equal(middle, result(node, "getblockbynumber", 1000), "by hash and by number agree")
    check_equal(names(middle), BLOCK_KEYS, "a block inside the chain has every key but the signature")
    check_equal(member(middle, "confirmations"), tip - 1000 + 1, "confirmations")
    check_equal(member(middle, "nextblockhash"), result(node, "getblockhash", 1001), "nextblockhash")
    check_equal(member(middle, "previousblockhash"), result(node, "getblockhash", 999), "previousblockhash")
    check(re.fullmatch(r"proof-of-work( stake-modifier)?", member(middle, "flags")), "flags of a work block")
    check(re.fullmatch(r"[0-9a-f]{16}", member(middle, "modifier")), "modifier: sixteen hex digits")
    check(re.fullmatch(r"[0-9a-f]{8}", member(middle, "modifierchecksum")), "modifierchecksum: eight hex digits")
    check(re.fullmatch(r"[1-9a-f][0-9a-f]*", member(middle, "blocktrust")), "blocktrust without leading zeros")
    check(re.fullmatch(r"[0-9a-f]{8}", member(middle, "bits")), "bits: eight hex digits")
    check_equal(member(middle, "entropybit") in (0, 1), True, "entropybit is a bit")
    check(all(isinstance(t, str) and len(t) == 64 for t in member(middle, "tx")), "without txinfo, ids only")

    # The text itself: reals with eight decimals, "txid" written twice in each entry.
    text = raw_body(node, "getblock", middle_hash, True)
    check(re.search(r'"mint":\d+\.\d{8},', text), "mint with eight decimals: %s" % text[:300])
    check(re.search(r'"difficulty":\d+\.\d{8},', text), "difficulty with eight decimals")
    detailed = result(node, "getblock", middle_hash, True)
    entry = member(detailed, "tx")[0]
    check_equal(names(entry), ["txid"] + TX_KEYS, "each detailed entry starts with txid twice")
    check_equal(names(member(entry, "vin")[0]), ["coinbase", "sequence"], "a coinbase input")
    vout = member(entry, "vout")[0]
    check_equal(names(vout), ["value", "n", "scriptPubKey"], "an output")
    check_equal(names(member(vout, "scriptPubKey")), ["asm", "reqSigs", "type", "addresses"], "its script")
    check_equal(member(member(vout, "scriptPubKey"), "type"), "pubkey", "the coinbases pay to keys")
    check(re.search(r'"value":\d+\.\d{8},"n":0', text), "output values with eight decimals")


def check_block_errors(node):
    cases = [
        (("getblock", "00" * 32), -5, "Block not found"),
        (("getblock", "not hex at all"), -5, "Block not found"),
        (("getblock", 5), -1, "value is type int, expected str"),
        (("getblock", TESTNET_GENESIS, 1), -1, "value is type int, expected bool"),
        (("getblockbynumber", "5"), -1, "value is type str, expected int"),
        (("getblock",), -1, "getblock <hash> [txinfo]\ntxinfo optional to print more detailed tx info\n"
                            "Returns details of a block with given block-hash."),
        (("getblockcount", 1), -1, "getblockcount\nReturns the number of blocks in the longest block chain."),
        (("settxfee", 0), -3, "Invalid amount"),
        (("settxfee", 0.00009), -1, "settxfee <amount>\n<amount> is a real and is rounded to the nearest 0.01"),
    ]
    for call, code, message in cases:
        check_equal(rpc(node, *call)[1], {"code": code, "message": message}, "error of %r" % (call,))
    check_equal(result(node, "getblock", "0x" + TESTNET_GENESIS.upper()), result(node, "getblockbynumber", 0),
                "a hash with 0x and capitals is read as hex")
    check_equal(result(node, "settxfee", 0.019), True, "settxfee")


def check_checkpoint(node):
    checkpoint = result(node, "getcheckpoint")
    check_equal(names(checkpoint), ["synccheckpoint", "height", "timestamp", "policy", "checkpointmaster"],
                "getcheckpoint's keys with -checkpointkey")
    check_equal(member(checkpoint, "policy"), "advisory", "the -cppolicy")
    check_equal(member(checkpoint, "checkpointmaster"), True, "the key itself is never shown")
    check(re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC", member(checkpoint, "timestamp")), "the timestamp")
    check_equal(member(checkpoint, "synccheckpoint"), result(node, "getblockhash", member(checkpoint, "height")),
                "the checkpoint's height")


def check_safe_mode(node):
    start_server(node, "-testsafemode")
    check_equal(result(node, "getblockcount"), TEST_BLOCK_COUNT, "getblockcount runs in safe mode")
    check_equal(rpc(node, "getblock", TESTNET_GENESIS)[1], {"code": -2, "message": "Safe mode: test"},
                "getblock is refused in safe mode")
    check_equal(node.stop(), 0, "exit status")
    start_server(node, "-testsafemode", "-disablesafemode")
    check_equal(names(result(node, "getblock", TESTNET_GENESIS))[0], "hash", "with -disablesafemode it runs")
    code, out, err = client(node, "getblockbynumber", "0")
    check_equal((code, err), (0, ""), "the command-line client converts the height")
    check('"height" : 0' in out, "the client prints the block: %r" % out[:200])
    check_equal(node.stop(), 0, "exit status")


def body(test):
    check_fresh_chain(test.add_node())

    node = test.add_node()
    os.makedirs(node.net_dir)
    shutil.copy(TEST_BLOCKS, node.path("bootstrap.dat"))
    start_server(node, "-cppolicy=advisory", "-checkpointkey=secret")
    check_heights_and_hashes(node)
    check_block_errors(node)
    check_checkpoint(node)
    check_equal(node.stop(), 0, "exit status")
    check_safe_mode(node)


if __name__ == "__main__":
    NodeTest("rpc_chain").main(body)
