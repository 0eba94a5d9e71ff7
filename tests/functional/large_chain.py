"""Test-network chains of blocks of real size, from `mosVantrel-testchain --inputs N`:

- the large chain, for the whole-network download tests: 1,500 blocks, past block 20 each
  about 16 KB (a transaction of a hundred signed inputs beside a coinbase of a hundred
  outputs);
- the real-size chain, for the tests of options that bound what a peer may hold: 28 blocks,
  past block 20 each about 1.1 MB (a transaction of 6,000 signed inputs beside a coinbase of
  6,000 outputs); blocks 1 to 20 carry their coinbase alone (some 200 KB).

Mining and signing takes a minute or more, so each chain is made once per build directory
(beside the tool, in functional-data/) and made again only when the tool is newer than the
file. Tests running at the same time take turns through a lock file: one makes it, the
others wait. Standard library only.

    path = large_chain_file()
    path = real_size_chain_file()
"""

import fcntl
import os
import subprocess

from framework import TESTCHAIN_BINARY, TestFailure

LARGE_CHAIN_BLOCKS = 1500
LARGE_CHAIN_INPUTS = 100
REAL_SIZE_CHAIN_BLOCKS = 28
REAL_SIZE_CHAIN_INPUTS = 6000


def testchain_file(stem, blocks, inputs, timeout):
    if not os.access(TESTCHAIN_BINARY, os.X_OK):
        raise TestFailure("no mosVantrel-testchain beside the node binary (%s)" % TESTCHAIN_BINARY)
    directory = os.path.join(os.path.dirname(os.path.abspath(TESTCHAIN_BINARY)), "functional-data")
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, "%s-%d-inputs-%d.dat" % (stem, blocks, inputs))
    with open(path + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(TESTCHAIN_BINARY):
            # The tool writes FILE.part and renames it, so a file that exists is whole.
            subprocess.run([TESTCHAIN_BINARY, "--inputs", str(inputs), str(blocks), path],
                           check=True, timeout=timeout, stdout=subprocess.DEVNULL)
    return path


def large_chain_file(timeout=600):
    return testchain_file("large-blocks", LARGE_CHAIN_BLOCKS, LARGE_CHAIN_INPUTS, timeout)


def real_size_chain_file(timeout=600):
    return testchain_file("real-size", REAL_SIZE_CHAIN_BLOCKS, REAL_SIZE_CHAIN_INPUTS, timeout)
