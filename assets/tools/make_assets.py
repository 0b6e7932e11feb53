"""Make icon.svg, icon.ico, icon-*.png (from icon.xpm), picture.bmp, picture.png and picture-half.png for the Sudoku assistant."""

# Usage: python3 assets/tools/make_assets.py
#
# icon.xpm is the hand-kept source of the window icon (32 x 32, black and
# white); edit it in any text editor and re-run this script. The SVG and ICO
# versions are derived from it, and so are the PNG sizes for the desktop's
# icon theme (icon-32.png to icon-256.png) and the web page's home-screen icons
# (icon-192.png, icon-512.png, icon-maskable-512.png). picture.bmp is drawn from scratch
# below: a pencil resting on a sheet with a half-filled 6x6 puzzle, sketched
# with a slightly wobbly hand, in 256 greys on white; the front-ends leave the
# white out, so the window shows through (picture.png, for the web page, has it
# transparent already; picture-half.png is the same at half the size, for the
# page on a narrow screen). Only the Python standard library
# is used, and the output is the same byte for byte on every run. The web page
# serves the two PNG pictures as lossless WebP (picture.webp, picture-half.webp),
# the same pixels in two fifths fewer bytes, made from them by cwebp (Debian's
# webp) with -exact, which keeps the colour under transparent pixels too.

import math
import os
import random
import re
import struct
import subprocess
import zlib

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# --------------------------------------------------------------------------
# icon: read icon.xpm
# --------------------------------------------------------------------------

COLOUR_NAMES = {"black": (0, 0, 0), "white": (255, 255, 255)}


def parse_colour(text):
    text = text.strip().lower()
    if text in COLOUR_NAMES:
        return COLOUR_NAMES[text]
    m = re.fullmatch(r"#([0-9a-f]{6})", text)
    if not m:
        raise ValueError("unsupported XPM colour: %r" % text)
    v = int(m.group(1), 16)
    return (v >> 16, (v >> 8) & 255, v & 255)


def read_xpm(path):
    """Return the image as a list of rows of (r, g, b) tuples."""
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"([^"]*)"', f.read())
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + ncolours]:
        key, rest = line[:cpp], line[cpp:].split()
        if "c" not in rest:
            raise ValueError("XPM colour line without 'c': %r" % line)
        palette[key] = parse_colour(rest[rest.index("c") + 1])
    rows = strings[1 + ncolours:1 + ncolours + height]
    if len(rows) != height:
        raise ValueError("XPM has %d pixel rows, expected %d" % (len(rows), height))
    image = []
    for row in rows:
        if len(row) != width * cpp:
            raise ValueError("XPM row of wrong length: %r" % row)
        image.append([palette[row[i:i + cpp]] for i in range(0, len(row), cpp)])
    return image


def check_icon(image):
    if len(image) != 32 or any(len(r) != 32 for r in image):
        raise ValueError("the icon must be 32 x 32 pixels")
    used = {p for row in image for p in row}
    if not used <= {(0, 0, 0), (255, 255, 255)}:
        raise ValueError("the icon must use only black and white")


# --------------------------------------------------------------------------
# icon: SVG
# --------------------------------------------------------------------------

def black_rects(image):
    """Cover the black pixels with 1-pixel-thick rectangles (x, y, w, h).

    Horizontal runs of two or more pixels come first, then vertical runs that
    add at least one pixel not yet covered, then any single pixels left over.
    """
    h, w = len(image), len(image[0])
    black = [[image[y][x] == (0, 0, 0) for x in range(w)] for y in range(h)]
    covered = [[False] * w for _ in range(h)]
    rects = []
    for y in range(h):
        x = 0
        while x < w:
            if not black[y][x]:
                x += 1
                continue
            x1 = x
            while x1 < w and black[y][x1]:
                x1 += 1
            if x1 - x >= 2:
                rects.append((x, y, x1 - x, 1))
                for i in range(x, x1):
                    covered[y][i] = True
            x = x1
    for x in range(w):
        y = 0
        while y < h:
            if not black[y][x]:
                y += 1
                continue
            y1 = y
            while y1 < h and black[y1][x]:
                y1 += 1
            if y1 - y >= 2 and not all(covered[i][x] for i in range(y, y1)):
                rects.append((x, y, 1, y1 - y))
                for i in range(y, y1):
                    covered[i][x] = True
            y = y1
    for y in range(h):
        for x in range(w):
            if black[y][x] and not covered[y][x]:
                rects.append((x, y, 1, 1))
    return rects


