#!/usr/bin/env python3
"""Writes the advertising pictures as PNG files: the native ads' fallback picture
Resources/GoogleNativeFallback.png, and the web-indexing consent screen's application icon and opt-out
button pictures in StreamingAssets/ (appicon.png, opt_out_bg.png, opt_out_text.png). Each is drawn here from
flat shapes, so the same run writes the same bytes. Run from assets/: python3 tools/ad_pictures.py"""
import struct
import zlib

# The consent screen's opt-in button colours, reused so the screen's pictures belong together.
ACCENT = (0xDB, 0x8E, 0x5A, 0xFF)
INK = (0x36, 0x27, 0x1D, 0xFF)
PAPER = (0xEF, 0xF0, 0xE9, 0xFF)
CLEAR = (0, 0, 0, 0)


def png(width, height, pixel):
    """The PNG bytes of an RGBA picture whose pixel (x, y), y from the top, is pixel(x, y)."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(
        b"IEND", b"")


def checker(x, y):
    """The fallback picture: a soft two-tone checker with a border, plainly a placeholder."""
    if x < 4 or y < 4 or x >= 124 or y >= 124:
        return INK
    return ACCENT if ((x // 16) + (y // 16)) % 2 == 0 else PAPER


def icon(x, y):
    """The application icon: a ring of the accent colour on paper."""
    distance = ((x - 63.5) ** 2 + (y - 63.5) ** 2) ** 0.5
    return ACCENT if 36 <= distance <= 52 else PAPER


def button_bg(x, y):
    """The opt-out button's background: an ink bar with a lighter top edge."""
    return ACCENT if y < 6 else INK


def button_text(x, y):
    """The opt-out button's label picture: three paper strokes on a clear ground."""
    return PAPER if 12 <= y < 20 and (x // 24) % 2 == 1 else CLEAR


PICTURES = [
    ("Resources/GoogleNativeFallback.png", 128, 128, checker),
    ("StreamingAssets/appicon.png", 128, 128, icon),
    ("StreamingAssets/opt_out_bg.png", 256, 64, button_bg),
    ("StreamingAssets/opt_out_text.png", 168, 32, button_text),
]


def main():
    for path, width, height, pixel in PICTURES:
        with open(path, "wb") as out:
            out.write(png(width, height, pixel))


if __name__ == "__main__":
    main()
