"""Helpers of the whole-network tests: several nodes of one test joined on loopback, JSON-RPC
calls to each, and waits for the network to agree (blocks, memory pools, balances).

    nodes = start_network(test, 3, links=[(0, 1), (1, 2)])
    call(nodes[0], "getblockcount")
    wait_for_heights(nodes, 2000, timeout=120)

A scenario needs features of the node that may not be built yet (the network threads, a
command of the RPC server, staking). require_* checks such a feature on a running node and
raises SkipTest with the reason, so CTest shows the scenario as skipped, never as passed.
Standard library only.
"""

import http.client
import json
import os
import re
import subprocess
import time

from framework import (NODE_BINARY, TESTCHAIN_BINARY, BestHeightFollower, SkipTest, TestFailure, check, check_equal,
                       wait_until)
from rpc_util import AUTH, PASSWORD, USER, can_connect, wait_stopped

SERVER_ARGS = ["-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD]
NO_NETWORK_LINE = "The peer-to-peer network is not part of this build"
COIN = 100000000


class RPCError(Exception):
    def __init__(self, error):
        super().__init__("%s (code %s)" % (error.get("message"), error.get("code")))
        self.code = error.get("code")
        self.message = error.get("message")


def call(node, method, *params, timeout=60, parse_float=None):
    """One JSON-RPC call to the node; returns the result or raises RPCError. The reals of
    the reply are read with parse_float when given (decimal.Decimal keeps every digit)."""
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=timeout)
    try:
        c.request("POST", "/", json.dumps({"method": method, "params": list(params), "id": 1}),
                  {"Authorization": AUTH, "Content-Type": "application/json"})
        body = c.getresponse().read()
    finally:
        c.close()
    reply = json.loads(body, parse_float=parse_float)
    if reply.get("error"):
        raise RPCError(reply["error"])
    return reply["result"]


def start_server_node(node, *extra, timeout=120):
    """Starts the node with the RPC server on and waits until it answers."""
    node.start(*(SERVER_ARGS + list(extra)), timeout=timeout)
    wait_until(lambda: can_connect(node.rpcport), 30, "the RPC port of node%d" % node.index)


def link_args(nodes, links, index):
    """-addnode options joining node index to the nodes it links to (each link once)."""
    args = []
    for a, b in links:
        if a == index:
            args.append("-addnode=127.0.0.1:%d" % nodes[b].port)
    return args


def start_network(test, count, links=(), extra=(), per_node=None, timeout=120):
    """Adds and starts count nodes with the server on; links (pairs of indexes) become
    -addnode options of the first node of each pair. per_node(i) gives more options."""
    nodes = [test.add_node() for _ in range(count)]
    for i, node in enumerate(nodes):
        args = list(extra) + link_args(nodes, links, i) + (list(per_node(i)) if per_node else [])
        start_server_node(node, *args, timeout=timeout)
    return nodes


def line_args(nodes, index):
    """The links of node index in a line 0 - 1 - ... : each node connects to the one before
    it (-connect), and every node but the last also listens for the one after it."""
    args = []
    if index > 0:
        args.append("-connect=127.0.0.1:%d" % nodes[index - 1].port)
        if index < len(nodes) - 1:
            args.append("-listen=1")  # -connect alone switches listening off
    return args


def wait_for_handshake(node, peer, timeout=30):
    """Waits until node finished the handshake with peer (on peer's port)."""
    node.wait_for_log("peer=127.0.0.1:%d\n" % peer.port, timeout)


def start_in_line(nodes, index, *extra):
    """Starts node index of a line and, for all but the first, waits for its handshake with
    the node before it: a node asks its first peer for the chain (and later peers only
    while it has no other), so it must meet the node that has the chain before the one
    after it."""
    start_server_node(nodes[index], *(line_args(nodes, index) + list(extra)))
    if index > 0:
        wait_for_handshake(nodes[index], nodes[index - 1])


def start_in_line_behind(nodes, index, lead, timeout, *extra):
    """Starts node index of a line once the node before it logged a best height of lead. With
    lead past a batch (500 blocks), the new node's first batch comes as fast as the node
    before reads it from disk, faster than any message handler verifies it, so that its
    receive queue fills whatever the machine's load; started at once it follows the node
    before at that node's own pace, and only a machine whose cores happen to favour the
    node before lets it fall behind."""
    before = nodes[index - 1]
    follower = BestHeightFollower(before.debug_log, before.log_offset)
    wait_until(lambda: follower.poll() >= lead, timeout,
               "node%d at height %d before node%d joins the line" % (before.index, lead, index), interval=0.1)
    start_in_line(nodes, index, *extra)


# What a node logs when it takes a peer for a faulty one: in a scenario where every peer is
# honest, none of these may appear.
PEER_FAULT_LINES = re.compile(
    r"^.*(?:disconnecting node|Misbehaving|flood control|socket no message|socket not sending|"
    r"inactivity timeout|connection timeout|exception encountered|dropped \(banned\)).*$", re.M)


