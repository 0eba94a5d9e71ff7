"""A small framework for whole-node tests of mosVantreld.

Each test script builds a NodeTest and hands it its body:

    def body(test):
        node = test.add_node()
        node.start()
        ...

    if __name__ == "__main__":
        NodeTest("name").main(body)

Nodes run the real binary (MOSVANTRELD, else build/mosVantreld) in data directories
under a temporary directory of the test, on free loopback ports, always with
-discover=0 -dnsseed=0 -irc=0 and with HOME pointing into the temporary directory, so
nothing of the user's and no outside host is touched. Whatever happens, the nodes a test
started are stopped and the temporary directory is removed; when the test fails, each
node's debug.log, standard output and standard error are kept first under
MOSVANTREL_FUNCTIONAL_LOGS (else build/functional-logs/<name>) and the tail of each log
is printed; with MOSVANTREL_KEEP_LOGS=1 the logs are kept after a pass too (without the
tails), for a look at what the nodes did in runs that passed. Exit status: 0 passed,
1 failed, 77 skipped (raise SkipTest).

Only Python's standard library is used; run the scripts with Debian's /usr/bin/python3.
"""

import os
import random
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NODE_BINARY = os.environ.get("MOSVANTRELD", os.path.join(SOURCE_DIR, "build", "mosVantreld"))
TESTCHAIN_BINARY = os.environ.get("MOSVANTREL_TESTCHAIN", os.path.join(os.path.dirname(NODE_BINARY), "mosVantrel-testchain"))
TEST_BLOCKS = os.environ.get(
    "MOSVANTREL_TEST_BLOCKS", os.path.join(SOURCE_DIR, "tests", "functional", "data", "testnet-blocks-2000.dat"))
TEST_BLOCK_COUNT = 2000

# Never look for peers or addresses outside: no address discovery, DNS seeds or IRC.
ISOLATION_ARGS = ["-discover=0", "-dnsseed=0", "-irc=0"]

SKIP_EXIT_CODE = 77


class TestFailure(Exception):
    """A check of the test did not hold."""


class SkipTest(Exception):
    """The test cannot run here; the message says why."""


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise TestFailure("%s: expected %r, got %r" % (what, expected, actual))


_ports_handed_out = set()
# A claim on each port handed out, held until this process ends: a Unix socket bound to a
# name of that port in the abstract namespace, which the system frees when the process
# ends, however it ends. Test processes that run side by side claim before they probe, so
# none of them draws a port another has handed out but whose node has not bound it yet.
_port_claims = []


def _claim_port(port):
    claim = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        claim.bind("\0mosvantrel-test-port-%d" % port)
    except OSError:
        claim.close()
        return False
    _port_claims.append(claim)
    return True


def _ephemeral_range_start():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 32768


