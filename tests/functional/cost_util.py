"""What a node spends on a peer's messages, read from /proc (its CPU seconds, the bytes its
sockets have not read yet), and the entries of the node's "getdata" requests. For the
tests/functional/test_net_cost_*.py scenarios, which relate what a hostile peer sends to
what the node does for it, counted rather than timed where they can. Standard library only."""

import os

from wirepeer import Reader


def cpu_seconds(process):
    """User and system CPU time the process has used so far, in seconds."""
    with open("/proc/%d/stat" % process.pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def unread_bytes(local_port, remote_port):
    """Bytes waiting in the receive queue of the loopback TCP socket local_port -> remote_port
    (/proc/net/tcp), that its process has not read yet; None when there is no such socket."""
    with open("/proc/net/tcp") as f:
        next(f)
        for line in f:
            fields = line.split()
            local, remote = fields[1].split(":"), fields[2].split(":")
            if int(local[1], 16) == local_port and int(remote[1], 16) == remote_port:
                return int(fields[4].split(":")[1], 16)
    return None


def getdata_items(payload):
    """The (kind, hash) entries of a "getdata" or "inv" payload."""
    return Reader(payload).inv_list()
