#!/usr/bin/python3
"""A wallet.dat of some 320 keys and 20 labels, damaged as a disk or a copy damages a file
(two pages that trade places, garbage appended, a page of zeros, a cut inside a page), is
salvaged at the next start, which says so on standard error: every key and label comes
back where no byte was lost, and all keys but a page's worth where a page was, and the wallet
hands out new addresses and dumps its keys. Each case starts from the same sound file."""

import glob
import os
import shutil

from framework import NodeTest, check, check_equal
from rpc_util import result, rpc, start_server

PAGE = 4096
LABELS = 20
SALVAGED = "Warning: wallet.dat corrupt, data salvaged!"


def keys_and_labels(node, name):
    """The wallet's keys, and the label of each labelled one, as dumpwallet writes them."""
    path = os.path.join(node.test.tmpdir, name)
    value, error = rpc(node, "dumpwallet", path)
    check(error is None, "dumpwallet after %s: %r" % (name, error))
    keys, labels = set(), {}
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            keys.add(fields[0])
            for field in fields:
                if field.startswith("label="):
                    labels[fields[0]] = field
    return keys, labels


def swap_pages(data, pages):
    first, second = pages // 3, pages // 2
    a, b = data[first * PAGE:(first + 1) * PAGE], data[second * PAGE:(second + 1) * PAGE]
    data[first * PAGE:(first + 1) * PAGE], data[second * PAGE:(second + 1) * PAGE] = b, a


def zero_page(data, pages):
    at = (pages // 2) * PAGE
    data[at:at + PAGE] = bytes(PAGE)


def cut_in_page(data, pages):
    del data[(pages - 1) * PAGE + 1000:]


# The keys each damage may lose: none where no byte is lost, at most a page's worth of key
# records (some 260 bytes each) where one is.
CASES = [
    ("two pages swapped", swap_pages, 0),
    ("1,000 bytes appended", lambda data, pages: data.extend(b"\xa5" * 1000), 0),
    ("a page zeroed", zero_page, PAGE // 200),
    ("a cut inside the last page", cut_in_page, PAGE // 200),
]


def body(test):
    node = test.add_node()
    args = ("-bind=127.0.0.1", "-staking=0", "-keypool=300")
    start_server(node, *args)
    for i in range(LABELS):
        result(node, "getnewaddress", "label %02d" % i)
    keys, labels = keys_and_labels(node, "sound")
    check(len(keys) > 300, "the wallet holds the key pool's keys: %d" % len(keys))
    check(len(labels) >= LABELS, "labelled keys: %d" % len(labels))
    check_equal(node.stop(), 0, "exit status")
    wallet = node.path("wallet.dat")
    with open(wallet, "rb") as f:
        sound = f.read()
    pages = len(sound) // PAGE
    check(pages > 40, "a wallet of %d pages" % pages)

    for name, damage, most_lost in CASES:
        for old in glob.glob(node.path("wallet.*.bak")):
            os.remove(old)
        data = bytearray(sound)
        damage(data, pages)
        with open(wallet, "wb") as f:
            f.write(data)
        start_server(node, *args)
        check(SALVAGED in node.stderr_text(), "%s: the start says the wallet was salvaged: %s"
              % (name, node.stderr_text()))
        after, after_labels = keys_and_labels(node, name)
        lost = keys - after
        check(len(lost) <= most_lost, "%s: %d of %d keys lost, at most %d may be"
              % (name, len(lost), len(keys), most_lost))
        # One page holds every label (they are short and lie together), so only the damages
        # that lose no byte are held to all of them.
        if most_lost == 0:
            check_equal(after_labels, labels, "%s: the labels" % name)
        # The pool gives keys, also where the damage took a pooled key's record.
        for _ in range(3):
            result(node, "getnewaddress")
        check_equal(node.stop(), 0, "exit status after %s" % name)
        check(glob.glob(node.path("wallet.*.bak")), "%s: the damaged file is kept as wallet.<time>.bak" % name)
        shutil.rmtree(node.path("database"), ignore_errors=True)


if __name__ == "__main__":
    NodeTest("damaged_wallet_pages").main(body)
