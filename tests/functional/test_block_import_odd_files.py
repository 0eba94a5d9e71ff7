#!/usr/bin/python3
"""Block files that import only in part, or are no files at all: what -loadblock prints and
returns, and what a bootstrap.dat of that kind does to start-up.

The line on standard output counts the blocks the import added to the index, and the blocks
it read but could not store; the exit status is 0 only when every block read is stored. A
named pipe, a device or a directory is not imported: it would hold the import (and start-up)
for good, or has nothing to import."""

import os
import struct

from framework import TEST_BLOCKS, NodeTest, best_height, check, check_equal
from p2p_util import TESTNET_MAGIC
from wirepeer import read_block_file, write_block_file

NO_BLOCKS = "mosVantrel: No blocks were imported from the -loadblock files\n"


def cannot_open(path):
    return "mosVantrel: Cannot open block file %s for import\n" % path


def not_regular(path):
    return "Block file %s is not a regular file; not imported\n" % path


def make_reversed(path, blocks):
    write_block_file(path, list(reversed(blocks)))


def make_first_size_invalid(path, blocks):
    # The first record's size field says 0xFFFFFFFF: the import skips that record, so block 1
    # never comes and every later block waits as an orphan until the pool drops it.
    write_block_file(path, blocks)
    with open(path, "r+b") as f:
        f.seek(len(TESTNET_MAGIC))
        f.write(struct.pack("<I", 0xFFFFFFFF))


def make_directory(path, blocks):
    os.mkdir(path)


def make_named_pipe(path, blocks):
    os.mkfifo(path)


def make_device_link(path, blocks):
    os.symlink("/dev/zero", path)


# (name, how the file is made, the standard output after "Imported ", exit status, standard
# error, the height stored, whether the file is no regular file). The orphan pool holds 750
# blocks and keeps those just above the best block longest: of the reversed file, blocks 2 to
# 751 wait for block 1, which connects them.
LOADBLOCK_CASES = [
    ("reversed", make_reversed,
     "751 blocks from {}; 1249 blocks read were not stored (1249 dropped as orphans); exiting\n", 1, "", 751, False),
    ("first-size-invalid", make_first_size_invalid,
     "0 blocks from {}; 1999 blocks read were not stored (1249 dropped as orphans, 750 left as orphans without "
     "their parent); exiting\n", 1, NO_BLOCKS, 0, False),
    ("directory", make_directory, "0 blocks from {}; exiting\n", 1, None, 0, True),
    ("named-pipe", make_named_pipe, "0 blocks from {}; exiting\n", 1, None, 0, True),
    ("dev-zero-link", make_device_link, "0 blocks from {}; exiting\n", 1, None, 0, True),
]

BOOTSTRAP_CASES = [("directory", make_directory), ("named-pipe", make_named_pipe),
                   ("dev-zero-link", make_device_link)]


def body(test):
    blocks = read_block_file(TEST_BLOCKS)

    for name, make, line, expected_status, expected_err, height, odd in LOADBLOCK_CASES:
        node = test.add_node()
        path = os.path.join(test.tmpdir, name + ".dat")
        make(path, blocks)
        status, out, err = node.run("-loadblock=" + path, timeout=120)
        check_equal(out, "Imported " + line.format(path), "%s: the line on standard output" % name)
        check_equal(status, expected_status, "%s: exit status" % name)
        if odd:
            expected_err = cannot_open(path) + NO_BLOCKS
            check(not_regular(path) in node.new_log(), "%s: the log says why the file was not imported" % name)
        check_equal(err, expected_err, "%s: standard error" % name)
        node.start()
        check_equal(best_height(node.new_log()), height, "%s: the height stored" % name)
        check_equal(node.stop(), 0, "%s: exit status after the restart" % name)

    # A bootstrap.dat that is no regular file is left where it is, and start-up goes on.
    for name, make in BOOTSTRAP_CASES:
        node = test.add_node()
        os.makedirs(node.net_dir)
        make(node.path("bootstrap.dat"), blocks)
        node.start(timeout=30)
        log = node.new_log()
        check(not_regular(node.path("bootstrap.dat")) in log, "%s: the log says why it was not imported" % name)
        check("from external file" not in log, "%s: no import was made" % name)
        check(os.path.lexists(node.path("bootstrap.dat")), "%s: bootstrap.dat stays" % name)
        check(not os.path.lexists(node.path("bootstrap.dat.old")), "%s: nothing was renamed" % name)
        check_equal(node.stop(), 0, "%s: exit status" % name)


if __name__ == "__main__":
    NodeTest("block_import_odd_files").main(body)
