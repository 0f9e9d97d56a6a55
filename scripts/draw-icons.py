#!/usr/bin/env python3
"""Draws the application icon and the About logo as RGBA PNG files.

Run from anywhere: python3 scripts/draw-icons.py
Writes resources/icons/corvane_icon.png (35 x 35, padded to exactly 1118
bytes with ancillary chunks), resources/icons/CorVanelogo.png (186 x 146),
and the desktop theme's icons under resources/icons/hicolor/: PNG files of
16 to 256 pixels and the same picture as SVG; and the sizes only the Windows
icon needs under resources/windows/.
Only the standard library is used; the build never runs this script.
"""
import math
import pathlib
import struct
import zlib

ICON_BYTES = 1118
OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"
APP_ID = "app.corvane.CorVane"
THEME_SIZES = (16, 32, 48, 64, 128, 256)
# The Windows icon holds the theme's sizes and these (the small taskbar's).
WINDOWS_SIZES = (24,)
WINDOWS_OUT = OUT.parent / "windows"

NAVY = (23, 63, 95)
BLUE = (32, 99, 155)
TEAL = (60, 174, 163)
WHITE = (250, 250, 250)
GOLD = (246, 213, 92)

SQRT_HALF = math.sqrt(0.5)
DIR = (SQRT_HALF, -SQRT_HALF)  # the vane points to the upper right
NORMAL = (SQRT_HALF, SQRT_HALF)


def along(t, s):
    """A point t along the vane and s across it, in units of the badge radius."""
    return (t * DIR[0] + s * NORMAL[0], t * DIR[1] + s * NORMAL[1])


SHAFT = [along(-0.55, -0.06), along(0.42, -0.06), along(0.42, 0.06), along(-0.55, 0.06)]
HEAD = [along(0.80, 0), along(0.34, -0.27), along(0.44, 0), along(0.34, 0.27)]
TAIL = [along(-0.38, 0), along(-0.62, -0.26), along(-0.76, -0.26), along(-0.56, 0),
        along(-0.76, 0.26), along(-0.62, 0.26)]


def inside(polygon, x, y):
    """Even-odd rule, so the notched arrowhead works."""
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


RING = (0.86, 0.89)
TICK_HALF_WIDTH = 0.025
TICK_END = 0.94  # every 45 degrees
CARDINAL_TICK_END = 0.97  # every 90 degrees
CENTRE = 0.12
# The background shades from blue at this point to navy GRADIENT_RADIUS away.
GRADIENT_CENTRE = (-0.35, -0.35)
GRADIENT_RADIUS = 1.3


def badge_colour(x, y, ticks, bands):
    """The colour at (x, y) in badge units (radius 1), or None outside it.
    The background shades from blue to navy in `bands` steps, or smoothly when
    `bands` is 0; steps keep the small icon within its byte budget."""
    r = math.hypot(x, y)
    if r > 1:
        return None
    if r < CENTRE:
        return GOLD
    if inside(HEAD, x, y) or inside(SHAFT, x, y) or inside(TAIL, x, y):
        return WHITE
    if ticks:
        angle = math.atan2(y, x) % (math.pi / 4)
        cardinal = round(math.atan2(y, x) / (math.pi / 2)) * (math.pi / 2)
        if RING[0] < r < RING[1]:
            return TEAL
        near = min(angle, math.pi / 4 - angle) * r
        is_cardinal = abs(math.atan2(y, x) - cardinal) * r < 0.03
        if RING[1] <= r < CARDINAL_TICK_END and near < TICK_HALF_WIDTH and (is_cardinal or r < TICK_END):
            return TEAL
    k = min(1.0, math.hypot(x - GRADIENT_CENTRE[0], y - GRADIENT_CENTRE[1]) / GRADIENT_RADIUS)
    if bands:
        k = round(k * (bands - 1)) / (bands - 1)
    return tuple(round(b + (n - b) * k) for b, n in zip(BLUE, NAVY))


