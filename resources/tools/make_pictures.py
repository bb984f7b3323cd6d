#!/usr/bin/python3
"""Draws every built-in picture of Оревин from code.

Run from anywhere:  /usr/bin/python3 resources/tools/make_pictures.py
Needs only Pillow (Debian: python3-pil). Output is deterministic: every
random choice comes from a seeded generator, so a rerun reproduces the files.

Writes:
  resources/pictures/orevin.ico   program icon and cursor (32x32 + 16x16, 16 colours)
  resources/pictures/music.ico    cursor over the music button (same form)
  resources/pictures/image1.gif   music button, 61x50
  resources/pictures/image2.gif   tug boat, 91x71
  resources/pictures/image3.gif   colour palette, 61x50
  resources/pictures/image4.jpg   icon of the Saviour Not Made by Hands, 98x120
  resources/pictures/pctfon.jpg   built-in background, 1680x1260
  resources/Data/orevin.jpg       installed background, 1920x1080
"""

import math
import random
import struct
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

RESOURCES = Path(__file__).resolve().parent.parent
PICTURES = RESOURCES / "pictures"
DATA = RESOURCES / "Data"
FONT_DIR = Path("/usr/share/fonts/truetype")

# Small pictures are drawn this many times larger, then scaled down: cheap
# anti-aliasing without a vector library.
SS = 8

NAVY = (22, 46, 104)
GOLD = (212, 168, 64)
DARK_GOLD = (150, 108, 30)
RED = (196, 36, 36)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------- helpers

def font(name, size):
    for sub in ("dejavu", "liberation2"):
        path = FONT_DIR / sub / name
        if path.exists():
            return ImageFont.truetype(str(path), size)
    raise FileNotFoundError(name)


class Canvas:
    """An RGBA drawing surface in picture pixels, backed by an SS-times larger image.

    Coordinates are given in final pixels (floats allowed); the canvas scales
    them, so shapes come out anti-aliased after `result()`.
    """

    def __init__(self, w, h, scale=SS, background=(0, 0, 0, 0)):
        self.w, self.h, self.s = w, h, scale
        self.img = Image.new("RGBA", (w * scale, h * scale), background)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def _box(self, box):
        x0, y0, x1, y1 = box
        return [x0 * self.s, y0 * self.s, x1 * self.s, y1 * self.s]

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.d.ellipse(self._box(box), fill=fill, outline=outline,
                       width=round(width * self.s))

    def rect(self, box, fill=None, outline=None, width=0, radius=0):
        self.d.rounded_rectangle(self._box(box), radius=radius * self.s, fill=fill,
                                 outline=outline, width=round(width * self.s))

    def polygon(self, pts, fill=None, outline=None):
        self.d.polygon(self._p(pts), fill=fill, outline=outline)

    def line(self, pts, fill, width):
        self.d.line(self._p(pts), fill=fill, width=max(1, round(width * self.s)), joint="curve")
        # Round caps: Pillow draws butt ends only.
        r = width * self.s / 2
        for x, y in (self._p(pts)[0], self._p(pts)[-1]):
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def arc(self, box, start, end, fill, width):
        self.d.arc(self._box(box), start, end, fill=fill, width=round(width * self.s))

    def paste_layer(self, layer):
        self.img.alpha_composite(layer.img)

    def layer(self):
        return Canvas(self.w, self.h, self.s)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def blur_layer(canvas, radius):
    """Soft shapes (glows, shadows) drawn on a layer and blurred in place."""
    canvas.img = canvas.img.filter(ImageFilter.GaussianBlur(radius * canvas.s))
    canvas.d = ImageDraw.Draw(canvas.img)


def with_alpha(color, a):
    return tuple(color[:3]) + (a,)


def mix(c1, c2, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c1, c2))


def shape_mask(canvas, draw_fn):
    """A mask layer in the canvas' scale, drawn by draw_fn(ImageDraw, scale)."""
    m = Image.new("L", canvas.img.size, 0)
    draw_fn(ImageDraw.Draw(m), canvas.s)
    return m


# ---------------------------------------------------------------- GIF output

# The small pictures sit on the light sky or sea of either background. A GIF has
# one-bit transparency, so half-covered edge pixels are blended onto this light
# blue-grey before the cut: their fringe then matches both backgrounds.
GIF_MATTE = (214, 224, 234)


def save_gif(img, path):
    rgba = img.convert("RGBA")
    matte = Image.new("RGBA", rgba.size, GIF_MATTE + (255,))
    blended = Image.alpha_composite(matte, rgba).convert("RGB")
    opaque = rgba.getchannel("A").point(lambda a: 255 if a >= 96 else 0)

    pal = blended.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    # Index 255 is the transparent one; the quantizer used at most 0..254.
    pal_bytes = pal.getpalette()[:255 * 3] + list(GIF_MATTE)
    pal.putpalette(pal_bytes)
    transparent = Image.new("P", rgba.size, 255)
    transparent.paste(pal, (0, 0), opaque)
    transparent.putpalette(pal_bytes)
    transparent.save(path, transparency=255, optimize=False)


