"""A small file system for the tests of a full disk: a tmpfs mounted under the test's own
directory, which the test fills itself. Where it cannot be mounted (no privilege) the test
is skipped with the reason."""

import contextlib
import os
import shutil
import subprocess

from framework import SkipTest


@contextlib.contextmanager
def small_tmpfs(test, size_mb):
    """Yields the path of a fresh tmpfs of size_mb MiB. On the way out every node is killed;
    the debug logs of those whose data directory lay on the tmpfs are kept outside it (the
    test's logs on a failure), and the tmpfs goes."""
    disk = os.path.join(test.tmpdir, "disk")
    os.makedirs(disk)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dm" % size_mb, "tmpfs", disk],
                             capture_output=True, text=True)
    if mounted.returncode != 0:
        raise SkipTest("cannot mount a tmpfs for the full disk: %s" % mounted.stderr.strip())
    try:
        yield disk
    finally:
        for node in test.nodes:
            node.kill()
            if not node.datadir.startswith(disk):
                continue
            kept = os.path.join(test.tmpdir, "kept-node%d" % node.index)
            os.makedirs(os.path.dirname(node.debug_log.replace(node.datadir, kept)), exist_ok=True)
            if os.path.exists(node.debug_log):
                shutil.copy(node.debug_log, node.debug_log.replace(node.datadir, kept))
            node.datadir = kept
        subprocess.run(["umount", "-l", disk], capture_output=True)
