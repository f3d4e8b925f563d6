#!/usr/bin/env python3
"""Writes the advertising pictures: the native ads' fallback picture Resources/GoogleNativeFallback.png, and
the web-indexing consent screen's pictures in StreamingAssets/: the application icon (appicon.png), the
opt-out button's background and label (opt_out_bg.png, opt_out_text.png) and the backgrounds, "portrait"
(a PNG picture; the screen names the file without an extension) and landscape.jpg (a plain baseline JPEG).
Each is drawn here from flat shapes, so the same run writes the same bytes.
Run from assets/: python3 tools/ad_pictures.py"""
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


def jpeg(width, height, color):
    """The baseline JPEG bytes of a picture of one colour: every 8 x 8 block holds only its mean (DC), with a
    quantisation table of ones, so the colour comes back exactly as YCbCr rounds it."""
    r, g, b = color[:3]
    levels = [0.299 * r + 0.587 * g + 0.114 * b, 128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
              128 + 0.5 * r - 0.418688 * g - 0.081312 * b]
    dcs = [8 * (round(level) - 128) for level in levels]
    # The standard luminance DC table; the AC table holds only the end of block, coded "0".
    dc_bits = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
    dc_values = list(range(12))
    dc_codes = {}
    code = 0
    for length, count in enumerate(dc_bits, start=1):
        for _ in range(count):
            dc_codes[dc_values[len(dc_codes)]] = (code, length)
            code += 1
        code <<= 1
    bits = []

    def put(value, length):
        bits.extend((value >> shift) & 1 for shift in range(length - 1, -1, -1))

    def put_dc(difference):
        category = abs(difference).bit_length()
        put(*dc_codes[category])
        if category:
            put(difference if difference > 0 else difference + (1 << category) - 1, category)

    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    for index in range(blocks):
        for dc in dcs:
            put_dc(dc if index == 0 else 0)
            put(0, 1)  # end of block: every AC coefficient is zero
    bits.extend([1] * (-len(bits) % 8))
    data = bytearray()
    for start in range(0, len(bits), 8):
        byte = int("".join(map(str, bits[start:start + 8])), 2)
        data += bytes([byte, 0]) if byte == 0xFF else bytes([byte])

    def segment(marker, payload):
        return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload

    quantisation = segment(0xDB, bytes([0]) + bytes([1] * 64))
    frame = segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + b"".join(
        bytes([component, 0x11, 0]) for component in (1, 2, 3)))
    tables = segment(0xC4, bytes([0x00]) + bytes(dc_bits) + bytes(dc_values) + bytes([0x10, 1] + [0] * 15) +
                     bytes([0]))
    scan = segment(0xDA, bytes([3]) + b"".join(bytes([component, 0x00]) for component in (1, 2, 3)) +
                   bytes([0, 63, 0]))
    return b"\xff\xd8" + quantisation + frame + tables + scan + bytes(data) + b"\xff\xd9"


def checker(x, y):
    """The fallback picture: a soft two-tone checker with a border, plainly a placeholder."""
    if x < 4 or y < 4 or x >= 124 or y >= 124:
        return INK
    return ACCENT if ((x // 16) + (y // 16)) % 2 == 0 else PAPER


def icon(x, y):
    """The application icon: a ring of the accent colour on paper."""
    distance = ((x - 63.5) ** 2 + (y - 63.5) ** 2) ** 0.5
    return ACCENT if 36 <= distance <= 52 else PAPER


def backdrop(x, y):
    """The consent screen's portrait background: the screen's paper colour with an accent band at the top."""
    return ACCENT if y < 24 else PAPER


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
    ("StreamingAssets/portrait", 216, 384, backdrop),
]
# The landscape background, in the consent screen's background colour.
LANDSCAPE = ("StreamingAssets/landscape.jpg", 384, 216, PAPER)


def main():
    for path, width, height, pixel in PICTURES:
        with open(path, "wb") as out:
            out.write(png(width, height, pixel))
    path, width, height, color = LANDSCAPE
    with open(path, "wb") as out:
        out.write(jpeg(width, height, color))


if __name__ == "__main__":
    main()