# ---------------------------------------------------------------- ICO output

def parse_pixel_art(rows, colours):
    """Pixel art written as text rows: one character per pixel, '.' is transparent."""
    h, w = len(rows), len(rows[0])
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for y, row in enumerate(rows):
        assert len(row) == w, f"row {y} is {len(row)} wide, expected {w}"
        for x, ch in enumerate(row):
            if ch != ".":
                img.putpixel((x, y), colours[ch] + (255,))
    return img


def to_16_colours(img):
    """Palette of at most 16 colours; entry 0 is black, which the transparent
    pixels also carry (the AND mask makes them see-through)."""
    rgba = img.convert("RGBA")
    opaque = rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", rgba.size, (0, 0, 0))
    rgb.paste(rgba.convert("RGB"), (0, 0), opaque)
    q = rgb.quantize(colors=16, method=Image.MEDIANCUT, dither=Image.NONE)
    palette = [tuple(q.getpalette()[i * 3:i * 3 + 3]) for i in range(16)]
    indices = list(q.getdata())
    used = sorted(set(indices))
    assert len(used) <= 16
    # Put black (or the darkest colour) first so transparent pixels can use it.
    remap_order = sorted(used, key=lambda i: sum(palette[i]))
    new_palette = [palette[i] for i in remap_order]
    if new_palette[0] != (0, 0, 0):
        new_palette.insert(0, (0, 0, 0))
    while len(new_palette) < 16:
        new_palette.append((0, 0, 0))
    new_palette = new_palette[:16]
    remap = {old: new_palette.index(palette[old]) for old in used}
    mask = list(opaque.getdata())
    pixels = [remap[i] if m else 0 for i, m in zip(indices, mask)]
    return new_palette, pixels, [0 if m else 1 for m in mask]


