"""A test-network chain of blocks of real size for the whole-network download tests: 1,500
blocks from `mosVantrel-testchain --inputs 100`, past block 20 each about 16 KB (a
transaction of a hundred signed inputs beside a coinbase of a hundred outputs).

Mining and signing it takes minutes, so it is made once per build directory (beside the
tool, in functional-data/) and made again only when the tool is newer than the file. Tests
running at the same time take turns through a lock file: one makes it, the others wait.
Standard library only.

    path = large_chain_file()
"""

import fcntl
import os
import subprocess

from framework import TESTCHAIN_BINARY, TestFailure

LARGE_CHAIN_BLOCKS = 1500
LARGE_CHAIN_INPUTS = 100


def large_chain_file(timeout=600):
    if not os.access(TESTCHAIN_BINARY, os.X_OK):
        raise TestFailure("no mosVantrel-testchain beside the node binary (%s)" % TESTCHAIN_BINARY)
    directory = os.path.join(os.path.dirname(os.path.abspath(TESTCHAIN_BINARY)), "functional-data")
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, "large-blocks-%d-inputs-%d.dat" % (LARGE_CHAIN_BLOCKS, LARGE_CHAIN_INPUTS))
    with open(path + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(TESTCHAIN_BINARY):
            # The tool writes FILE.part and renames it, so a file that exists is whole.
            subprocess.run([TESTCHAIN_BINARY, "--inputs", str(LARGE_CHAIN_INPUTS), str(LARGE_CHAIN_BLOCKS), path],
                           check=True, timeout=timeout, stdout=subprocess.DEVNULL)
    return path
