"""Helpers of the clock tests: nodes whose wall clock is moved by build/libclock_shift.so
(tests/functional/clock_shift.c), preloaded into them. The shift is read from a file that
the test rewrites in place, so a node's clock can be stepped while it runs. Standard
library only."""

import os

from framework import NODE_BINARY, SkipTest

SHIFT_LIB = os.environ.get("MOSVANTREL_CLOCK_SHIFT_LIB",
                           os.path.join(os.path.dirname(NODE_BINARY), "libclock_shift.so"))

# The last second of signed 32-bit time (2038-01-19 03:14:07 UTC) and of unsigned 32-bit
# time (2106-02-07 06:28:15 UTC), the limit of the block and transaction time fields.
END_OF_INT32 = 2 ** 31 - 1
END_OF_UINT32 = 2 ** 32 - 1


class ClockShift:
    """The shift, in seconds, of every node of a test started after `install`. Each node
    maps the file once; `set` rewrites it in place with a fixed width, so a running node
    sees the new value at its next look at the clock."""

    WIDTH = 21  # a sign and twenty digits, then a newline

    def __init__(self, test, seconds=0):
        if not os.path.exists(SHIFT_LIB):
            raise SkipTest("no clock shift library at %s (set MOSVANTREL_CLOCK_SHIFT_LIB)" % SHIFT_LIB)
        self.path = os.path.join(test.tmpdir, "clock-shift")
        with open(self.path, "wb") as f:
            f.write(self._text(seconds))
        self.fd = os.open(self.path, os.O_WRONLY)
        self.seconds = seconds
        test.preload_into_nodes(SHIFT_LIB, MOSVANTREL_CLOCK_SHIFT_FILE=self.path)

    def _text(self, seconds):
        return ("%+0*d\n" % (self.WIDTH, seconds)).encode()

    def set(self, seconds):
        os.pwrite(self.fd, self._text(seconds), 0)
        self.seconds = seconds

    def step(self, seconds):
        self.set(self.seconds + seconds)