def ico_entry_bitmap(img):
    """One 4-bit icon image: BITMAPINFOHEADER, palette, XOR pixels, AND mask."""
    w, h = img.size
    palette, pixels, transparent = to_16_colours(img)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    xor_row = ((w * 4 + 31) // 32) * 4
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    andm = bytearray()
    for y in reversed(range(h)):  # bottom-up rows
        row = pixels[y * w:(y + 1) * w]
        packed = bytearray((row[x] << 4) | (row[x + 1] if x + 1 < w else 0)
                           for x in range(0, w, 2))
        xor += packed + bytes(xor_row - len(packed))
        bits = bytearray(and_row)
        for x in range(w):
            if transparent[y * w + x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        andm += bits
    return header + pal + bytes(xor) + bytes(andm)


def save_ico(images, path):
    blobs = [ico_entry_bitmap(im) for im in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(blobs)))
    offset = 6 + 16 * len(blobs)
    for im, blob in zip(images, blobs):
        w, h = im.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    Path(path).write_bytes(bytes(out))


# ---------------------------------------------------------------- icons

def draw_anchor(c, cx, top, size, colour, stroke):
    """An anchor fitted in a size x size box whose top centre is (cx, top)."""
    s = size
    ring_r = s * 0.12
    ring_cy = top + ring_r + stroke / 2
    c.ellipse((cx - ring_r, ring_cy - ring_r, cx + ring_r, ring_cy + ring_r),
              outline=colour, width=stroke * 0.85)
    bottom = top + s - stroke / 2
    c.line([(cx, ring_cy + ring_r), (cx, bottom)], colour, stroke)
    stock_y = top + s * 0.36
    c.line([(cx - s * 0.27, stock_y), (cx + s * 0.27, stock_y)], colour, stroke)
    # The arms: the lower part of a circle, each end a barb pointing up and out.
    arm_r = s * 0.40
    arm_cy = bottom - arm_r
    c.arc((cx - arm_r - stroke / 2, arm_cy - arm_r - stroke / 2,
           cx + arm_r + stroke / 2, arm_cy + arm_r + stroke / 2), 20, 160, colour, stroke)
    for side in (-1, 1):
        end = math.radians(90 - side * 70)
        x = cx + arm_r * math.cos(end) + side * stroke * 0.1
        y = arm_cy + arm_r * math.sin(end)
        f = s * 0.17
        c.polygon([(x + side * f * 0.75, y - f * 0.95),        # point, up and out
                   (x - side * f * 0.55, y + f * 0.05),
                   (x + side * f * 0.45, y + f * 0.55)], fill=colour)


def program_icon_32():
    c = Canvas(32, 32)
    shadow = c.layer()
    shadow.rect((4.5, 5, 30.5, 31.5), fill=(0, 0, 0, 120), radius=2)
    blur_layer(shadow, 0.6)
    c.paste_layer(shadow)
    # Calendar leaf: red header, white page, two binding rings.
    c.rect((2, 3, 28, 30), fill=(250, 250, 246), outline=(70, 70, 80), width=1, radius=2)
    c.rect((2, 3, 28, 10), fill=RED, outline=(110, 20, 20), width=1, radius=2)
    c.rect((2.5, 8, 27.5, 10), fill=RED)
    c.line([(2.5, 10), (27.5, 10)], (110, 20, 20), 0.8)
    for x in (8.5, 21.5):
        c.rect((x - 1.6, 0.5, x + 1.6, 6), fill=(60, 60, 70), radius=1.2)
        c.rect((x - 0.6, 1.2, x + 0.4, 5), fill=(170, 170, 180))
    draw_anchor(c, 15, 11.3, 17.7, NAVY, 2.4)
    return c.result()


ICON_16_COLOURS = {
    "k": (40, 40, 48),     # binding rings
    "o": (84, 84, 96),     # outline, so the leaf shows on white too
    "r": (200, 32, 32),    # header
    "w": (252, 252, 248),  # page
    "b": (20, 44, 110),    # anchor
}

# Drawn pixel by pixel: at 16 px a scaled-down drawing turns to mush.
PROGRAM_ICON_16 = [
    "....k.....k.....",
    "orrrkrrrrrkrrro.",
    "orrrrrrrrrrrrro.",
    "owwwwwbbbwwwwwo.",
    "owwwwwbwbwwwwwo.",
    "owwwwwbbbwwwwwo.",
    "owwwbbbbbbbwwwo.",
    "owwwwwwbwwwwwwo.",
    "owbwwwwbwwwwbwo.",
    "obbbwwwbwwwbbbo.",
    "owbbwwwbwwwbbwo.",
    "owwbbwwbwwbbwwo.",
    "owwwbbbbbbbwwwo.",
    "owwwwwwbwwwwwwo.",
    "owwwwwwwwwwwwwo.",
    "ooooooooooooooo.",
]


def music_note_shape(c, colour, grow):
    """Two beamed quavers; grow > 0 draws the same shape fattened (the halo)."""
    g = grow
    c.polygon([(10 - g, 6 - g), (28 + g, 2 - g), (28 + g, 7.5 + g), (10 - g, 11.5 + g)], fill=colour)
    c.rect((10 - g, 6, 12.6 + g, 25), fill=colour)
    c.rect((25.4 - g, 2, 28 + g, 21), fill=colour)
    for hx, hy in ((7.5, 25), (23, 21)):
        c.ellipse((hx - 5 - g, hy - 3.6 - g, hx + 5 + g, hy + 3.6 + g), fill=colour)


def music_icon_32():
    c = Canvas(32, 32)
    # A white halo keeps the cursor readable on dark and light ground alike.
    halo = c.layer()
    music_note_shape(halo, WHITE + (255,), 1.6)
    blur_layer(halo, 0.3)
    c.paste_layer(halo)
    music_note_shape(c, NAVY, 0)
    for hx, hy in ((7.5, 25), (23, 21)):
        c.ellipse((hx - 3.2, hy - 2.2, hx - 0.6, hy - 0.4), fill=(110, 150, 220, 255))
    return c.result()


MUSIC_ICON_16_COLOURS = {
    "b": (20, 44, 110),
    "l": (110, 150, 220),
    "w": (255, 255, 255),
}

MUSIC_ICON_16 = [
    "....wwwwwwwwwww.",
    "....wbbbbbbbbbw.",
    "....wbbbbbbbbbw.",
    "....wbwwwwwwwbw.",
    "....wbw.....wbw.",
    "....wbw.....wbw.",
    "....wbw.....wbw.",
    "....wbw.....wbw.",
    "..wwwbw...wwwbw.",
    ".wblbbw..wblbbw.",
    "wbbbbbw.wbbbbbw.",
    "wbbbbbw.wbbbbbw.",
    ".wbbbw...wbbbw..",
    "..www.....www...",
    "................",
    "................",
]


def make_icons():
    save_ico([program_icon_32(), parse_pixel_art(PROGRAM_ICON_16, ICON_16_COLOURS)],
             PICTURES / "orevin.ico")
    save_ico([music_icon_32(), parse_pixel_art(MUSIC_ICON_16, MUSIC_ICON_16_COLOURS)],
             PICTURES / "music.ico")


# ---------------------------------------------------------------- main

def main(argv):
    PICTURES.mkdir(parents=True, exist_ok=True)
    DATA.mkdir(parents=True, exist_ok=True)
    make_icons()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
