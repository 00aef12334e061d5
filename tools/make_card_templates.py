#!/usr/bin/env python3
"""Builds the two card-file templates shipped in data/.

    python3 tools/make_card_templates.py        (writes data/NewData.pnt and data/NewData.trc)
    python3 tools/make_card_templates.py OUTDIR

A template holds every byte that the writers leave alone. Ours are built
from the card layouts alone: full length, the data type in the first 8 bytes
with byte 8 = 0 (the readers take the type from a 12-byte window), a fixed
update time, no points, no group name.

Point file: 9,312 bytes = 112-byte header + 100 records of 92 bytes; each
empty record carries its own index in byte 1.
Track file: 24,144 bytes = 144-byte header + 3,000 positions of 8 bytes.
"""
import os
import sys

# 2000/01/01 00:00:00 as seven BCD bytes: century, year, month, day, h, m, s.
DATE_BCD = bytes([0x20, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00])


def point_template() -> bytes:
    buf = bytearray(112 + 92 * 100)
    buf[0:8] = b"PONT1.01"
    buf[12:19] = DATE_BCD
    buf[51] = 0  # number of points
    buf[83] = 0  # number of points again
    for k in range(100):
        r = 112 + 92 * k
        buf[r + 1] = k
    assert len(buf) == 9312 and buf[8] == 0
    return bytes(buf)


def track_template() -> bytes:
    buf = bytearray(144 + 8 * 3000)
    buf[0:8] = b"TRAC1.00"
    buf[12:19] = DATE_BCD
    # count at 52 and 100, names at 72 and 120: all zero
    assert len(buf) == 24144 and buf[8] == 0
    return bytes(buf)


def main() -> None:
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    os.makedirs(out, exist_ok=True)
    for name, data in (("NewData.pnt", point_template()), ("NewData.trc", track_template())):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