def make_svg(image):
    h, w = len(image), len(image[0])
    rects = black_rects(image)
    # The rectangles must give back exactly the pixels they came from.
    back = [[False] * w for _ in range(h)]
    for x, y, rw, rh in rects:
        for j in range(y, y + rh):
            for i in range(x, x + rw):
                back[j][i] = True
    assert back == [[p == (0, 0, 0) for p in row] for row in image]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
        'viewBox="0 0 %d %d" shape-rendering="crispEdges">' % (w, h, w, h),
        "  <title>6x6 Sudoku assistant</title>",
        "  <!-- a sketch of a puzzle grid; made from icon.xpm by tools/make_assets.py -->",
        '  <rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>' % (w, h),
        '  <g fill="#000000">',
    ]
    for x, y, rw, rh in rects:
        lines.append('    <rect x="%d" y="%d" width="%d" height="%d"/>' % (x, y, rw, rh))
    lines += ["  </g>", "</svg>", ""]
    return "\n".join(lines).encode("ascii")


# --------------------------------------------------------------------------
# icon: ICO (one 32 x 32 image, 32 bits per pixel, fully opaque)
# --------------------------------------------------------------------------

def make_ico(image):
    h, w = len(image), len(image[0])
    xor = bytearray()
    for row in reversed(image):  # BMP rows go bottom-up
        for r, g, b in row:
            xor += bytes((b, g, r, 255))
    mask_stride = ((w + 31) // 32) * 4
    and_mask = bytes(mask_stride * h)  # all zero: every pixel is shown
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0,
                         len(xor) + len(and_mask), 0, 0, 0, 0)
    data = header + bytes(xor) + and_mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), 6 + 16)
    return icondir + entry + data


# --------------------------------------------------------------------------
# PNG writer (grey + alpha, 8 bits)
# --------------------------------------------------------------------------

