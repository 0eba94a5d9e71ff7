"""Helpers of the power-cut tests: a node killed (SIGKILL) and then its files put back the
way a power cut at that moment could leave them. A kill alone keeps every write the node
made, synced or not, since the page cache outlives the process; a power cut, a kernel panic
or a flat battery loses what no sync made durable. build/libpower_cut.so
(tests/functional/power_cut.c), preloaded into the nodes, records their writes, syncs,
renames and unlinks under the test's directory; `PowerCut.cut` ends a node and takes back
what the model says is lost. Standard library only.

The model is that of ext4 in its default mode (data=ordered), at its worst moment:
- Data: a file keeps what it held at its last fsync or fdatasync that returned; every
  write after it is lost ("strict"). A file the node found at its start counts as synced
  then. Two other variants keep part of the unsynced writes: "torn" keeps a random prefix of
  each file's unsynced writes (an append cut anywhere, a page written and the next not);
  "scrambled" keeps or loses each unsynced write on its own, as write-back in any order does
  (a later block on the disk, an earlier one not: lost appends read back as zeros below a
  later one kept, lost overwrites as the bytes before them).
- Names: creations, renames and unlinks go to the journal in order and one journal commit
  makes them all durable; any fsync or fdatasync (of a file or a directory) commits it. A
  cut takes back every rename and unlink of the node's files made since its last sync of
  anything ("strict"; "torn" and "scrambled" keep a random prefix of them, as a commit of
  the journal between two of them would). A file created and never synced is gone in
  "strict" (its name may be in no commit yet), and is there with what was kept of its data
  in the other two. A rename over a file whose data was not synced keeps the new name
  without the data ("strict" does not model the replace-by-rename flush ext4 adds).
- Not modelled: the journal's commit every five seconds (a cut within five seconds of the
  last writes is the case modelled); the C library's stdio writes are seen only through the
  sizes at the file's syncs, which models appends, the way the node writes the block files,
  peers.dat's temporary and debug.log.

    cut = PowerCut(test)             # before the nodes start
    cut.start(node, "-checklevel=6")  # instead of node.start: takes the state at the start
    ...
    summary = cut.cut(node, mode="strict", rng=random.Random(seed))
"""

import os
import random

from framework import NODE_BINARY, SkipTest, TestFailure

POWER_CUT_LIB = os.environ.get("MOSVANTREL_POWER_CUT_LIB",
                               os.path.join(os.path.dirname(NODE_BINARY), "libpower_cut.so"))

MODES = ("strict", "torn", "scrambled")


def _under(path, prefix):
    return path == prefix or path.startswith(prefix + os.sep)


