#!/usr/bin/python3
"""Six fresh nodes download a chain of 1,500 blocks of about 16 KB through a mesh, on a loaded
machine (load_util.machine_load): node1 connects to the node that has the chain, and each
later node to two of the fresh ones before it, started 1.5 s apart, so that every node but
the first joins peers that are themselves still downloading. Those peers announce each block
they accept, the new node fetches and parks blocks it cannot connect yet, drops some of
them when its share of the orphan pool is full, and sends a "getblocks" for each one it
parks: hundreds of requests, each answered by a batch of up to 500 block hashes.

With the default buffers, every node ends on the chain's last block, and no node cuts off a
peer for the answers to its own requests: no flood-control disconnect, no connection lost,
nobody scored as misbehaving. (Counted as a flood, the answers cut off a peer in two of four
such runs, each time with 5 MB of them queued behind a run of parked blocks.)

On loopback a node connects to one peer per address whatever the port, so each node is
reached at an address of its own: 127.0.0.(index + 1)."""

import time

from framework import NodeTest, check, check_equal
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from load_util import machine_load
from network import PEER_FAULT_LINES, call, require_network, start_server_node, wait_for_downloads
from wirepeer import hash_hex, read_block_file

# Whom each fresh node connects to (-addnode); node0 has the chain.
LINKS = {1: [0], 2: [1], 3: [1, 2], 4: [2, 3], 5: [3, 4], 6: [4, 5]}
START_SPACING = 1.5
# Unloaded the whole mesh is done in about 10 s; under twice as many busy processes as
# cores its slowest node took up to 45 s.
DOWNLOAD_BOUND = 150

def address_of(node):
    return "127.0.0.%d:%d" % (node.index + 1, node.port)


def body(test):
    chain = large_chain_file()
    tip = hash_hex(read_block_file(chain)[-1].hash)
    nodes = [test.add_node() for _ in range(len(LINKS) + 1)]
    status, _, err = nodes[0].run("-loadblock=" + chain, timeout=240)
    check_equal(status, 0, "exit status of the import: %s" % err)

    with machine_load() as load:
        print("load: %s" % load.describe())
        start_server_node(nodes[0], "-listen=1")
        require_network(nodes[0])
        # The probe's connection came and went: node0's log is looked at from its end on.
        nodes[0].wait_for_log("disconnecting node")
        log_start = {0: len(nodes[0].new_log())}
        started = time.monotonic()
        for i, targets in LINKS.items():
            start_server_node(nodes[i], "-listen=1", "-debugnet",
                              *["-addnode=" + address_of(nodes[j]) for j in targets])
            log_start[i] = 0
            time.sleep(START_SPACING)
        finished = wait_for_downloads([nodes[i] for i in LINKS], LARGE_CHAIN_BLOCKS, started, DOWNLOAD_BOUND)

        summary = []
        for i in LINKS:
            log = nodes[i].new_log()
            summary.append("node%d %.1f s (%d orphans parked, %d dropped, %d blocks received)" % (
                i, finished[i], log.count("ORPHAN BLOCK"), log.count("dropped orphan block"),
                log.count("received block ")))
        print("; ".join(summary))

        for node in nodes:
            check_equal(call(node, "getbestblockhash"), tip, "node%d's best block" % node.index)
            for peer in call(node, "getpeerinfo"):
                check_equal(peer["banscore"], 0, "node%d's score of %s" % (node.index, peer["addr"]))
            faults = PEER_FAULT_LINES.findall(node.new_log()[log_start[node.index]:])
            check(not faults, "node%d logged %s" % (node.index, faults[:3]))

    for node in nodes:
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)


if __name__ == "__main__":
    NodeTest("net_loaded_mesh").main(body)