def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_rows(rows, bpp):
    """Apply the PNG filter that gives the smallest sum for each row."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        n = len(row)
        cands = []
        cands.append((0, bytes(row)))
        cands.append((1, bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 255
                               for i in range(n))))
        cands.append((2, bytes((row[i] - prev[i]) & 255 for i in range(n))))
        cands.append((3, bytes((row[i] - (((row[i - bpp] if i >= bpp else 0) + prev[i]) >> 1)) & 255
                               for i in range(n))))
        cands.append((4, bytes((row[i] - paeth(row[i - bpp] if i >= bpp else 0, prev[i],
                                               prev[i - bpp] if i >= bpp else 0)) & 255
                               for i in range(n))))
        kind, data = min(cands, key=lambda c: (sum(v if v < 128 else 256 - v for v in c[1]), c[0]))
        out.append(kind)
        out += data
        prev = row
    return bytes(out)


def make_png_grey_alpha(width, height, pixels):
    """pixels: bytes of (grey, alpha) pairs, row by row."""
    stride = width * 2
    rows = [pixels[y * stride:(y + 1) * stride] for y in range(height)]
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 4, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr)
            + png_chunk(b"IDAT", zlib.compress(filter_rows(rows, 2), 9))
            + png_chunk(b"IEND", b""))


# --------------------------------------------------------------------------
# BMP writer (256 greys, for the Windows program's resources)
# --------------------------------------------------------------------------

def make_bmp_grey(width, height, greys):
    """greys: one byte per pixel, row by row from the top; stored bottom-up."""
    stride = (width + 3) & ~3
    palette = b"".join(bytes((v, v, v, 0)) for v in range(256))
    rows = b"".join(greys[y * width:(y + 1) * width] + bytes(stride - width)
                    for y in reversed(range(height)))
    offset = 14 + 40 + len(palette)
    # 3780 pixels per metre: 96 dots per inch.
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(rows), 3780, 3780, 256, 0)
    return (b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
            + info + palette + rows)


# --------------------------------------------------------------------------
# icon: PNG sizes for the desktop's icon theme
# --------------------------------------------------------------------------

# Whole multiples of 32 only: every icon pixel becomes a square block, so the
# one-pixel lines stay sharp and of even width. Sizes in between come from
# icon.svg.
ICON_PNG_SIZES = (32, 64, 128, 256)


def make_icon_png(image, size):
    scale = size // len(image)
    assert scale * len(image) == size
    pixels = bytearray()
    for row in image:
        line = bytearray()
        for r, g, b in row:
            line += bytes((r, 255)) * scale  # black or white: grey = red, fully opaque
        pixels += bytes(line) * scale
    return make_png_grey_alpha(size, size, bytes(pixels))


# The web page's home-screen icons: 192 and 512 pixels, and a maskable one whose
# grid keeps inside the central circle (40 % of the size in radius) that every
# mask shape leaves whole: 9 x 32 = 288 pixels, corner to corner 407 < 410.
WEB_ICON_SIZES = (192, 512)
MASKABLE_SIZE, MASKABLE_SCALE = 512, 9


def make_maskable_png(image):
    inner = len(image) * MASKABLE_SCALE
    margin = (MASKABLE_SIZE - inner) // 2
    white = bytes((255, 255))
    blank_row = white * MASKABLE_SIZE
    pixels = bytearray(blank_row * margin)
    for row in image:
        line = white * margin + b"".join(bytes((r, 255)) * MASKABLE_SCALE for r, g, b in row)
        line += white * (MASKABLE_SIZE - margin - inner)
        pixels += line * MASKABLE_SCALE
    pixels += blank_row * (MASKABLE_SIZE - margin - inner)
    return make_png_grey_alpha(MASKABLE_SIZE, MASKABLE_SIZE, bytes(pixels))


# --------------------------------------------------------------------------
# picture: a tiny pencil-sketch renderer
# --------------------------------------------------------------------------

class Sheet:
    """A canvas of ink coverage values from 0 (paper) to 1 (full black)."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.ink = [0.0] * (width * height)

    def stroke(self, points, width, pressure):
        """Draw a polyline; pressure is one value per point (0..1)."""
        hw = width / 2.0
        reach = hw + 1.0
        mark = {}
        for k in range(len(points) - 1):
            (x0, y0), (x1, y1) = points[k], points[k + 1]
            p0, p1 = pressure[k], pressure[k + 1]
            dx, dy = x1 - x0, y1 - y0
            ll = dx * dx + dy * dy
            xa = max(0, int(math.floor(min(x0, x1) - reach)))
            xb = min(self.w - 1, int(math.ceil(max(x0, x1) + reach)))
            ya = max(0, int(math.floor(min(y0, y1) - reach)))
            yb = min(self.h - 1, int(math.ceil(max(y0, y1) + reach)))
            for py in range(ya, yb + 1):
                for px in range(xa, xb + 1):
                    if ll > 0:
                        t = ((px - x0) * dx + (py - y0) * dy) / ll
                        t = 0.0 if t < 0 else 1.0 if t > 1 else t
                    else:
                        t = 0.0
                    ex, ey = x0 + t * dx - px, y0 + t * dy - py
                    cov = hw + 0.5 - math.sqrt(ex * ex + ey * ey)
                    if cov <= 0:
                        continue
                    if cov > 1:
                        cov = 1.0
                    cov *= p0 + (p1 - p0) * t
                    i = py * self.w + px
                    if cov > mark.get(i, 0.0):
                        mark[i] = cov
        for i, c in mark.items():
            self.ink[i] = 1.0 - (1.0 - self.ink[i]) * (1.0 - c)

    def fill(self, polygon, value, erase=False):
        """Fill (or, with erase, clear) the inside of a polygon, scanline by scanline."""
        ys = [p[1] for p in polygon]
        n = len(polygon)
        for py in range(max(0, int(min(ys))), min(self.h - 1, int(max(ys)) + 1) + 1):
            xs = []
            for k in range(n):
                (x0, y0), (x1, y1) = polygon[k], polygon[(k + 1) % n]
                if (y0 <= py < y1) or (y1 <= py < y0):
                    xs.append(x0 + (py - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for px in range(max(0, int(math.ceil(a))), min(self.w - 1, int(math.floor(b))) + 1):
                    i = py * self.w + px
                    if erase:
                        self.ink[i] = 0.0
                    else:
                        self.ink[i] = 1.0 - (1.0 - self.ink[i]) * (1.0 - value)

    def halved(self):
        """The sheet at half the size, each pixel the mean ink of the two by two it covers
        (past an odd edge, paper)."""
        half = Sheet((self.w + 1) // 2, (self.h + 1) // 2)
        for y in range(half.h):
            for x in range(half.w):
                ink = 0.0
                for sy in (2 * y, 2 * y + 1):
                    for sx in (2 * x, 2 * x + 1):
                        if sx < self.w and sy < self.h:
                            ink += self.ink[sy * self.w + sx]
                half.ink[y * half.w + x] = ink / 4
        return half

    def greys(self):
        """The picture on white paper; the faintest smudges count as paper."""
        out = bytearray()
        for c in self.ink:
            a = int(round(255 * c))
            out.append(255 if a < 14 else 255 - a)
        return bytes(out)

    def to_bmp(self):
        return make_bmp_grey(self.w, self.h, self.greys())

    def to_png(self):
        """For the web page: the same greys, with the white paper transparent."""
        pixels = bytearray()
        for v in self.greys():
            pixels += bytes((v, 0 if v == 255 else 255))
        return make_png_grey_alpha(self.w, self.h, bytes(pixels))


class Hand:
    """Turns ideal lines and curves into slightly wobbly pencil strokes."""

    def __init__(self, sheet, seed):
        self.sheet = sheet
        self.rng = random.Random(seed)

    def wobble(self, points, amp):
        """Resample a polyline every ~4 px and push it sideways by a smooth random amount."""
        dense = [points[0]]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            n = max(1, int(math.hypot(x1 - x0, y1 - y0) / 4.0))
            for k in range(1, n + 1):
                dense.append((x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n))
        total = 0.0
        dist = [0.0]
        for (x0, y0), (x1, y1) in zip(dense, dense[1:]):
            total += math.hypot(x1 - x0, y1 - y0)
            dist.append(total)
        r = self.rng
        f1, f2 = r.uniform(0.02, 0.05), r.uniform(0.08, 0.16)
        ph1, ph2 = r.uniform(0, 6.3), r.uniform(0, 6.3)
        bow = r.uniform(-1.0, 1.0) * min(2.0, total * 0.008)
        out = []
        for k, (x, y) in enumerate(dense):
            a = dense[max(0, k - 1)]
            b = dense[min(len(dense) - 1, k + 1)]
            tx, ty = b[0] - a[0], b[1] - a[1]
            tl = math.hypot(tx, ty) or 1.0
            nx, ny = -ty / tl, tx / tl
            s = dist[k] / total if total else 0.0
            off = (amp * (0.7 * math.sin(f1 * dist[k] + ph1) + 0.3 * math.sin(f2 * dist[k] + ph2))
                   + bow * math.sin(math.pi * s))
            out.append((x + nx * off, y + ny * off))
        return out, dist, total

    def draw(self, points, width=1.4, amp=0.6, press=0.85, overshoot=1.5):
        r = self.rng
        if overshoot and len(points) >= 2:
            def extend(p, q, by):
                dx, dy = p[0] - q[0], p[1] - q[1]
                d = math.hypot(dx, dy) or 1.0
                return (p[0] + dx / d * by, p[1] + dy / d * by)
            points = ([extend(points[0], points[1], r.uniform(0, overshoot))] + list(points[1:-1])
                      + [extend(points[-1], points[-2], r.uniform(0, overshoot))])
        pts, dist, total = self.wobble(points, amp)
        base = press * r.uniform(0.88, 1.0)
        ph = r.uniform(0, 6.3)
        pressure = []
        for d in dist:
            s = d / total if total else 0.0
            lift = min(1.0, 0.55 + 3.0 * s, 0.55 + 3.0 * (1.0 - s))
            pressure.append(base * lift * (0.9 + 0.1 * math.sin(d * 0.07 + ph)))
        self.sheet.stroke(pts, width, pressure)


def arc(cx, cy, rx, ry, a0, a1, n=None):
    """Points on an ellipse from angle a0 to a1 (degrees, y grows downwards)."""
    if n is None:
        n = max(6, int(abs(a1 - a0) / 12))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


# Digits as strokes in a box 1 unit high, roughly 0.9 wide, y downwards.
GLYPHS = {
    "1": [[(0.22, 0.22), (0.5, 0.0), (0.5, 1.0)]],
    "2": [arc(0.45, 0.27, 0.3, 0.27, 200, 390) + [(0.12, 1.0), (0.82, 1.0)]],
    "3": [arc(0.43, 0.25, 0.3, 0.25, 210, 450) + arc(0.43, 0.74, 0.34, 0.26, 270, 510)[1:]],
    "4": [[(0.62, 1.0), (0.62, 0.0), (0.08, 0.68), (0.86, 0.68)]],
    "5": [[(0.8, 0.0), (0.25, 0.0), (0.2, 0.46)] + arc(0.46, 0.69, 0.34, 0.3, 218, 495)],
    "6": [arc(0.58, 0.72, 0.45, 0.72, 285, 180) + arc(0.45, 0.72, 0.32, 0.27, 180, 530)[1:]],
    "x": [[(0.15, 0.3), (0.75, 0.95)], [(0.75, 0.3), (0.15, 0.95)]],
}

# A solved 6x6 puzzle (boxes of two rows by three columns); the givens are
# the cells marked in SHOWN.
SOLUTION = ["123456", "456123", "231564", "564231", "312645", "645312"]
SHOWN = ["1..4.6", ".5..2.", "2...6.", ".6...1", "3.2...", "...3.."]
# Small pencil marks (candidates) in a few empty cells.
MARKS = {(0, 1): "2", (1, 0): "4", (1, 2): "36", (2, 2): "1"}


def draw_picture():
    W, H = 369, 483
    sheet = Sheet(W, H)
    hand = Hand(sheet, 6)

    # The paper, turned a little.
    cx, cy, rot = 178.0, 214.0, math.radians(-3.5)
    cr, sr = math.cos(rot), math.sin(rot)

    def P(x, y):
        return (cx + x * cr - y * sr, cy + x * sr + y * cr)

    def Ps(pts):
        return [P(x, y) for x, y in pts]

    pw, ph, fold = 138.0, 176.0, 28.0
    left, right, top, bottom = -pw, pw, -ph, ph
    hand.draw(Ps([(left, top), (right - fold, top)]), 1.6, 0.8)
    hand.draw(Ps([(right, top + fold), (right, bottom)]), 1.6, 0.8)
    hand.draw(Ps([(right, bottom), (left, bottom)]), 1.6, 0.8)
    hand.draw(Ps([(left, bottom), (left, top)]), 1.6, 0.8)
    # the dog-eared corner
    hand.draw(Ps([(right - fold, top), (right, top + fold)]), 1.4, 0.6)
    hand.draw(Ps([(right - fold, top), (right - fold + 3, top + fold - 3), (right, top + fold)]),
              1.3, 0.5, press=0.75)
    # a faint second pass along two edges, as a sketcher does
    hand.draw(Ps([(left + 2, bottom + 1), (right - 40, bottom + 1.5)]), 1.0, 1.0, press=0.35)
    hand.draw(Ps([(left - 1, bottom - 30), (left - 1.5, top + 60)]), 1.0, 1.0, press=0.35)

    def glyph(ch, gx, gy, size, width=1.6, press=0.9, amp=0.25):
        jx, jy = hand.rng.uniform(-1, 1), hand.rng.uniform(-1, 1)
        slant = hand.rng.uniform(0.05, 0.18)
        for strokepts in GLYPHS[ch]:
            pts = [(gx + jx + ((u - 0.45) + slant * (0.5 - v)) * size * 0.8,
                    gy + jy + (v - 0.5) * size) for u, v in strokepts]
            hand.draw(Ps(pts), width, amp, press=press, overshoot=0.5)

    # Title: "6x6" and a scribbled word after it.
    glyph("6", -104, -140, 24)
    glyph("x", -84, -140, 18)
    glyph("6", -64, -140, 24)
    scribble = []
    for k in range(0, 181):
        t = k * 0.11
        amp = 7 + 2 * math.sin(t * 0.7)
        scribble.append((-36 + t * 5.2 + 4.5 * math.sin(t * 2.1), -140 + amp * math.cos(t * 2.1) * 0.9
                         + 1.5 * math.sin(t * 0.4)))
    hand.draw(Ps(scribble), 1.2, 0.3, press=0.7)

    # The 6x6 grid.
    cell = 36.0
    gx0, gy0 = -108.0, -112.0
    for i in range(7):
        box_line = i in (0, 3, 6)
        wd = 2.3 if box_line else 1.15
        pr = 0.95 if box_line else 0.7
        hand.draw(Ps([(gx0 + i * cell, gy0), (gx0 + i * cell, gy0 + 6 * cell)]), wd, 0.6, press=pr, overshoot=3)
    for j in range(7):
        box_line = j in (0, 2, 4, 6)
        wd = 2.3 if box_line else 1.15
        pr = 0.95 if box_line else 0.7
        hand.draw(Ps([(gx0, gy0 + j * cell), (gx0 + 6 * cell, gy0 + j * cell)]), wd, 0.6, press=pr, overshoot=3)
    for r in range(6):
        for c in range(6):
            if SHOWN[r][c] != ".":
                assert SHOWN[r][c] == SOLUTION[r][c]
                glyph(SOLUTION[r][c], gx0 + (c + 0.5) * cell, gy0 + (r + 0.52) * cell, 21)
            elif (r, c) in MARKS:
                for k, ch in enumerate(MARKS[(r, c)]):
                    d = int(ch) - 1
                    glyph(ch, gx0 + c * cell + 7 + (d % 3) * 11, gy0 + r * cell + 8 + (d // 3) * 12,
                          8, width=1.0, press=0.6, amp=0.1)

    # Notes under the grid: two lines of "handwriting".
    for line, (x0, length) in enumerate(((-110, 190), (-110, 120))):
        pts = []
        y = 128 + line * 22
        for k in range(int(length / 0.6)):
            t = k * 0.6
            hgt = 5 + 2.5 * math.sin(t * 0.13 + line) + 2 * math.sin(t * 0.05)
            pts.append((x0 + t + 2.2 * math.sin(t * 0.55), y + hgt * math.cos(t * 0.55) * 0.8))
        hand.draw(Ps(pts), 1.1, 0.4, press=0.55)

    # The pencil: u runs along it from the point, v across it.
    tip = (150.0, 296.0)
    ang = math.radians(36.0)
    L, wd = 250.0, 20.0
    du, dv = (math.cos(ang), math.sin(ang)), (-math.sin(ang), math.cos(ang))

    def Q(u, v):
        return (tip[0] + u * du[0] + v * dv[0], tip[1] + u * du[1] + v * dv[1])

    def Qs(pts):
        return [Q(u, v) for u, v in pts]

    hw = wd / 2
    g_end, cone_end, ferrule0, ferrule1 = 9.0, 40.0, L - 40.0, L - 17.0
    outline = ([(0, 0), (g_end, -2.2), (cone_end, -hw), (ferrule0, -hw), (ferrule0, -hw - 0.8),
                (ferrule1, -hw - 0.8), (ferrule1, -hw + 0.6), (L - 5, -hw + 0.6)]
               + arc(L - 5, 0, 5, hw - 0.6, 270, 450)[1:-1]
               + [(L - 5, hw - 0.6), (ferrule1, hw - 0.6), (ferrule1, hw + 0.8), (ferrule0, hw + 0.8),
                  (ferrule0, hw), (cone_end, hw), (g_end, 2.2)])

    # its shadow on the paper (to the right of the pencil), then clear the paper under it
    for k in range(int((ferrule1 - 22) / 3.2)):
        u = 22 + k * 3.2
        depth = 6.5 if u > cone_end else 1.5 + 5.0 * (u - 22) / (cone_end - 22)
        hand.draw(Qs([(u, -hw - 1.5), (u + 3.5, -hw - 1.5 - depth)]), 1.0, 0.1, press=0.32, overshoot=0)
    hand.draw(Qs([(30, -hw - 8.5), (ferrule1 + 3, -hw - 8.5)]), 1.0, 0.8, press=0.3)
    sheet.fill(Qs(outline), 0, erase=True)

    # body
    hand.draw(Qs([(cone_end - 1, -hw), (ferrule0 + 1, -hw)]), 1.8, 0.4)
    hand.draw(Qs([(cone_end - 1, hw), (ferrule0 + 1, hw)]), 1.8, 0.4)
    hand.draw(Qs([(cone_end + 4, -hw / 3), (ferrule0, -hw / 3)]), 1.1, 0.4, press=0.5)
    hand.draw(Qs([(cone_end + 4, hw / 3), (ferrule0, hw / 3)]), 1.1, 0.4, press=0.5)
    # the sharpened wood, with the scalloped edge of the paint
    hand.draw(Qs([(cone_end, -hw), (g_end, -2.4)]), 1.5, 0.2)
    hand.draw(Qs([(cone_end, hw), (g_end, 2.4)]), 1.5, 0.2)
    scallop = [(cone_end - 5.5 * math.sin(math.pi * ((3 * s) % 1.0)), -hw + wd * s)
               for s in [k / 60 for k in range(61)]]
    hand.draw(Qs(scallop), 1.3, 0.1, press=0.8, overshoot=0)
    for v in (-hw / 3, hw / 3):
        hand.draw(Qs([(cone_end - 6, v), (g_end + 3, v * 0.2)]), 0.9, 0.3, press=0.35)
    # the graphite point
    sheet.fill(Qs([(0, 0), (g_end, -2.4), (g_end, 2.4)]), 0.8)
    hand.draw(Qs([(g_end, -2.4), (0, 0), (g_end, 2.4)]), 1.3, 0.1, overshoot=0)
    hand.draw(Qs([(g_end, -2.4), (g_end, 2.4)]), 1.0, 0.1, press=0.7, overshoot=0)
    # the metal ferrule with its rings and crimps
    for u in (ferrule0, ferrule1):
        hand.draw(Qs([(u, -hw - 0.8), (u, hw + 0.8)]), 1.6, 0.2, overshoot=0)
    hand.draw(Qs([(ferrule0, -hw - 0.8), (ferrule1, -hw - 0.8)]), 1.6, 0.2, overshoot=0)
    hand.draw(Qs([(ferrule0, hw + 0.8), (ferrule1, hw + 0.8)]), 1.6, 0.2, overshoot=0)
    for u in (ferrule0 + 4, ferrule0 + 6.5, ferrule1 - 6.5, ferrule1 - 4):
        hand.draw(Qs([(u, -hw - 0.5), (u, hw + 0.5)]), 1.0, 0.2, press=0.6, overshoot=0)
    for k in range(4):
        v = -hw + 3 + k * (wd - 6) / 3
        hand.draw(Qs([(ferrule0 + 10, v), (ferrule0 + 13, v)]), 1.0, 0.1, press=0.5, overshoot=0)
    # the eraser
    hand.draw(Qs([(ferrule1, -hw + 0.6), (L - 5, -hw + 0.6)]
                 + arc(L - 5, 0, 5, hw - 0.6, 270, 450)[1:] + [(ferrule1, hw - 0.6)]), 1.6, 0.3)
    for k in range(5):
        u = ferrule1 + 3 + k * 3
        hand.draw(Qs([(u, hw - 2.5), (u + 2.5, hw - 6)]), 0.9, 0.1, press=0.4, overshoot=0)

    return sheet


def write(name, data):
    with open(os.path.join(ASSETS, name), "wb") as f:
        f.write(data)


def main():
    icon = read_xpm(os.path.join(ASSETS, "icon.xpm"))
    check_icon(icon)
    write("icon.svg", make_svg(icon))
    write("icon.ico", make_ico(icon))
    for size in ICON_PNG_SIZES:
        write("icon-%d.png" % size, make_icon_png(icon, size))
    for size in WEB_ICON_SIZES:
        write("icon-%d.png" % size, make_icon_png(icon, size))
    write("icon-maskable-%d.png" % MASKABLE_SIZE, make_maskable_png(icon))
    picture = draw_picture()
    write("picture.bmp", picture.to_bmp())
    write("picture.png", picture.to_png())
    write("picture-half.png", picture.halved().to_png())
    for name in ("picture", "picture-half"):
        subprocess.run(["cwebp", "-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none",
                        os.path.join(ASSETS, name + ".png"), "-o", os.path.join(ASSETS, name + ".webp")], check=True)


if __name__ == "__main__":
    main()