def wait_for_downloads(followed, height, started, bound, watched=None):
    """Follows the debug.log of each node in followed until every one logged a best height of
    at least height; returns {node index: seconds since started (time.monotonic) it took}.
    Fails once bound seconds passed since started, or when a node of watched (default:
    followed) no longer runs."""
    followers = {node.index: BestHeightFollower(node.debug_log, node.log_offset) for node in followed}
    finished = {}
    while len(finished) < len(followers):
        for index, follower in followers.items():
            if index not in finished and follower.poll() >= height:
                finished[index] = time.monotonic() - started
        if time.monotonic() - started > bound:
            raise TestFailure("heights after %d s on the loaded machine: %s" % (
                bound, ", ".join("node%d %d" % (i, f.height) for i, f in followers.items())))
        for node in watched if watched is not None else followed:
            check(node.is_running(), "node%d still runs" % node.index)
        time.sleep(0.1)
    return finished


def start_line(nodes, *extra):
    for index in range(len(nodes)):
        start_in_line(nodes, index, *extra)


# ---- features a scenario needs ----

def require_network(node):
    """Skips the test unless the node runs its peer-to-peer network (listens on its port)."""
    if NO_NETWORK_LINE in node.new_log():
        raise SkipTest("this build starts no peer-to-peer network threads (\"%s\" in debug.log)" % NO_NETWORK_LINE)
    if not can_connect(node.port):
        raise SkipTest("node%d does not listen on its peer-to-peer port %d" % (node.index, node.port))


def rpc_commands(node):
    """The commands the node's RPC server has: the first word of each line of "help"."""
    return {line.split()[0] for line in call(node, "help").splitlines() if line.strip()}


def require_rpc(node, *methods):
    """Skips the test unless the node's RPC server has every named command."""
    have = rpc_commands(node)
    missing = [m for m in methods if m not in have]
    if missing:
        raise SkipTest("the RPC server of this build lacks %s" % ", ".join(missing))


# ---- waiting for the network ----

def block_count(node):
    """The node's best height: "getblockcount" where the server has it, else the last best
    chain its debug.log reported (so that sync scenarios need only the network)."""
    if getattr(node, "has_getblockcount", None) is None:
        node.has_getblockcount = "getblockcount" in rpc_commands(node)
    if node.has_getblockcount:
        return call(node, "getblockcount")
    heights = re.findall(r"^SetBestChain: new best=\S+  height=(\d+) ", node.log_text(), re.M)
    if heights:
        return int(heights[-1])
    heights = re.findall(r"^nBestHeight = (\d+)$", node.log_text(), re.M)
    return int(heights[-1]) if heights else 0


class MinedChain:
    """A block file mined for the test, the secrets of its coinbases by height, and the hex
    of a signed payment outside the chain that spends a mature coinbase."""

    # Blocks 1 to 4 pay 25,000,000 coins each and blocks 21 to 24 move those coins to their own
    # keys. Coins that large, dated years back, earn a stake reward beyond the money range, so
    # the minter refuses them ("CreateCoinStake : reward out of range"); every later block
    # holds an ordinary coin.
    FIRST_ORDINARY_HEIGHT = 25

    def __init__(self, path, keys, payment_hex):
        self.path = path
        self.keys = keys
        self.payment_hex = payment_hex

    def stakeable_keys(self, start, end):
        """The secrets of the blocks start to end - 1 whose coins can stake."""
        return [self.keys[h] for h in range(max(start, self.FIRST_ORDINARY_HEIGHT), end)]


def make_chain(test, count, name="chain"):
    """Mines a test-network chain of count blocks with signed spends (a few seconds per
    hundred blocks)."""
    tool = TESTCHAIN_BINARY
    if not os.access(tool, os.X_OK):
        raise TestFailure("no mosVantrel-testchain beside the node binary (%s)" % tool)
    path = os.path.join(test.tmpdir, name + ".dat")
    subprocess.run([tool, "--spends", "--keys", path + ".keys", "--payment", path + ".payment", str(count), path],
                   check=True, timeout=600)
    keys = {}
    with open(path + ".keys") as f:
        for line in f:
            height, secret = line.split()
            keys[int(height)] = secret
    with open(path + ".payment") as f:
        payment_hex = f.read().strip()
    return MinedChain(path, keys, payment_hex)


def import_keys(node, secrets):
    """Gives the node's wallet the secrets (each import rescans the chain)."""
    for secret in secrets:
        call(node, "importprivkey", secret, timeout=600)


def load_chain(node, chain):
    """Runs the node once to import the chain's block file (-loadblock); it ends by itself."""
    status, _, err = node.run("-loadblock=" + chain.path, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)


def stopped_wallet_node(test, chain, passphrase=None):
    """A new node on the chain whose wallet holds the keys of the stakeable coins of blocks 25
    to 29, encrypted with passphrase when one is given; returned stopped, so that a test
    can start it again as it needs (the desktop program, other options)."""
    node = test.add_node()
    load_chain(node, chain)
    start_server_node(node, "-staking=0")
    import_keys(node, chain.stakeable_keys(25, 30))
    if passphrase is None:
        node.stop()
    else:
        call(node, "encryptwallet", passphrase)  # which ends the program
        wait_stopped(node, 60)
    return node


