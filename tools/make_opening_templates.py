#!/usr/bin/env python3
"""Writes the blank opening-picture templates shipped in data/.

For each of the four pictures (morning, day, night, late night) one template
for the wide monitor (448 x 240) and one for the standard monitor
(320 x 240): a single-colour GIF89a picture, black, that the user paints
over in a picture editor.

Run from the repository root:  python3 tools/make_opening_templates.py
"""
import os
import struct
import sys

STEMS = ["myopmorn", "myopday", "myopnigh", "myopmidn"]
SIZES = {"_wide.gif": (448, 240), "_norm.gif": (320, 240)}


def lzw_encode(pixels, min_code_size):
    """GIF variant of LZW: variable-width codes, least significant bit first."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        table = {bytes([i]): i for i in range(clear)}
        return table, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    prefix = b""
    for p in pixels:
        candidate = prefix + bytes([p])
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        prefix = bytes([p])
    if prefix:
        emit(table[prefix], width)
    emit(end, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def blank_gif(width, height):
    data = bytearray(b"GIF89a")
    # Logical screen: global colour table of 2 entries, background index 0.
    data += struct.pack("<HHBBB", width, height, 0x80, 0, 0)
    data += bytes([0, 0, 0, 255, 255, 255])
    # Image descriptor covering the whole screen, no local table.
    data += b","
    data += struct.pack("<HHHHB", 0, 0, width, height, 0)
    min_code_size = 2
    data.append(min_code_size)
    lzw = lzw_encode(bytes(width * height), min_code_size)
    for i in range(0, len(lzw), 255):
        block = lzw[i:i + 255]
        data.append(len(block))
        data += block
    data.append(0)  # end of image data
    data += b";"
    return bytes(data)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "data"
    os.makedirs(out_dir, exist_ok=True)
    for suffix, (w, h) in SIZES.items():
        picture = blank_gif(w, h)
        for stem in STEMS:
            with open(os.path.join(out_dir, stem + suffix), "wb") as f:
                f.write(picture)


if __name__ == "__main__":
    main()
