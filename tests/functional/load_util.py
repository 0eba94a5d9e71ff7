#!/usr/bin/python3
"""A loaded machine for whole-node tests: busy processes beside the nodes, as a compile, a
video call or a game would run beside a user's node.

    with machine_load() as load:
        ...                        # the nodes run on a machine whose every core is wanted
        print(load.describe())

machine_load starts, at the normal priority of the test itself, twice as many processes as
the cores this process may run on (sched_getaffinity): most spin on the processor alone,
some copy a buffer of their own back and forth so that caches and memory bandwidth are
taken too. Nothing here opens a socket. The processes always end: the context manager
kills their process group on its way out, whatever left the block (an exception, a failed
check, Ctrl-C), and each process also ends by itself once its parent is gone (the test
killed by CTest's time-out) or its lifetime has passed, so none outlives the run.

Run as a script, it loads the machine for the length of one command, which is how the
existing scenarios are tried on a loaded machine:

    /usr/bin/python3 tests/functional/load_util.py -- ctest -R functional.net_line_sync

MOSVANTREL_TEST_LOAD sets the processes per core (default 2; 0 switches the load off). A
scenario that loads the machine itself, run under the script, adds no load of its own to the
script's. Standard library only.
"""

import contextlib
import os
import signal
import subprocess
import sys
import time

DEFAULT_PER_CORE = 2
# Set for the command the script runs: the machine is loaded already.
ENCLOSING_LOAD_ENV = "MOSVANTREL_MACHINE_LOADED"
# A quarter of the processes touch memory: enough to take the caches and a good part of
# the memory bandwidth, few enough that the rest keep every core busy.
MEMORY_SHARE = 4
MEMORY_BYTES = 64 * 1024 * 1024
# No load process lives longer than this, whatever happens to the test (CTest stops a
# scenario after at most 900 s).
LIFETIME_SECONDS = 1200

# The body of a load process: its kind and lifetime come as arguments. It checks about ten
# times a second that its parent still runs, so a test that was killed leaves nothing behind.
_WORKER = r"""
import os, sys, time
kind, lifetime, size = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
parent, end = os.getppid(), time.monotonic() + lifetime
if kind == "memory":
    buf = bytearray(size)
    view, half = memoryview(buf), size // 2
    for i in range(0, size, 4096):
        buf[i] = 1
while os.getppid() == parent and time.monotonic() < end:
    if kind == "memory":
        view[:half] = view[half:]
        view[half:] = view[:half]
    else:
        n = 0
        for _ in range(200000):
            n += 1
"""


def core_count():
    """The cores this process may run on (its affinity, which a container or taskset narrows)."""
    try:
        return len(os.sched_getaffinity(0))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def _find_prctl():
    try:
        import ctypes
        return ctypes.CDLL(None, use_errno=True).prctl
    except (ImportError, OSError, AttributeError):
        return None  # the worker's own watch of its parent still ends it


# Looked up here, not in the child: between fork and exec the child only makes the call.
_PRCTL = _find_prctl()
PR_SET_PDEATHSIG = 1


def _die_with_parent():
    """In the child before exec: the system sends SIGKILL when the parent thread ends."""
    if _PRCTL is not None:
        _PRCTL(PR_SET_PDEATHSIG, int(signal.SIGKILL), 0, 0, 0)


class MachineLoad:
    """The running load processes; made by machine_load."""

    def __init__(self, per_core, enclosed=False):
        self.cores = core_count()
        self.enclosed = enclosed
        self.count = 0 if enclosed else self.cores * per_core
        self.memory_count = self.count // MEMORY_SHARE if self.count else 0
        self.processes = []
        self.started = None

    def start(self):
        self.started = time.monotonic()
        for i in range(self.count):
            kind = "memory" if i < self.memory_count else "cpu"
            # A process group of their own (the first one leads it), so that one signal
            # ends them all, and nobody else.
            group = self.processes[0].pid if self.processes else 0
            self.processes.append(subprocess.Popen(
                [sys.executable, "-c", _WORKER, kind, str(LIFETIME_SECONDS), str(MEMORY_BYTES)],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                process_group=group, preexec_fn=_die_with_parent, close_fds=True))
        return self

    def running(self):
        return sum(1 for p in self.processes if p.poll() is None)

    def stop(self):
        if not self.processes:
            return
        try:
            os.killpg(self.processes[0].pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        for p in self.processes:
            # A worker that left the group (it cannot, but a kill must not depend on it).
            if p.poll() is None:
                try:
                    p.kill()
                except ProcessLookupError:
                    pass
            p.wait()
        self.processes = []

    def describe(self):
        if self.enclosed:
            return "the load of the enclosing load_util.py"
        if not self.count:
            return "no load (MOSVANTREL_TEST_LOAD=0)"
        return "%d load processes on %d cores (%d touching %d MiB each, the rest spinning)" % (
            self.count, self.cores, self.memory_count, MEMORY_BYTES // (1024 * 1024))


def per_core_setting():
    value = os.environ.get("MOSVANTREL_TEST_LOAD", "")
    try:
        return max(0, int(value)) if value else DEFAULT_PER_CORE
    except ValueError:
        return DEFAULT_PER_CORE


@contextlib.contextmanager
def machine_load(per_core=None):
    """Loads the machine for the length of the block; the load always ends with it."""
    load = MachineLoad(per_core_setting() if per_core is None else per_core,
                       enclosed=os.environ.get(ENCLOSING_LOAD_ENV) == "1")
    try:
        yield load.start()
    finally:
        load.stop()


def _main(argv):
    if "--" in argv:
        argv = argv[argv.index("--") + 1:]
    if not argv:
        print("usage: load_util.py -- COMMAND [ARG...]   (runs the command on a loaded machine)", file=sys.stderr)
        return 2
    with machine_load() as load:
        print("load: %s" % load.describe(), flush=True)
        # The command's own Ctrl-C reaches it through the terminal; the load then still ends.
        env = dict(os.environ)
        env[ENCLOSING_LOAD_ENV] = "1"
        try:
            status = subprocess.call(argv, env=env)
        except KeyboardInterrupt:
            status = 130
    return status


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1:]))
