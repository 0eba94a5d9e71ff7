"""Helpers of the memory tests: nodes whose allocations are refused on demand by
build/liballoc_fail.so (tests/functional/alloc_fail.c), preloaded into them. The test arms
a refusal by rewriting a small file in place; the node's helper reports how many it made and
how many bytes the armed allocations took. Standard library only."""

import os

from framework import NODE_BINARY, SkipTest

ALLOC_FAIL_LIB = os.environ.get("MOSVANTREL_ALLOC_FAIL_LIB",
                                os.path.join(os.path.dirname(NODE_BINARY), "liballoc_fail.so"))

# Threads of the node by the name the kernel keeps (15 characters).
MESSAGE_HANDLER = "mosVantrel-msgh"

UNLIMITED = 10 ** 15


class AllocFail:
    """Refusals of every node of a test started after this is made."""

    COMMAND_SIZE = 64

    def __init__(self, test):
        if not os.path.exists(ALLOC_FAIL_LIB):
            raise SkipTest("no allocation helper at %s (set MOSVANTREL_ALLOC_FAIL_LIB)" % ALLOC_FAIL_LIB)
        self.path = os.path.join(test.tmpdir, "alloc-fail")
        with open(self.path, "wb") as f:
            f.write(b"0 -1 0 0 0".ljust(128, b" "))
        self.fd = os.open(self.path, os.O_RDWR)
        self.generation = 0
        test.preload_into_nodes(ALLOC_FAIL_LIB, MOSVANTREL_ALLOC_FAIL_FILE=self.path)

    def _write(self, budget, min_size=0, max_size=0, count=0, thread=""):
        self.generation += 1
        text = ("%d %d %d %d %d %s" % (self.generation, budget, min_size, max_size, count, thread)).encode()
        os.pwrite(self.fd, text.ljust(self.COMMAND_SIZE, b" "), 0)

    def arm(self, budget, count=1, thread=MESSAGE_HANDLER, min_size=0, max_size=0):
        """Refuse `count` allocations of `thread` once its allocations have taken `budget`
        bytes from now (allocations outside min_size..max_size neither count nor fail)."""
        self._write(budget, min_size, max_size, count, thread)

    def measure(self, thread=MESSAGE_HANDLER, min_size=0):
        """Count what `thread` allocates from now on, refusing nothing."""
        self._write(UNLIMITED, min_size, 0, 1, thread)

    def disarm(self):
        self._write(-1)

    def _number(self, offset):
        text = os.pread(self.fd, 20, offset).strip()
        return int(text) if text.isdigit() else 0

    def refused(self):
        """Refusals since the node started (see clear_counts)."""
        return self._number(64)

    def clear_counts(self):
        """Puts the counts back to 0 for a node about to start again: a new process counts
        from 0 but writes its count only at its first refusal."""
        os.pwrite(self.fd, b"0".rjust(20, b"0") + b"\n" + b" " * 11 + b"0".rjust(20, b"0") + b"\n", 64)

    def spent(self):
        """Bytes the armed allocations of the current generation took."""
        return self._number(96)
