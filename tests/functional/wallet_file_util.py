"""The wallet file as Berkeley DB's own tools read it (db5.3_dump), for the scenarios that
check what a node left in wallet.dat after a stop, a kill or a cut."""
import os
import subprocess


def dump_records(path):
    """The records of a wallet file as (key hex, value hex), lower case, in the file's order."""
    lines = subprocess.run(["db5.3_dump", path], capture_output=True, text=True, check=True).stdout.split("\n")
    body = [line.strip().lower() for line in lines if line.startswith(" ")]
    return list(zip(body[0::2], body[1::2]))


def locator_hashes(path):
    """The block hashes (hex, as shown) of the wallet file's "bestblock" record."""
    value = bytes.fromhex(dict(dump_records(path))[b"\x09bestblock".hex()])
    count = value[4]  # a version of 4 bytes, then a compact size below 253
    return [value[5 + 32 * i:37 + 32 * i][::-1].hex() for i in range(count)]


# The header db5.3_load takes for a wallet file's one database of records.
DUMP_HEADER = "VERSION=3\nformat=bytevalue\ndatabase=main\ntype=btree\ndb_pagesize=4096\nHEADER=END\n"


def ser_string(text):
    """A string (text or bytes) as the wallet serialises it: a length byte, then its bytes."""
    data = text.encode() if isinstance(text, str) else text
    return bytes([len(data)]) + data


def record_kind(key):
    """The kind string ("pool", "name", ...) that opens a record's key."""
    return key[1:1 + key[0]]


def record_bytes(path):
    """The records of a wallet file as (key bytes, value bytes), in the file's order."""
    return [(bytes.fromhex(k), bytes.fromhex(v)) for k, v in dump_records(path)]


def load_records(path, records):
    """Replaces the wallet file with one holding exactly records, through db5.3_load."""
    os.remove(path)
    lines = [DUMP_HEADER] + [" %s\n %s\n" % (k.hex(), v.hex()) for k, v in sorted(records)] + ["DATA=END\n"]
    subprocess.run(["db5.3_load", path], input="".join(lines).encode(), check=True)
