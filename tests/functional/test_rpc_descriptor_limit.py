#!/usr/bin/python3
"""A node that may open 64 files (ulimit -n 64, soft and hard) meets 100 RPC connections
that say nothing. The server accepts until the descriptors run out; each accept that then
fails must not be tried again at once: the listener rests, the node's processor time stays
low, and once the clients have gone the server answers again. Before, the failed accept was
taken up again immediately, and the node burned a whole core for as long as the clients
stayed."""

import socket
import time

from framework import NodeTest, check, wait_until
from rpc_util import call, start_server

FILE_LIMIT = 64
SILENT_CLIENTS = 100
SAMPLE_SECONDS = 5
# Clock ticks of processor time the node may use while the clients stay (before: about
# 500 ticks in 5 s, one core; a resting listener needs a few).
TICK_BOUND = 100


def processor_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def body(test):
    node = test.add_node()
    node.limit_open_files(FILE_LIMIT)
    start_server(node)
    status, _, reply = call(node.rpcport, "getblockcount")
    check(status == 200, "the limited node answers at first (%s)" % status)

    clients = []
    for _ in range(SILENT_CLIENTS):
        try:
            clients.append(socket.create_connection(("127.0.0.1", node.rpcport), timeout=5))
        except OSError:
            break
    print("%d silent clients connected" % len(clients))
    time.sleep(1)  # the server takes what it can and meets the limit

    pid = node.process.pid
    before = processor_ticks(pid)
    time.sleep(SAMPLE_SECONDS)
    used = processor_ticks(pid) - before
    print("%d ticks of processor time in %d s beside the silent clients" % (used, SAMPLE_SECONDS))
    check(used < TICK_BOUND, "the node rests while it cannot accept (%d ticks in %d s)" % (used, SAMPLE_SECONDS))

    for sock in clients:
        sock.close()

    def answers():
        try:
            return call(node.rpcport, "getblockcount")[0] == 200
        except OSError:
            return False

    wait_until(answers, 60, "an answer once the silent clients have gone")
    check(node.is_running(), "the node still runs")
    log = node.new_log()
    check(log.count("RPC accept failed") <= 2, "the failed accepts are logged at most once a minute")
    check(node.stop() == 0, "exit status of the limited node")


if __name__ == "__main__":
    NodeTest("rpc_descriptor_limit").main(body)
