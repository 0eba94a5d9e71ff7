"""Helpers of the slow-disk tests: nodes whose syncs (and chosen writes) wait, through
build/libslow_disk.so (tests/functional/slow_disk.c), preloaded into them. The waits are
read from a file that the test rewrites in place, so a node's disk can turn slow, stall
and come back while it runs. Standard library only."""

import os

from framework import NODE_BINARY, SkipTest

SLOW_DISK_LIB = os.environ.get("MOSVANTREL_SLOW_DISK_LIB",
                               os.path.join(os.path.dirname(NODE_BINARY), "libslow_disk.so"))


class SlowDisk:
    """The disk of every node of a test started after it is made: each sync waits
    `sync_ms`, and each write and pwrite on a file whose path contains `match` waits
    `write_ms`. Every wait the nodes made is logged (`waits`)."""

    WIDTH = 200  # the mapping the library reads is 256 bytes

    def __init__(self, test, sync_ms=0, write_ms=0, match=""):
        if not os.path.exists(SLOW_DISK_LIB):
            raise SkipTest("no slow-disk library at %s (set MOSVANTREL_SLOW_DISK_LIB)" % SLOW_DISK_LIB)
        self.path = os.path.join(test.tmpdir, "slow-disk")
        self.log = os.path.join(test.tmpdir, "slow-disk.log")
        with open(self.path, "wb") as f:
            f.write(self._text(sync_ms, write_ms, match))
        self.fd = os.open(self.path, os.O_WRONLY)
        # Beside another preloaded helper (the clock shift) where there is one.
        test.preload_into_nodes(SLOW_DISK_LIB, MOSVANTREL_SLOW_DISK_FILE=self.path, MOSVANTREL_SLOW_DISK_LOG=self.log)

    def _text(self, sync_ms, write_ms, match):
        text = ("%d %d %s" % (sync_ms, write_ms, match)).encode()
        assert len(text) < self.WIDTH and b" " not in match.encode()
        return text.ljust(self.WIDTH - 1) + b"\n"

    def set(self, sync_ms, write_ms=0, match=""):
        os.pwrite(self.fd, self._text(sync_ms, write_ms, match), 0)

    def waits(self):
        """Every wait logged so far: (start in ms of the monotonic clock, ms waited, call,
        thread name, path)."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        found = []
        for line in lines:
            parts = line.split(" ", 4)
            if len(parts) == 5:
                found.append((int(parts[0]), int(parts[1]), parts[2], parts[3], parts[4]))
        return found