def start_staker(test, chain, blocks, *methods):
    """A new node on the chain of blocks blocks, running with its network and RPC server, whose
    wallet holds the keys of the stakeable coins of blocks 21 to blocks - 21 (so that each
    coin is mature and old enough to stake). Skips the test unless the server has
    importprivkey and every named command."""
    staker = test.add_node()
    load_chain(staker, chain)
    start_server_node(staker)
    require_network(staker)
    require_rpc(staker, "importprivkey", *methods)
    import_keys(staker, chain.stakeable_keys(21, blocks - 20))
    return staker


def start_peers(test, node, count):
    """count new nodes, each connected to node alone, that do not stake."""
    peers = [test.add_node() for _ in range(count)]
    for peer in peers:
        start_server_node(peer, "-connect=127.0.0.1:%d" % node.port, "-staking=0")
    return peers


def wait_for_staked_block(staker, peers, height):
    """Waits until the staker's minter runs and stakes a block above height that every peer
    takes as its tip; returns that block's hash."""
    wait_until(lambda: call(staker, "getstakinginfo").get("Staking"), 120, "the minter to stake", interval=1)
    wait_until(lambda: block_count(staker) > height, 300, "a staked block", interval=1)
    tip = wait_for_same_tip([staker] + peers, timeout=60)
    check(call(peers[0], "getblock", tip)["flags"].startswith("proof-of-stake"), "the new block is staked")
    return tip


def wait_for_heights(nodes, height, timeout=120):
    def reached():
        return all(block_count(n) >= height for n in nodes)
    wait_until(reached, timeout, "every node at height %d" % height, interval=0.5)


def wait_for_same_tip(nodes, timeout=120):
    """Waits until every node has the same best block; returns its hash."""
    def same():
        tips = {call(n, "getbestblockhash") for n in nodes}
        return tips.pop() if len(tips) == 1 else None
    return wait_until(same, timeout, "the nodes to agree on their best block", interval=0.5)


def wait_for_mempool(node, txid, timeout=60):
    wait_until(lambda: txid in call(node, "getrawmempool"), timeout,
               "transaction %s in node%d's memory pool" % (txid, node.index), interval=0.5)


def wait_for_peers(node, count, timeout=60):
    wait_until(lambda: call(node, "getconnectioncount") >= count, timeout,
               "node%d to have %d peers" % (node.index, count), interval=0.3)


def confirmations(node, txid):
    try:
        return call(node, "gettransaction", txid).get("confirmations", 0)
    except RPCError:
        return 0


def amount(value):
    """An RPC amount (a JSON number of coins) in the smallest unit, rounded as the node does."""
    return int(round(value * COIN))


def check_log_free_of(node, patterns):
    log = node.log_text()
    for pattern in patterns:
        m = re.search(pattern, log, re.M)
        check(m is None, "node%d logged %r" % (node.index, m.group(0) if m else pattern))


def _status_kib(process, field):
    with open("/proc/%d/status" % process.pid) as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise TestFailure("no %s for process %d" % (field, process.pid))


def rss_kib(process):
    """Resident memory of a running process in KiB (from /proc)."""
    return _status_kib(process, "VmRSS")


def peak_kib(process):
    """The highest resident memory of a running process so far, in KiB (from /proc)."""
    return _status_kib(process, "VmHWM")


def elapsed_since(start):
    return time.monotonic() - start


# ---- peers on non-loopback addresses ----

NAMESPACE_ENV = "MOSVANTREL_TEST_NETNS"


def run_in_own_namespace(script, addresses, prefix="mvnet"):
    """Runs the script again inside a network namespace of its own whose loopback interface
    also carries the given addresses (peers there are not loopback peers, so they can be
    banned), then removes the namespace. Returns the script's exit status; 77 (skipped) with
    the reason printed where a namespace cannot be made."""
    ns = "%s%d" % (prefix, os.getpid())
    made = subprocess.run(["ip", "netns", "add", ns], capture_output=True, text=True)
    if made.returncode != 0:
        print("SKIPPED: a network namespace cannot be made here (ip netns add: %s)" % made.stderr.strip())
        return 77
    try:
        subprocess.run(["ip", "-n", ns, "link", "set", "lo", "up"], check=True)
        for address in addresses:
            subprocess.run(["ip", "-n", ns, "addr", "add", address + "/32", "dev", "lo"], check=True)
        env = dict(os.environ)
        env[NAMESPACE_ENV] = ns
        return subprocess.run(["ip", "netns", "exec", ns, "/usr/bin/python3", os.path.abspath(script)],
                              env=env).returncode
    finally:
        subprocess.run(["ip", "netns", "del", ns])


def inside_own_namespace():
    return bool(os.environ.get(NAMESPACE_ENV))
