#!/usr/bin/python3
"""Writes resources/icons/clcr.ico, the Windows program's icon, from the PNG icons beside it:
one image of each size, stored as PNG (which Windows reads from Vista on). Run again when an
icon changes; the file is kept in the source, so that the build needs no tool for it."""
import pathlib
import struct

SIZES = [16, 24, 32, 48, 64, 128, 256]
folder = pathlib.Path(__file__).resolve().parent.parent / "resources/icons"
images = [(folder / f"clcr-{size}.png").read_bytes() for size in SIZES]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for size, data in zip(SIZES, images):
    side = 0 if size == 256 else size  # 0 stands for 256
    entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
(folder / "clcr.ico").write_bytes(header + entries + b"".join(images))
