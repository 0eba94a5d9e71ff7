"""The wallet file as Berkeley DB's own tools read it (db5.3_dump), for the scenarios that
check what a node left in wallet.dat after a stop, a kill or a cut."""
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