def free_port():
    """A TCP port on the loopback interface that nobody listens on right now, and that no
    other test process has been handed.

    It is drawn below the system's ephemeral ports: a port the system hands out for a
    bind to port 0 is what it also gives the next outgoing connection, or another test
    process on the machine, before the node gets to bind it."""
    high = _ephemeral_range_start()
    draw = random.SystemRandom()
    for _ in range(1000):
        # Where the ephemeral ports leave no room below them, the system picks.
        port = draw.randrange(10000, high) if high > 11000 else 0
        if port in _ports_handed_out or (port and not _claim_port(port)):
            continue
        with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
            try:
                s.bind(("127.0.0.1", port))
            except OSError:
                continue
            port = s.getsockname()[1]
        if port in _ports_handed_out or (high <= 11000 and not _claim_port(port)):
            continue
        _ports_handed_out.add(port)
        return port
    raise RuntimeError("no free loopback port found")


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls predicate until it returns a true value, which is returned; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TestFailure("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


# (-logtimestamps puts the date and time in front of each line.)
BEST_LINE = re.compile(rb"^(?:\d\d/\d\d/\d\d \d\d:\d\d:\d\d )?SetBestChain: new best=\S+\s+height=(\d+)", re.M)


class BestHeightFollower:
    """Reads a node's debug.log as it grows, from a byte offset on, and remembers the best
    height the chain switches in it reported (0 before the first)."""

    def __init__(self, path, offset=0):
        self.path, self.offset, self.pending, self.height = path, offset, b"", 0

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return self.height
        self.offset += len(data)
        data = self.pending + data
        cut = data.rfind(b"\n") + 1
        self.pending = data[cut:]
        for match in BEST_LINE.finditer(data[:cut]):
            self.height = max(self.height, int(match.group(1)))
        return self.height


def best_height(log):
    """The best height that start-up last logged ("nBestHeight = N") in the log text."""
    heights = re.findall(r"^nBestHeight = (\d+)$", log, re.M)
    check(heights, "start-up logged the best height")
    return int(heights[-1])


def flip_bit(path, offset, mask):
    """Damages a stored file in place: the byte at offset with the bits of mask inverted."""
    with open(path, "r+b") as f:
        f.seek(offset)
        byte = f.read(1)[0]
        f.seek(offset)
        f.write(bytes([byte ^ mask]))


class Node:
    """One mosVantreld process and its data directory; started and stopped as often as needed."""

    def __init__(self, test, index, testnet=True, datadir=None):
        self.test = test
        self.index = index
        self.testnet = testnet
        self.datadir = datadir or os.path.join(test.tmpdir, "node%d" % index)
        os.makedirs(self.datadir, exist_ok=True)
        self.port = free_port()
        self.rpcport = free_port()
        self.process = None
        self.runs = 0
        self.log_offset = 0
        self.log_mark = ""
        # The program this node runs; the desktop tests put mosVantrel-qt here.
        self.binary = NODE_BINARY

    # ---- paths ----

    @property
    def net_dir(self):
        """The network-specific data directory, where the node keeps its files."""
        return os.path.join(self.datadir, "testnet") if self.testnet else self.datadir

    def path(self, *names):
        return os.path.join(self.net_dir, *names)

    @property
    def debug_log(self):
        return self.path("debug.log")

    def log_text(self):
        try:
            with open(self.debug_log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def limit_open_files(self, limit):
        """Runs the node from now on with at most `limit` open files (ulimit -n, soft and
        hard), through a script in the test's directory."""
        path = os.path.join(self.test.tmpdir, "node%d-at-most-%d-files" % (self.index, limit))
        with open(path, "w") as f:
            f.write("#!/bin/sh\nulimit -n %d || exit 97\nexec %s \"$@\"\n" % (limit, self.binary))
        os.chmod(path, 0o700)
        self.binary = path

    # ---- running ----

    def command(self, extra_args, with_datadir=True):
        args = [self.binary]
        if with_datadir:
            args.append("-datadir=" + self.datadir)
        if self.testnet:
            args.append("-testnet")
        args += ISOLATION_ARGS
        args += ["-port=%d" % self.port, "-rpcport=%d" % self.rpcport]
        return args + list(extra_args)

    def _output_files(self):
        self.runs += 1
        stem = os.path.join(self.test.tmpdir, "node%d-run%d" % (self.index, self.runs))
        return open(stem + ".stdout", "w+b"), open(stem + ".stderr", "w+b")

    def start(self, *extra_args, wait_ready=True, timeout=60, with_datadir=True):
        """Starts the node; by default waits until start-up logged "Done loading"."""
        check(self.process is None, "node%d is already running" % self.index)
        self.stdout, self.stderr = self._output_files()
        old_log = self.log_text()
        self.log_offset = len(old_log)
        # A debug.log past 10 MB is cut to its last 200 KB as the node starts: the old log's
        # last lines then mark where this run's begin.
        self.log_mark = old_log[-4096:]
        self.process = subprocess.Popen(self.command(extra_args, with_datadir), stdin=subprocess.DEVNULL,
                                        stdout=self.stdout, stderr=self.stderr, env=self.test.node_environment())
        if wait_ready:
            self.wait_for_log("Done loading\n", timeout)
        return self.process

    def new_log(self):
        """What the node logged since its last start."""
        text = self.log_text()
        if text.startswith(self.log_mark, self.log_offset - len(self.log_mark)):
            return text[self.log_offset:]
        # Cut: the run's lines follow the kept tail. Until the tail is back in full (a read
        # may also meet the file half cut, the old log's start without its end), nothing is
        # known to be this run's.
        at = text.rfind(self.log_mark)
        return text[at + len(self.log_mark):] if at >= 0 else ""

    def wait_for_log(self, text, timeout=30):
        def seen():
            if text in self.new_log():
                return True
            if self.process is not None and self.process.poll() is not None:
                raise TestFailure("node%d exited with %d while waiting for %r; stderr: %s"
                                  % (self.index, self.process.returncode, text, self.stderr_text()))
            return False
        wait_until(seen, timeout, "%r in node%d's debug.log" % (text, self.index))

    def stderr_text(self):
        self.stderr.flush()
        self.stderr.seek(0)
        return self.stderr.read().decode("utf-8", "replace")

    def stdout_text(self):
        self.stdout.flush()
        self.stdout.seek(0)
        return self.stdout.read().decode("utf-8", "replace")

    def send_signal(self, signum):
        check(self.process is not None, "node%d is not running" % self.index)
        self.process.send_signal(signum)

    def wait_exit(self, timeout=60):
        """Waits for the running process to end and returns its exit status."""
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure("node%d did not exit within %d s" % (self.index, timeout))
        self.process = None
        return status

    def stop(self, signum=signal.SIGTERM, timeout=60):
        """Asks the node to shut down with a signal and returns its exit status."""
        self.send_signal(signum)
        return self.wait_exit(timeout)

    def kill(self):
        """Ends the node at once (SIGKILL), as a crash or power loss would."""
        if self.process is not None:
            self.process.kill()
            self.process.wait()
            self.process = None

    def run(self, *extra_args, timeout=60, with_datadir=True):
        """Runs the node to its end; returns (exit status, standard output, standard error)."""
        self.start(*extra_args, wait_ready=False, with_datadir=with_datadir)
        status = self.wait_exit(timeout)
        return status, self.stdout_text(), self.stderr_text()

    def is_running(self):
        return self.process is not None and self.process.poll() is None


class NodeTest:
    def __init__(self, name):
        self.name = name
        self.tmpdir = tempfile.mkdtemp(prefix="mosvantrel-%s-" % name)
        self.home = os.path.join(self.tmpdir, "home")
        os.makedirs(self.home)
        self.nodes = []
        self.log_dir = os.environ.get("MOSVANTREL_FUNCTIONAL_LOGS",
                                      os.path.join(SOURCE_DIR, "build", "functional-logs", name))

    def node_environment(self):
        env = dict(os.environ)
        # The default data directory lives under HOME; keep it inside the test.
        env["HOME"] = self.home
        return env

    def preload_into_nodes(self, library, **variables):
        """Every node started from now on runs with `library` preloaded (beside any other
        helper preloaded so) and with the environment `variables` its helper reads."""
        original = self.node_environment

        def environment():
            env = original()
            env["LD_PRELOAD"] = " ".join(filter(None, [env.get("LD_PRELOAD"), library]))
            env.update(variables)
            return env
        self.node_environment = environment

    def add_node(self, testnet=True, datadir=None):
        node = Node(self, len(self.nodes), testnet, datadir)
        self.nodes.append(node)
        return node

    def _stop_all(self):
        for node in self.nodes:
            if node.is_running():
                try:
                    node.stop(timeout=20)
                except Exception:
                    node.kill()
            elif node.process is not None:
                node.process = None

    def _keep_logs(self, print_tails=True):
        shutil.rmtree(self.log_dir, ignore_errors=True)
        os.makedirs(self.log_dir, exist_ok=True)
        for node in self.nodes:
            if os.path.exists(node.debug_log):
                shutil.copy(node.debug_log, os.path.join(self.log_dir, "node%d-debug.log" % node.index))
                if not print_tails:
                    continue
                tail = node.log_text().splitlines()[-40:]
                print("---- last lines of node%d's debug.log ----" % node.index)
                print("\n".join(tail))
        for entry in sorted(os.listdir(self.tmpdir)):
            if entry.endswith(".stdout") or entry.endswith(".stderr"):
                shutil.copy(os.path.join(self.tmpdir, entry), self.log_dir)
                # What a program said on standard error is often the only word on why it
                # ended (one that aborts before its log opens, say).
                if print_tails and entry.endswith(".stderr") and os.path.getsize(os.path.join(self.tmpdir, entry)):
                    with open(os.path.join(self.tmpdir, entry), encoding="utf-8", errors="replace") as f:
                        tail = f.read().splitlines()[-20:]
                    print("---- last lines of %s ----" % entry)
                    print("\n".join(tail))
        print("logs kept in %s" % self.log_dir)

    def main(self, body):
        status = 1
        try:
            if not os.access(NODE_BINARY, os.X_OK):
                raise TestFailure("no node binary at %s (set MOSVANTRELD)" % NODE_BINARY)
            body(self)
            status = 0
        except SkipTest as e:
            print("SKIPPED: %s" % e)
            status = SKIP_EXIT_CODE
        except Exception:
            traceback.print_exc()
            status = 1
        finally:
            try:
                self._stop_all()
            except Exception:
                traceback.print_exc()
                status = 1
            if status == 1:
                self._keep_logs()
            elif status == 0 and os.environ.get("MOSVANTREL_KEEP_LOGS") == "1":
                self._keep_logs(print_tails=False)
            shutil.rmtree(self.tmpdir, ignore_errors=True)
        print("%s: %s" % (self.name, {0: "passed", 1: "FAILED", SKIP_EXIT_CODE: "skipped"}[status]))
        sys.exit(status)