def render(width, height, radius, samples, ticks, bands):
    cx, cy = width / 2, height / 2
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples - cx) / radius
                    y = (py + (sy + 0.5) / samples - cy) / radius
                    colour = badge_colour(x, y, ticks, bands)
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = samples * samples
            alpha = acc[3] / n
            if alpha == 0:
                row += bytes(4)
            else:
                row += bytes(round(c / acc[3]) for c in acc[:3]) + bytes([round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def filtered(rows, kind):
    out = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        line = bytearray([kind])
        for i, value in enumerate(row):
            a = row[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            predictor = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
            line.append((value - predictor) & 0xFF)
        out += line
        previous = row
    return bytes(out)


def png(rows, extra=b""):
    width, height = len(rows[0]) // 4, len(rows)
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data = min((zlib.compress(filtered(rows, kind), 9) for kind in range(5)), key=len)
    return b"\x89PNG\r\n\x1a\n" + header + extra + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def padded_to(image_rows, size):
    """The PNG grown to exactly `size` bytes with an sRGB and a tEXt chunk."""
    srgb = chunk(b"sRGB", b"\x00")
    base = len(png(image_rows, srgb))
    keyword = b"Comment\x00"
    room = size - base - 12 - len(keyword)
    if room < 0:
        raise SystemExit(f"icon is {base} bytes, too large to pad to {size}")
    text = b"CorVane: a weather vane on a compass badge."[:room].ljust(room, b" ")
    result = png(image_rows, srgb + chunk(b"tEXt", keyword + text))
    assert len(result) == size
    return result


def svg():
    """The badge as SVG in badge units, with the margin of the 35 px icon."""
    def hexed(colour):
        return "#%02x%02x%02x" % colour

    def points(polygon):
        return " ".join(f"{x:.4f},{y:.4f}" for x, y in polygon)

    ticks = []
    for i in range(8):
        a = i * math.pi / 4
        end = CARDINAL_TICK_END if i % 2 == 0 else TICK_END
        ticks.append(f'<line x1="{RING[1] * math.cos(a):.4f}" y1="{RING[1] * math.sin(a):.4f}" '
                     f'x2="{end * math.cos(a):.4f}" y2="{end * math.sin(a):.4f}"/>')
    half = 17.5 / 17.0
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="{-half:.4f} {-half:.4f} {2 * half:.4f} {2 * half:.4f}">
  <title>CorVane</title>
  <defs>
    <radialGradient id="sky" gradientUnits="userSpaceOnUse" cx="{GRADIENT_CENTRE[0]}" cy="{GRADIENT_CENTRE[1]}" r="{GRADIENT_RADIUS}">
      <stop offset="0" stop-color="{hexed(BLUE)}"/>
      <stop offset="1" stop-color="{hexed(NAVY)}"/>
    </radialGradient>
  </defs>
  <circle r="1" fill="url(#sky)"/>
  <circle r="{sum(RING) / 2:.4f}" fill="none" stroke="{hexed(TEAL)}" stroke-width="{RING[1] - RING[0]:.4f}"/>
  <g stroke="{hexed(TEAL)}" stroke-width="{2 * TICK_HALF_WIDTH}">
    {chr(10).join("    " + t for t in ticks).strip()}
  </g>
  <g fill="{hexed(WHITE)}" fill-rule="evenodd">
    <polygon points="{points(SHAFT)}"/>
    <polygon points="{points(HEAD)}"/>
    <polygon points="{points(TAIL)}"/>
  </g>
  <circle r="{CENTRE}" fill="{hexed(GOLD)}"/>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    icon = render(35, 35, 17.0, 3, ticks=True, bands=3)
    (OUT / "corvane_icon.png").write_bytes(padded_to(icon, ICON_BYTES))
    logo = render(186, 146, 70.0, 4, ticks=True, bands=0)
    (OUT / "CorVanelogo.png").write_bytes(png(logo))
    # Same proportions as the 35 px icon; the compass ticks blur below 32 px.
    theme = OUT / "hicolor"
    def sized(size):
        return png(render(size, size, size * 17.0 / 35.0, 4, ticks=size >= 32, bands=0))

    for size in THEME_SIZES:
        folder = theme / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{APP_ID}.png").write_bytes(sized(size))
    for size in WINDOWS_SIZES:
        (WINDOWS_OUT / f"corvane-{size}.png").write_bytes(sized(size))
    (theme / "scalable" / "apps").mkdir(parents=True, exist_ok=True)
    (theme / "scalable" / "apps" / f"{APP_ID}.svg").write_text(svg())


if __name__ == "__main__":
    main()
