"""A test-network chain whose last blocks are of the size real traffic brings, for the tests
of options that bound what a peer may hold: 28 blocks from `mosVantrel-testchain --inputs
6000`, past block 20 each about 1.1 MB (a transaction of 6,000 signed inputs beside a
coinbase of 6,000 outputs); blocks 1 to 20 carry their coinbase alone (some 200 KB).

Signing it takes about a minute, so it is made once per build directory (beside the tool, in
functional-data/) and made again only when the tool is newer than the file. Tests running at
the same time take turns through a lock file. Standard library only.

    path = real_size_chain_file()
"""

import fcntl
import os
import subprocess

from framework import TESTCHAIN_BINARY, TestFailure

REAL_SIZE_CHAIN_BLOCKS = 28
REAL_SIZE_CHAIN_INPUTS = 6000


def real_size_chain_file(timeout=600):
    if not os.access(TESTCHAIN_BINARY, os.X_OK):
        raise TestFailure("no mosVantrel-testchain beside the node binary (%s)" % TESTCHAIN_BINARY)
    directory = os.path.join(os.path.dirname(os.path.abspath(TESTCHAIN_BINARY)), "functional-data")
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, "real-size-%d-inputs-%d.dat" % (REAL_SIZE_CHAIN_BLOCKS, REAL_SIZE_CHAIN_INPUTS))
    with open(path + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(TESTCHAIN_BINARY):
            # The tool writes FILE.part and renames it, so a file that exists is whole.
            subprocess.run([TESTCHAIN_BINARY, "--inputs", str(REAL_SIZE_CHAIN_INPUTS), str(REAL_SIZE_CHAIN_BLOCKS),
                            path], check=True, timeout=timeout, stdout=subprocess.DEVNULL)
    return path
