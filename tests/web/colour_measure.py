"""Reads a page's screenshot as a user sees it: contrast (WCAG 2.2) and colour difference
(CIELAB, ΔE 1976) of what is drawn in each control's box."""

import math

# Two colours closer than this are easily taken for each other (the Qt tests use the same).
TOLD_APART = 10

# Decodes the screenshot in the page and, for each box, gives back the colour under most of it
# and every other colour in it.
_COLOURS_IN = """
const [data, boxes, done] = arguments;
const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => {
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  done(boxes.map(([x, y, w, h]) => {
    const pixels = context.getImageData(x, y, w, h).data, counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const sorted = [...counts.entries()].sort((a, b) => b[1] - a[1]);
    return sorted.map(([key]) => [key >> 16, key >> 8 & 255, key & 255]);
  }));
});"""


def luminance(colour):
    def linear(v):
        s = v / 255
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    x, y = luminance(a), luminance(b)
    return (max(x, y) + 0.05) / (min(x, y) + 0.05)


def delta_e(a, b):
    def lab(colour):
        def linear(v):
            s = v / 255
            return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
        r, g, b = (linear(v) for v in colour)
        xyz = ((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
               0.2126 * r + 0.7152 * g + 0.0722 * b,
               (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883)
        f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in xyz]
        return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])
    return math.dist(lab(a), lab(b))


def colours_in(driver, shot, boxes):
    """For each (x, y, w, h) box of the screenshot (base64 PNG): its colours, most common first."""
    return driver.execute_async_script(_COLOURS_IN, shot, boxes)


def ink(colours):
    """The background of a box and what stands out most from it: (background, ink, contrast)."""
    background = colours[0]
    drawn = max(colours, key=lambda c: contrast(c, background))
    return background, drawn, contrast(drawn, background)