class PowerCut:
    """Every node of `test` started after this runs with the recording library; the nodes
    share one shadow directory, and a cut of one node takes back its files alone."""

    def __init__(self, test):
        if not os.path.exists(POWER_CUT_LIB):
            raise SkipTest("no power-cut library at %s (set MOSVANTREL_POWER_CUT_LIB)" % POWER_CUT_LIB)
        self.root = os.path.realpath(test.tmpdir)
        self.shadow = os.path.join(self.root, "power-cut")
        os.makedirs(self.shadow, exist_ok=True)
        self.journal = os.path.join(self.shadow, "journal")
        open(self.journal, "ab").close()
        self.starts = {}  # node index -> (journal offset, {(dev, ino): size})
        test.preload_into_nodes(POWER_CUT_LIB, MOSVANTREL_POWER_CUT_ROOT=self.root,
                                MOSVANTREL_POWER_CUT_DIR=self.shadow)

    def _files(self, node):
        found = {}
        prefix = os.path.realpath(node.datadir)
        for directory, _, names in os.walk(prefix):
            for name in names:
                path = os.path.join(directory, name)
                try:
                    st = os.lstat(path)
                except FileNotFoundError:
                    continue
                if os.path.isfile(path) and not os.path.islink(path):
                    found.setdefault((st.st_dev, st.st_ino), []).append(path)
        return found

    def mark(self, node):
        """Takes the node's files as they are now as durable (the state a cut goes back to
        at the least), and starts its records afresh."""
        sizes = {}
        for key, paths in self._files(node).items():
            sizes[key] = os.path.getsize(paths[0])
        self.starts[node.index] = (os.path.getsize(self.journal), sizes)

    def start(self, node, *args, **kwargs):
        """node.start(*args, **kwargs), its files taken as durable as they are."""
        self.mark(node)
        return node.start(*args, **kwargs)

    def _records(self, node):
        offset, sizes = self.starts[node.index]
        with open(self.journal, "rb") as f:
            f.seek(offset)
            lines = f.read().decode("utf-8", "replace").splitlines()
        records = []
        for line in lines:
            parts = line.split(" ")
            kind = parts[0]
            if (kind == "W" and len(parts) == 9) or (kind == "T" and len(parts) == 8):
                records.append((kind, (int(parts[1]), int(parts[2]))) + tuple(int(p) for p in parts[3:]))
            elif kind == "S" and len(parts) >= 5:
                records.append(("S", (int(parts[1]), int(parts[2])), int(parts[3]), " ".join(parts[4:])))
            elif kind == "D" and len(parts) >= 2:
                records.append(("D", " ".join(parts[1:])))
            elif kind == "R" and len(parts) == 4:
                records.append(("R", parts[1], parts[2], parts[3]))
            elif kind == "U" and len(parts) == 3:
                records.append(("U", parts[1], parts[2]))
            # A line the kill cut short is a record the library never finished: its write
            # had not begun.
        return records, sizes

    def synced(self, node):
        """The paths of the node's files synced since its start, in the order of the syncs
        (directories among them)."""
        prefix = os.path.realpath(node.datadir)
        records, _ = self._records(node)
        found = []
        for record in records:
            path = record[3] if record[0] == "S" else record[1] if record[0] == "D" else None
            if path is not None and _under(path, prefix):
                found.append(path)
        return found

    def _preimage(self, pid, offset, length):
        if length == 0:
            return b""
        with open(os.path.join(self.shadow, "preimages.%d" % pid), "rb") as f:
            f.seek(offset)
            data = f.read(length)
        if len(data) != length:
            raise TestFailure("the power-cut pre-images of process %d end early" % pid)
        return data

    def cut(self, node, mode="strict", rng=None):
        """Kills the node (SIGKILL) and takes back what a power cut in `mode` loses. Returns
        counts of what went: {"writes": unsynced writes taken back, "bytes": bytes cut off
        the files, "files": files removed, "names": renames and unlinks taken back}."""
        if mode not in MODES:
            raise ValueError(mode)
        rng = rng or random.Random(0)
        node.kill()
        prefix = os.path.realpath(node.datadir)
        records, start_sizes = self._records(node)
        summary = {"writes": 0, "bytes": 0, "files": 0, "names": 0}

        # The names: what came after the last commit of the node's journal goes back.
        last_commit = -1
        for i, record in enumerate(records):
            if (record[0] == "S" and _under(record[3], prefix)) or (record[0] == "D" and _under(record[1], prefix)):
                last_commit = i
        names = [r for r in records[last_commit + 1:]
                 if (r[0] == "R" and (_under(r[1], prefix) or _under(r[2], prefix)))
                 or (r[0] == "U" and _under(r[1], prefix))]
        kept = 0 if mode == "strict" else rng.randint(0, len(names))
        for record in reversed(names[kept:]):
            summary["names"] += 1
            if record[0] == "U":
                _, path, saved = record
                if not os.path.exists(path):
                    os.link(saved, path)
            else:
                _, source, target, saved = record
                if os.path.exists(target):
                    os.rename(target, source)
                if saved != "-":
                    os.link(saved, target)

        # The data of each file: its writes after its own last sync go back.
        files = self._files(node)
        last_sync = {}
        for i, record in enumerate(records):
            if record[0] == "S":
                last_sync[record[1]] = i
        for key, paths in files.items():
            path = paths[0]
            first = last_sync.get(key, -1)
            durable = records[first][2] if first >= 0 else start_sizes.get(key)
            writes = [r for r in records[first + 1:] if r[0] in ("W", "T") and r[1] == key]
            size = os.path.getsize(path)
            with open(path, "r+b") as f:
                if mode == "scrambled" and writes:
                    lost = [r for r in writes if rng.random() < 0.5]
                    end = durable or 0
                    for r in writes:
                        if r not in lost and r[0] == "W":
                            end = max(end, r[2] + r[3])
                        elif r not in lost:
                            end = r[2]
                    for r in reversed(lost):
                        self._undo(f, r, zero_appends=True)
                    final = min(end, os.fstat(f.fileno()).st_size)
                    summary["writes"] += len(lost)
                elif writes:
                    keep = 0 if mode == "strict" else rng.randint(0, len(writes))
                    for r in reversed(writes[keep:]):
                        self._undo(f, r, zero_appends=False)
                    summary["writes"] += len(writes) - keep
                    final = os.fstat(f.fileno()).st_size
                    if keep == 0 and durable is not None:
                        final = min(final, durable)
                else:
                    # Seen only at its syncs (stdio) or not written at all.
                    low = durable or 0
                    final = size if mode == "strict" and durable is None else \
                        (low if mode == "strict" else rng.randint(min(low, size), size))
                f.truncate(min(final, os.fstat(f.fileno()).st_size))
            summary["bytes"] += max(0, size - os.path.getsize(path))
            if durable is None and mode == "strict":
                for p in paths:
                    os.remove(p)
                summary["files"] += 1
        return summary

    def _undo(self, f, record, zero_appends):
        if record[0] == "W":
            _, _, offset, length, size_before, pid, pre_offset, pre_length = record
            pre = self._preimage(pid, pre_offset, pre_length)
            f.seek(offset)
            f.write(pre)
            if zero_appends:
                # Below a later write kept, a lost append reads back as a hole.
                current = os.fstat(f.fileno()).st_size
                start, stop = max(offset, size_before), min(offset + length, current)
                if stop > start:
                    f.seek(start)
                    f.write(b"\0" * (stop - start))
            else:
                f.truncate(min(size_before, os.fstat(f.fileno()).st_size)
                           if offset + length > size_before else os.fstat(f.fileno()).st_size)
        else:
            _, _, new_size, size_before, pid, pre_offset, pre_length = record
            pre = self._preimage(pid, pre_offset, pre_length)
            f.seek(new_size)
            f.write(pre)
            f.truncate(max(size_before, new_size))
