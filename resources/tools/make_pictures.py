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
  resources/icons/hicolor/NxN/apps/orevin.png
                                  program icon for desktop menus, 16 to 256 px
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
HICOLOR = RESOURCES / "icons" / "hicolor"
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


def program_icon(size=32):
    """Drawn on a 32-unit grid at any size of 32 pixels or more: the menu icons
    are the same drawing as the window's."""
    c = Canvas(32, 32, scale=SS * size // 32)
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
    return c.img.resize((size, size), Image.LANCZOS)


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
    save_ico([program_icon(), parse_pixel_art(PROGRAM_ICON_16, ICON_16_COLOURS)],
             PICTURES / "orevin.ico")
    save_ico([music_icon_32(), parse_pixel_art(MUSIC_ICON_16, MUSIC_ICON_16_COLOURS)],
             PICTURES / "music.ico")


# Desktop menus pick the size they need from the hicolor theme; 16 px is the
# pixel drawing, as in the .ico.
HICOLOR_SIZES = (32, 48, 64, 128, 256)


def make_hicolor_icons():
    icons = {16: parse_pixel_art(PROGRAM_ICON_16, ICON_16_COLOURS)}
    icons.update({size: program_icon(size) for size in HICOLOR_SIZES})
    for size, img in icons.items():
        folder = HICOLOR / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        img.save(folder / "orevin.png", optimize=True)


# ---------------------------------------------------------------- small pictures

def radial_fill(c, box, inner, outer, focus=(0.35, 0.3), steps=40):
    """A disc shaded from `inner` at the focus point to `outer` at the rim."""
    x0, y0, x1, y1 = box
    fx, fy = x0 + (x1 - x0) * focus[0], y0 + (y1 - y0) * focus[1]
    for i in range(steps):
        t = i / (steps - 1)           # 0 rim .. 1 focus
        k = 1 - t
        bx0 = fx + (x0 - fx) * k
        by0 = fy + (y0 - fy) * k
        bx1 = fx + (x1 - fx) * k
        by1 = fy + (y1 - fy) * k
        c.ellipse((bx0, by0, bx1, by1), fill=mix(outer, inner, t ** 1.3) + (255,))


def music_button():
    c = Canvas(61, 50)
    cx, cy, r = 30.5, 25, 23.5
    # Gold rim, then the blue face.
    radial_fill(c, (cx - r, cy - r, cx + r, cy + r), (255, 236, 160), DARK_GOLD, (0.3, 0.25))
    ri = r - 3.2
    radial_fill(c, (cx - ri, cy - ri, cx + ri, cy + ri), (120, 170, 235), (14, 34, 92), (0.38, 0.3))
    c.ellipse((cx - ri, cy - ri, cx + ri, cy + ri), outline=(90, 64, 16, 255), width=0.7)
    # Gloss on the upper half of the face.
    gloss = c.layer()
    gloss.ellipse((cx - ri * 0.72, cy - ri * 0.92, cx + ri * 0.72, cy + ri * 0.05),
                  fill=(255, 255, 255, 70))
    blur_layer(gloss, 0.8)
    c.paste_layer(gloss)
    # A gold pair of quavers in the middle.
    note = c.layer()
    ox, oy, k = cx - 10.2, cy - 11.5, 0.78
    for (x0, y0, x1, y1) in ((0, 4, 2.6, 22), (17.4, 0, 20, 18.5)):
        note.rect((ox + x0 * k + 3, oy + y0 * k + 3, ox + x1 * k + 3, oy + y1 * k + 3), fill=GOLD + (255,))
    note.polygon([(ox + 3, oy + 4 * k + 3), (ox + 20 * k + 3, oy + 3),
                  (ox + 20 * k + 3, oy + 5.5 * k + 3), (ox + 3, oy + 9.5 * k + 3)], fill=GOLD + (255,))
    for hx, hy in ((-2.2, 22), (15.2, 18.5)):
        x, y = ox + hx * k + 3, oy + hy * k + 3
        note.ellipse((x - 4.6 * k + 1.3, y - 3.4 * k, x + 4.6 * k + 1.3, y + 3.4 * k), fill=GOLD + (255,))
    shadow = c.layer()
    shadow.img = note.img.copy()
    shadow.img.putalpha(note.img.getchannel("A").point(lambda a: a * 2 // 3))
    dark = Image.new("RGBA", shadow.img.size, (0, 0, 20, 0))
    dark.putalpha(shadow.img.getchannel("A"))
    shadow.img = ImageChops.offset(dark, SS, SS)
    shadow.d = ImageDraw.Draw(shadow.img)
    blur_layer(shadow, 0.5)
    c.paste_layer(shadow)
    c.paste_layer(note)
    return c.result()


WOOD = (214, 170, 112)
WOOD_DARK = (128, 84, 40)

# Paint blobs on the palette: centre, radius, colour (the colour play's own hues).
PAINTS = [
    ((14.5, 17.0), 4.3, (220, 30, 30)),
    ((24.5, 10.5), 4.1, (250, 210, 30)),
    ((36.0, 9.0), 4.1, (40, 170, 60)),
    ((47.0, 12.5), 4.1, (30, 80, 220)),
    ((51.5, 24.0), 3.9, (150, 40, 170)),
    ((12.0, 30.0), 3.9, (250, 250, 250)),
]


def palette_outline(d, k):
    """The wooden palette's broad oval, before the notch and thumb hole are cut."""
    d.ellipse([2 * k, 3 * k, 59 * k, 47 * k], fill=255)


def colour_palette():
    c = Canvas(61, 50)
    outline = shape_mask(c, palette_outline)
    # Notch on the lower edge and the thumb hole are cut out of the board.
    cut = ImageDraw.Draw(outline)
    k = c.s
    cut.ellipse([22 * k, 36 * k, 40 * k, 54 * k], fill=0)
    thumb = (29.5, 27.5, 3.6)
    cut.ellipse([(thumb[0] - thumb[2]) * k, (thumb[1] - thumb[2]) * k,
                 (thumb[0] + thumb[2]) * k, (thumb[1] + thumb[2]) * k], fill=0)
    # The board shrunk by about a pixel: what lies outside it is the dark edge.
    rim = outline.filter(ImageFilter.MinFilter(2 * k + 1))
    board = Image.new("RGBA", c.img.size, WOOD_DARK + (255,))
    inner = Canvas(61, 50)
    radial_fill(inner, (-8, -10, 69, 52), (246, 214, 160), WOOD, (0.35, 0.25))
    # A few grain lines across the wood.
    for i, y in enumerate((12, 19, 26, 33, 40)):
        inner.arc((-30, y - 30 + i, 90, y + 30 + i), 75, 105, with_alpha(WOOD_DARK, 60), 0.5)
    board.paste(inner.img, (0, 0), rim)
    board.putalpha(outline)
    c.img.alpha_composite(board)
    c.d = ImageDraw.Draw(c.img)
    for (x, y), r, colour in PAINTS:
        c.ellipse((x - r + 0.6, y - r + 0.9, x + r + 0.6, y + r + 0.9), fill=with_alpha(WOOD_DARK, 140))
        c.ellipse((x - r, y - r, x + r, y + r), fill=colour + (255,))
        c.ellipse((x - r * 0.55, y - r * 0.6, x - r * 0.05, y - r * 0.15),
                  fill=with_alpha(mix(colour, WHITE, 0.7), 230))
    # A brush lying across the lower right.
    c.line([(57.5, 47.5), (42.5, 32)], (40, 60, 140, 255), 2.4)
    c.line([(43.5, 33), (40.5, 30)], (200, 200, 210, 255), 2.6)
    c.polygon([(41.6, 31.2), (39.4, 28.9), (35.2, 26.2), (38.6, 30.5)], fill=(200, 30, 30, 255))
    return c.result()


HULL = (34, 36, 44)
BOOT_TOP = (178, 40, 36)
HOUSE = (246, 244, 236)
HOUSE_SHADE = (196, 200, 206)
FUNNEL = (226, 176, 60)
SEA = (70, 120, 170)


def tug_hull(c):
    # Sheer rising to the bow (right), rounded stern (left), flat waterline.
    deck = [(6, 45.5), (20, 46), (50, 45.5), (72, 43.5), (82, 40.5), (86.5, 38)]
    under = [(84.5, 50), (80, 57.5), (14, 58.5), (8.5, 56), (5.5, 51)]
    c.polygon(deck + under, fill=HULL + (255,))
    # Red boot-top along the waterline.
    c.polygon([(9.5, 55.5), (81.5, 55), (80, 57.5), (14, 58.5), (8.5, 56)], fill=BOOT_TOP + (255,))
    # White sheer stripe under the bulwark.
    c.line([(7, 47.5), (20, 48), (50, 47.5), (72, 45.5), (82, 42.5), (85.5, 40.5)],
           (236, 236, 236, 255), 0.8)
    # Portholes.
    for x in (26, 33, 40, 60):
        c.ellipse((x - 1.2, 50.3 - 1.2, x + 1.2, 50.3 + 1.2), fill=(200, 214, 226, 255),
                  outline=(120, 120, 130, 255), width=0.3)
    # Rope fender round the bow and tyres along the side.
    c.ellipse((83.5, 38.5, 89, 44), fill=(120, 90, 56, 255), outline=(60, 44, 28, 255), width=0.5)
    for x in (18, 46, 70):
        c.rect((x - 1.4, 45.5, x + 1.4, 51), fill=(20, 20, 22, 255), radius=1.2)


def tug_superstructure(c):
    # Deckhouse with a row of windows.
    c.rect((24, 34, 64, 45.5), fill=HOUSE + (255,), outline=(120, 124, 130, 255), width=0.5)
    c.rect((24, 42.5, 64, 45.5), fill=HOUSE_SHADE + (255,))
    for x in (28, 33, 52, 57):
        c.rect((x, 37, x + 3, 40), fill=(60, 90, 130, 255))
    c.rect((38.5, 36.5, 42.5, 45), fill=(150, 110, 70, 255))  # door
    # Wheelhouse, higher and towards the bow, with wide windows.
    c.rect((46, 23.5, 64.5, 34.5), fill=HOUSE + (255,), outline=(120, 124, 130, 255), width=0.5)
    c.rect((44.5, 21.5, 66.5, 24), fill=(90, 92, 100, 255), radius=0.6)  # roof
    for x in (48.5, 54, 59.5):
        c.rect((x, 26, x + 4, 30), fill=(50, 80, 120, 255))
        c.polygon([(x + 0.3, 26.3), (x + 2.2, 26.3), (x + 0.3, 28.5)], fill=(150, 190, 230, 255))
    # Lifebuoy on the deckhouse side.
    c.ellipse((43.5, 35.8, 49.5, 41.8), outline=(230, 60, 40, 255), width=1.6)
    c.arc((43.5, 35.8, 49.5, 41.8), 20, 70, (250, 250, 250, 255), 1.6)
    c.arc((43.5, 35.8, 49.5, 41.8), 200, 250, (250, 250, 250, 255), 1.6)
    # Mast with a pennant and a stay.
    c.line([(61, 21.5), (61.5, 6)], (60, 60, 66, 255), 1.0)
    c.line([(58.5, 11), (64.5, 11)], (60, 60, 66, 255), 0.8)
    c.polygon([(61.5, 6.3), (70, 8.2), (61.5, 10)], fill=(220, 40, 40, 255))
    c.line([(61.5, 7), (86, 38)], (90, 90, 96, 200), 0.35)
    # Towing bitt and hook aft, with the rope trailing behind.
    c.rect((13, 40, 16, 45.5), fill=(60, 60, 66, 255))
    c.rect((11.5, 39, 17.5, 40.5), fill=(60, 60, 66, 255), radius=0.5)
    c.line([(14.5, 40.5), (6, 44), (1, 48.5)], (156, 120, 72, 255), 0.9)
    # Rail on the after deck.
    c.line([(6.5, 42), (24, 42)], (200, 200, 200, 255), 0.5)
    for x in (8, 12, 18, 22):
        c.line([(x, 42), (x, 45.5)], (200, 200, 200, 255), 0.45)


def tug_funnel(c):
    # Raked funnel: buff with a red band and a black top.
    base = [(31, 34.2), (41.5, 34.2), (39.8, 15), (31.2, 15)]
    c.polygon(base, fill=FUNNEL + (255,))
    c.polygon([(31.1, 23), (40.6, 23), (40.3, 19.5), (31.1, 19.5)], fill=(200, 36, 36, 255))
    c.polygon([(31.2, 15), (39.8, 15), (39.5, 12), (31.2, 12)], fill=(30, 30, 34, 255))
    c.polygon([(31, 34.2), (33, 34.2), (33, 12), (31.2, 12)], fill=with_alpha(mix(FUNNEL, WHITE, 0.4), 140))


def tug_smoke(c):
    # Puffs drifting astern, growing and fading.
    puffs = [((33.5, 8.5), 3.4), ((27.5, 6.0), 4.2), ((20, 5.5), 4.6), ((12.5, 6.5), 4.0), ((6.5, 8), 3.2)]
    for i, ((x, y), r) in enumerate(puffs):
        shade = 150 + i * 18
        c.ellipse((x - r, y - r, x + r, y + r), fill=(shade, shade, shade + 6, 255))
        c.ellipse((x - r * 0.7, y - r * 0.8, x + r * 0.2, y - r * 0.1), fill=(shade + 30, shade + 30, shade + 34, 255))


def tug_water(c):
    # A patch of sea with the bow wave and the wake, so the tug floats; its
    # ends are rounded off so the picture has no square corners on the background.
    w = c.layer()
    wave = [(i, 63.5 + 1.3 * math.sin(i * 0.55)) for i in range(0, 92)]
    w.polygon([(0, 56.5)] + wave + [(91, 56.5)], fill=SEA + (255,))
    for x0, x1, y in ((4, 14, 58.5), (18, 34, 60.5), (44, 62, 59.5), (70, 86, 60.8)):
        w.line([(x0, y), ((x0 + x1) / 2, y - 0.7), (x1, y)], (170, 205, 230, 255), 0.7)
    for (x, y, r) in ((82, 56.6, 2.4), (86, 57.5, 1.8), (78, 57.5, 1.8), (5, 57, 2.4), (9.5, 58, 1.8)):
        w.ellipse((x - r, y - r * 0.6, x + r, y + r * 0.6), fill=(244, 250, 255, 255))
    ends = shape_mask(w, lambda d, k: d.ellipse([0, 46 * k, 91 * k, 69 * k], fill=255))
    w.img.putalpha(ImageChops.multiply(w.img.getchannel("A"), ends))
    c.paste_layer(w)


def tug_boat():
    c = Canvas(91, 71)
    tug_smoke(c)
    tug_funnel(c)
    tug_superstructure(c)
    tug_hull(c)
    tug_water(c)
    return c.result()


def make_small_pictures():
    save_gif(music_button(), PICTURES / "image1.gif")
    save_gif(tug_boat(), PICTURES / "image2.gif")
    save_gif(colour_palette(), PICTURES / "image3.gif")


# ---------------------------------------------------------------- the icon

ICON_RED = (150, 36, 28)
ICON_BROWN = (70, 40, 22)
LEAF_GOLD = (224, 182, 84)
LEAF_GOLD_DARK = (176, 128, 48)
CLOTH = (246, 242, 228)
CLOTH_FOLD = (200, 192, 172)
FLESH = (206, 158, 100)
SANKIR = (122, 88, 52)
HAIR = (74, 46, 26)


def bezier(p0, p1, p2, n=16):
    """Points along a quadratic curve."""
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def icon_board(c):
    """Gold fields with a red edging and the recessed middle (the ark)."""
    w, h = c.w, c.h
    radial_fill(c, (-40, -30, w + 40, h + 30), (236, 200, 110), LEAF_GOLD_DARK, (0.4, 0.3))
    c.rect((0, 0, w, h), outline=ICON_RED + (255,), width=1.6)
    c.rect((7, 7, w - 7, h - 7), outline=(120, 84, 30, 255), width=1.0)
    c.rect((8, 8, w - 8, h - 8), outline=(250, 226, 150, 200), width=0.6)
    ark = Canvas(w, h, background=LEAF_GOLD + (255,))
    radial_fill(ark, (0, -10, w, h + 20), (246, 214, 126), LEAF_GOLD, (0.5, 0.35))
    mask = shape_mask(c, lambda d, k: d.rectangle([8.6 * k, 8.6 * k, (w - 8.6) * k, (h - 8.6) * k], fill=255))
    c.img.paste(ark.img, (0, 0), mask)


def icon_cloth(c):
    """The white towel, its top corners knotted, folds and a fringe below."""
    top = [(11, 23), (30, 26.5), (49, 27.5), (68, 26.5), (87, 23)]
    bottom = [(88, 101), (70, 102.5), (49, 103), (28, 102.5), (10, 101)]
    c.polygon(top + bottom, fill=CLOTH + (255,))
    for x in (11, 87):
        c.ellipse((x - 3.2, 18.5, x + 3.2, 25.5), fill=CLOTH + (255,), outline=CLOTH_FOLD + (255,), width=0.5)
        side = 1 if x < 49 else -1
        c.polygon([(x, 24), (x - side * 2.5, 31), (x + side * 2.5, 30)], fill=CLOTH + (255,))
    # Soft folds fanning out from the knots.
    for side, x in ((1, 11), (-1, 87)):
        for i, (dx, end_y) in enumerate(((2, 99), (5, 92), (9, 70), (14, 50))):
            ctrl = (x + side * dx * 0.2, 24 + (end_y - 24) * 0.6)
            end = (x + side * dx, end_y)
            c.line(bezier((x, 25), ctrl, end), with_alpha(CLOTH_FOLD, 255 - i * 40), 0.55)
    c.line(top, (180, 170, 150, 255), 0.5)
    # Fringe and a red stripe along the lower hem.
    c.line([(10.5, 97.5), (28, 98.8), (49, 99.3), (70, 98.8), (87.5, 97.5)], ICON_RED + (255,), 0.8)
    for i in range(0, 40):
        x = 11 + i * 1.95
        y = 101.2 + 0.35 * math.sin(i)
        c.line([(x, y), (x + 0.2, y + 3)], (214, 204, 180, 255), 0.5)


def icon_nimbus(c, cx, cy, r):
    c.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(240, 200, 100, 255))
    c.ellipse((cx - r, cy - r, cx + r, cy + r), outline=ICON_RED + (255,), width=1.0)
    c.ellipse((cx - r + 1.8, cy - r + 1.8, cx + r - 1.8, cy + r - 1.8), outline=(176, 120, 44, 255), width=0.4)
    # The cross: three arms show round the head, each widening to the rim.
    arm = ICON_RED + (255,)
    n = 3.8
    for ang in (-90, 180, 0):
        a = math.radians(ang)
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        r0, r1 = r * 0.55, r - 1.2
        w0, w1 = n * 0.7, n * 1.25
        c.polygon([(cx + ux * r0 + px * w0, cy + uy * r0 + py * w0),
                   (cx + ux * r1 + px * w1, cy + uy * r1 + py * w1),
                   (cx + ux * r1 - px * w1, cy + uy * r1 - py * w1),
                   (cx + ux * r0 - px * w0, cy + uy * r0 - py * w0)], fill=arm)
        # Gold line inside each arm.
        c.line([(cx + ux * (r0 + 1.5), cy + uy * (r0 + 1.5)),
                (cx + ux * (r1 - 1.5), cy + uy * (r1 - 1.5))], (236, 190, 90, 255), 0.5)


def icon_head(c, cx, cy):
    """The Holy Face, kept simple: hair, face, beard, calm open eyes."""
    # Hair falling to both sides, with the beard below.
    c.polygon([(cx - 11.5, cy - 8), (cx - 14, cy + 10), (cx - 15.5, cy + 26), (cx - 9, cy + 24),
               (cx - 6, cy + 16), (cx + 6, cy + 16), (cx + 9, cy + 24), (cx + 15.5, cy + 26),
               (cx + 14, cy + 10), (cx + 11.5, cy - 8)], fill=HAIR + (255,))
    c.ellipse((cx - 12, cy - 19, cx + 12, cy + 2), fill=HAIR + (255,))
    # Face: olive underpaint, ochre light towards the middle.
    face = (cx - 8.6, cy - 13, cx + 8.6, cy + 16)
    radial_fill(c, face, (230, 186, 124), SANKIR, (0.5, 0.42))
    # Beard: forked, below the chin.
    c.polygon([(cx - 7.5, cy + 9), (cx - 6.5, cy + 19), (cx - 2.5, cy + 26), (cx, cy + 22),
               (cx + 2.5, cy + 26), (cx + 6.5, cy + 19), (cx + 7.5, cy + 9), (cx + 3.5, cy + 12.5),
               (cx - 3.5, cy + 12.5)], fill=HAIR + (255,))
    # Hair over the brow, parted in the middle.
    c.polygon([(cx - 8.8, cy - 4), (cx - 8, cy - 11.5), (cx - 4, cy - 14.5), (cx, cy - 13.6),
               (cx - 3.5, cy - 12.6), (cx - 7, cy - 9.5)], fill=HAIR + (255,))
    c.polygon([(cx + 8.8, cy - 4), (cx + 8, cy - 11.5), (cx + 4, cy - 14.5), (cx, cy - 13.6),
               (cx + 3.5, cy - 12.6), (cx + 7, cy - 9.5)], fill=HAIR + (255,))
    c.line([(cx, cy - 19), (cx, cy - 13.8)], (120, 80, 46, 255), 0.5)
    # Light strands on the hair.
    for side in (-1, 1):
        c.line([(cx + side * 10, cy - 4), (cx + side * 12, cy + 8), (cx + side * 13.5, cy + 22)],
               (120, 80, 46, 255), 0.45)
    line = ICON_BROWN + (255,)
    # Brows, eyes, nose, moustache and mouth.
    for side in (-1, 1):
        ex = cx + side * 4.1
        c.arc((ex - 3.2, cy - 5.8, ex + 3.2, cy - 1.0), 200, 340, line, 0.6)
        c.ellipse((ex - 2.3, cy - 1.9, ex + 2.3, cy + 0.2), fill=(226, 210, 180, 255))
        c.ellipse((ex - 1.15, cy - 2.1, ex + 1.15, cy + 0.2), fill=(52, 30, 16, 255))
        c.arc((ex - 2.6, cy - 2.3, ex + 2.6, cy + 0.9), 185, 355, line, 0.65)
        c.arc((ex - 2.4, cy - 3.6, ex + 2.4, cy + 0.9), 30, 150, (150, 104, 62, 255), 0.35)
    c.line([(cx - 0.6, cy - 3), (cx - 0.4, cy + 5.5)], (150, 104, 62, 255), 0.45)
    c.arc((cx - 2.0, cy + 4.6, cx + 2.0, cy + 7.0), 20, 160, line, 0.45)
    for side in (-1, 1):
        c.line([(cx, cy + 8.3), (cx + side * 2.8, cy + 8.8), (cx + side * 4.6, cy + 11.6)], HAIR + (255,), 0.9)
    c.line([(cx - 1.5, cy + 10.2), (cx + 1.5, cy + 10.2)], (150, 52, 40, 255), 0.7)


def icon_letters(c):
    """IC XC, each under a titlo, beside the nimbus."""
    f = font("DejaVuSerif-Bold.ttf", 8 * c.s)
    for text, x in (("IC", 19), ("XC", 79)):
        tw = c.d.textlength(text, font=f) / c.s
        c.d.text(((x - tw / 2) * c.s, 31 * c.s), text, font=f, fill=ICON_RED + (255,))
        c.line([(x - tw / 2 - 0.5, 30), (x - 1.5, 30), (x - 0.5, 28.8), (x + 0.5, 30),
                (x + tw / 2 + 0.5, 30)], ICON_RED + (255,), 0.6)


def saviour_icon():
    c = Canvas(98, 120)
    icon_board(c)
    icon_cloth(c)
    icon_letters(c)
    icon_nimbus(c, 49, 58, 27)
    icon_head(c, 49, 58)
    return c.result().convert("RGB")


def make_icon_picture():
    saviour_icon().save(PICTURES / "image4.jpg", quality=92, subsampling=0)


# ---------------------------------------------------------------- backgrounds
#
# A wall calendar of small black, red and blue text covers the middle four fifths
# of the screen, so both backgrounds stay light and soft there; the only detail
# with any contrast (coast, lighthouse, gulls) keeps to the outer edges.

def vertical_gradient(w, h, stops):
    """stops: (position 0..1, colour) pairs, top to bottom."""
    col = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / (h - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                col.putpixel((0, y), mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0))
                break
    return col.resize((w, h), Image.BILINEAR)


def value_noise(w, h, cells_x, cells_y, rng):
    small = Image.new("L", (cells_x, cells_y))
    small.putdata([rng.randrange(256) for _ in range(cells_x * cells_y)])
    return small.resize((w, h), Image.BICUBIC)


def fractal_noise(w, h, cells_x, cells_y, rng, octaves=5):
    """Octaves of value noise, each twice as fine and half as strong."""
    acc = value_noise(w, h, cells_x, cells_y, rng)
    weight_sum, weight = 1.0, 0.5
    for i in range(1, octaves):
        layer = value_noise(w, h, cells_x << i, cells_y << i, rng)
        acc = Image.blend(acc, layer, weight / (weight_sum + weight))
        weight_sum += weight
        weight *= 0.5
    return acc


def stretch(img, lo, hi):
    """Map grey lo..hi to 0..255, clamped: picks the denser part of a noise field."""
    return img.point(lambda v: 0 if v <= lo else 255 if v >= hi else round((v - lo) * 255 / (hi - lo)))


def scale_mask(mask, factor):
    return mask.point(lambda v: min(255, round(v * factor)))


def radial_mask(w, h, cx, cy, rx, ry, power=2.0):
    """Soft spot: 255 at (cx, cy), falling to 0 at the ellipse radii."""
    small_w, small_h = max(2, w // 8), max(2, h // 8)
    m = Image.new("L", (small_w, small_h))
    px = []
    for y in range(small_h):
        for x in range(small_w):
            dx = (x * 8 - cx) / rx
            dy = (y * 8 - cy) / ry
            d = math.sqrt(dx * dx + dy * dy)
            px.append(round(255 * max(0.0, 1 - d) ** power))
    m.putdata(px)
    return m.resize((w, h), Image.BILINEAR)


def row_mask(w, h, fn):
    """A mask whose value depends on the row only: fn(t) for t = 0..1, in 0..1."""
    col = Image.new("L", (1, h))
    col.putdata([round(255 * max(0.0, min(1.0, fn(y / (h - 1))))) for y in range(h)])
    return col.resize((w, h), Image.BILINEAR)


def column_mask(w, h, fn):
    row = Image.new("L", (w, 1))
    row.putdata([round(255 * max(0.0, min(1.0, fn(x / (w - 1))))) for x in range(w)])
    return row.resize((w, h), Image.BILINEAR)


def tint(base, colour, mask):
    return Image.composite(Image.new("RGB", base.size, colour), base, mask)


def sea_streaks(w, h, rng):
    """Horizontal ripple texture seen in perspective: wide bands near the viewer,
    fine and hazy towards the horizon. Returns grey around 128."""
    depth_rows = 3000
    # Short dashes rather than endless lines: many cells across, few down.
    tex = Image.blend(value_noise(w, depth_rows, 22, depth_rows // 4, rng),
                      value_noise(w, depth_rows, 64, depth_rows // 2, rng), 0.4)
    a = 0.035
    far, near = 1 / a, 1 / (1 + a)
    out = Image.new("L", (w, h), 128)
    for y in range(h):
        d = (y + 1) / h                      # 0 at the horizon .. 1 at the bottom edge
        u = (1 / (d + a) - near) / (far - near)
        src = min(depth_rows - 1, int(u * (depth_rows - 1)))
        out.paste(tex.crop((0, src, w, src + 1)), (0, y))
    # Haze: ripples fade out towards the horizon.
    haze = row_mask(w, h, lambda t: t ** 0.6)
    grey = Image.new("L", (w, h), 128)
    return Image.composite(out, grey, haze)


def add_ripples(sea, streaks, light, dark, strength):
    hi = scale_mask(stretch(streaks, 134, 200), strength)
    lo = scale_mask(stretch(streaks.point(lambda v: 255 - v), 134, 200), strength)
    return tint(tint(sea, light, hi), dark, lo)


def clouds(w, h, rng, cells, lo, hi, blur):
    field = fractal_noise(w, h, cells[0], cells[1], rng, octaves=5)
    return stretch(field, lo, hi).filter(ImageFilter.GaussianBlur(blur))


def draw_gulls(img, gulls, colour):
    """Far-off gulls: two shallow wing curves meeting at the body."""
    d = ImageDraw.Draw(img)
    for x, y, span in gulls:
        width = max(2, round(span / 7))
        for side in (-1, 1):
            wing = bezier((x, y), (x + side * span * 0.3, y - span * 0.6), (x + side * span, y - span * 0.15))
            d.line(wing, fill=colour, width=width, joint="curve")


def hills(w, horizon, x0, x1, height, rng, rough=6):
    """Profile of a distant shore between x0 and x1 rising to `height` pixels."""
    n = rough
    peaks = [rng.uniform(0.35, 1.0) for _ in range(n + 1)]
    pts = [(x0, horizon)]
    steps = 60
    for i in range(steps + 1):
        t = i / steps
        k = t * n
        j = min(n - 1, int(k))
        f = k - j
        f = f * f * (3 - 2 * f)
        v = peaks[j] + (peaks[j + 1] - peaks[j]) * f
        envelope = math.sin(math.pi * min(1.0, t * 1.15)) ** 0.6
        pts.append((x0 + (x1 - x0) * t, horizon - height * v * envelope))
    pts.append((x1, horizon))
    return pts


def lighthouse(d, x, base_y, hgt, tower, band, lamp, rock):
    """A tapering tower with two bands and a lantern, on a low rock."""
    w_bot, w_top = hgt * 0.16, hgt * 0.10
    d.polygon([(x - hgt * 0.45, base_y + hgt * 0.02), (x - hgt * 0.25, base_y - hgt * 0.07),
               (x + hgt * 0.15, base_y - hgt * 0.09), (x + hgt * 0.5, base_y + hgt * 0.02)], fill=rock)
    top = base_y - hgt
    d.polygon([(x - w_bot / 2, base_y - hgt * 0.06), (x - w_top / 2, top + hgt * 0.16),
               (x + w_top / 2, top + hgt * 0.16), (x + w_bot / 2, base_y - hgt * 0.06)], fill=tower)
    for b0, b1 in ((0.35, 0.47), (0.62, 0.72)):
        y0, y1 = base_y - hgt * b1, base_y - hgt * b0
        t0, t1 = 1 - (b1 - 0.06) / 0.78, 1 - (b0 - 0.06) / 0.78
        wa = w_top + (w_bot - w_top) * t0
        wb = w_top + (w_bot - w_top) * t1
        d.polygon([(x - wa / 2, y0), (x + wa / 2, y0), (x + wb / 2, y1), (x - wb / 2, y1)], fill=band)
    d.rectangle([x - w_top * 0.75, top + hgt * 0.13, x + w_top * 0.75, top + hgt * 0.16], fill=band)
    d.rectangle([x - w_top * 0.4, top + hgt * 0.05, x + w_top * 0.4, top + hgt * 0.13], fill=lamp)
    d.polygon([(x - w_top * 0.55, top + hgt * 0.05), (x, top), (x + w_top * 0.55, top + hgt * 0.05)], fill=band)


def sailboat(d, x, y, size, sail, hull):
    d.polygon([(x, y - size), (x, y - size * 0.1), (x + size * 0.55, y - size * 0.1)], fill=sail)
    d.polygon([(x - size * 0.05, y - size * 0.95), (x - size * 0.05, y - size * 0.15),
               (x - size * 0.4, y - size * 0.15)], fill=sail)
    d.polygon([(x - size * 0.45, y - size * 0.08), (x + size * 0.6, y - size * 0.08),
               (x + size * 0.45, y + size * 0.02), (x - size * 0.35, y + size * 0.02)], fill=hull)


def day_sea(w=1680, h=1260, seed=1):
    """Built-in background: a calm, bright day at sea."""
    rng = random.Random(seed)
    horizon = round(h * 0.58)
    sky = vertical_gradient(w, horizon, [(0, (150, 188, 226)), (0.45, (192, 215, 238)),
                                         (0.85, (226, 236, 244)), (1, (236, 241, 244))])
    # Sun glow high on the right, outside the calendar's middle.
    sun_x, sun_y = w * 0.86, h * 0.11
    sky = tint(sky, (255, 252, 236), scale_mask(radial_mask(w, horizon, sun_x, sun_y, w * 0.32, h * 0.3, 1.6), 0.75))
    sky = tint(sky, (255, 255, 248), radial_mask(w, horizon, sun_x, sun_y, h * 0.045, h * 0.045, 0.6))
    # Fair-weather clouds: fuller at the top, thinning out to the horizon.
    cl = clouds(w, horizon, rng, (5, 3), 120, 185, 6)
    cl = ImageChops.multiply(cl, row_mask(w, horizon, lambda t: 0.75 * (1 - t) ** 0.8 + 0.1))
    sky = tint(sky, (250, 252, 255), cl)
    shade = ImageChops.subtract(cl, ImageChops.offset(cl, 0, -14)).filter(ImageFilter.GaussianBlur(8))
    sky = tint(sky, (176, 194, 216), scale_mask(shade, 0.5))
    # Long thin streaks of haze over the horizon.
    haze = clouds(w, horizon, rng, (3, 40), 110, 200, 3)
    haze = ImageChops.multiply(haze, row_mask(w, horizon, lambda t: max(0.0, (t - 0.55) / 0.45) * 0.5))
    sky = tint(sky, (246, 248, 250), haze)

    sea_h = h - horizon
    sea = vertical_gradient(w, sea_h, [(0, (200, 220, 232)), (0.25, (190, 213, 228)), (1, (158, 194, 214))])
    streaks = sea_streaks(w, sea_h, rng)
    sea = add_ripples(sea, streaks, (226, 238, 246), (140, 178, 202), 0.45)
    # Glitter under the sun.
    glitter_band = column_mask(w, sea_h, lambda t: math.exp(-((t - 0.86) / 0.06) ** 2))
    glitter = ImageChops.multiply(stretch(streaks, 150, 190), glitter_band)
    glitter = ImageChops.multiply(glitter, row_mask(w, sea_h, lambda t: 1 - 0.6 * t))
    sea = tint(sea, (252, 252, 244), glitter)

    img = Image.new("RGB", (w, h))
    img.paste(sky, (0, 0))
    img.paste(sea, (0, horizon))
    d = ImageDraw.Draw(img)
    # Distant shore on the left, a lighthouse on its point; a sail far off.
    d.polygon(hills(w, horizon + 1, -20, w * 0.2, h * 0.035, rng), fill=(168, 190, 204))
    d.polygon(hills(w, horizon + 1, -20, w * 0.12, h * 0.02, rng), fill=(150, 176, 192))
    lighthouse(d, w * 0.055, horizon + 2, h * 0.07, (244, 244, 240), (192, 110, 100), (250, 236, 170), (128, 150, 164))
    sailboat(d, w * 0.935, horizon + 2, h * 0.028, (244, 244, 240), (120, 130, 140))
    draw_gulls(img, [(w * 0.06, h * 0.10, 16), (w * 0.095, h * 0.135, 12), (w * 0.93, h * 0.30, 13)],
               (110, 124, 140))
    return img.filter(ImageFilter.GaussianBlur(0.6))


def steamer_silhouette(d, x, y, size, colour):
    """A far-off ship on the horizon: hull, house and funnel as one flat shape."""
    d.polygon([(x - size, y - size * 0.12), (x + size * 1.1, y - size * 0.16),
               (x + size * 0.95, y), (x - size * 0.9, y)], fill=colour)
    d.rectangle([x - size * 0.45, y - size * 0.38, x + size * 0.35, y - size * 0.12], fill=colour)
    d.rectangle([x - size * 0.15, y - size * 0.62, x + size * 0.02, y - size * 0.36], fill=colour)
    d.line([(x + size * 0.6, y - size * 0.15), (x + size * 0.6, y - size * 0.75)], fill=colour, width=2)


def dawn_harbour(w=1920, h=1080, seed=7):
    """Installed background: sunrise over a misty harbour mouth, warm and light."""
    rng = random.Random(seed)
    horizon = round(h * 0.60)
    sky = vertical_gradient(w, horizon, [(0, (156, 164, 208)), (0.38, (208, 194, 218)),
                                         (0.72, (242, 212, 202)), (0.92, (252, 228, 196)),
                                         (1, (250, 234, 214))])
    sun_x, sun_y = w * 0.83, horizon - h * 0.035
    sky = tint(sky, (255, 228, 178), scale_mask(radial_mask(w, horizon, sun_x, sun_y, w * 0.42, h * 0.5, 1.8), 0.8))
    sky = tint(sky, (255, 246, 220), radial_mask(w, horizon, sun_x, sun_y, h * 0.08, h * 0.08, 1.2))
    sky = tint(sky, (255, 250, 232), stretch(radial_mask(w, horizon, sun_x, sun_y, h * 0.03, h * 0.03, 0.3), 0, 40))
    # Long bands of stratus: pink tops, mauve undersides.
    bands = clouds(w, horizon, rng, (3, 20), 125, 200, 4)
    bands = ImageChops.multiply(bands, row_mask(w, horizon, lambda t: 0.6 * math.sin(math.pi * min(1.0, t / 0.85)) ** 0.7))
    under = ImageChops.subtract(bands, ImageChops.offset(bands, 0, 9)).filter(ImageFilter.GaussianBlur(4))
    sky = tint(sky, (250, 222, 220), bands)
    sky = tint(sky, (196, 170, 196), scale_mask(under, 0.6))
    # Morning mist lying on the water line.
    sky = tint(sky, (246, 230, 222), row_mask(w, horizon, lambda t: max(0.0, (t - 0.8) / 0.2) ** 1.5 * 0.7))

    sea_h = h - horizon
    sea = vertical_gradient(w, sea_h, [(0, (230, 212, 212)), (0.3, (212, 196, 210)), (1, (170, 166, 200))])
    streaks = sea_streaks(w, sea_h, rng)
    sea = add_ripples(sea, streaks, (244, 226, 214), (156, 150, 188), 0.45)
    glitter_band = column_mask(w, sea_h, lambda t: math.exp(-((t - 0.83) / 0.05) ** 2))
    glitter = ImageChops.multiply(stretch(streaks, 140, 185), glitter_band)
    sea = tint(sea, (255, 236, 186), glitter)
    sea = tint(sea, (250, 232, 214), row_mask(w, sea_h, lambda t: max(0.0, 1 - t / 0.12) * 0.6))

    img = Image.new("RGB", (w, h))
    img.paste(sky, (0, 0))
    img.paste(sea, (0, horizon))
    d = ImageDraw.Draw(img)
    # Harbour on the left in the mist: a low shore, a breakwater with its light.
    d.polygon(hills(w, horizon + 1, -30, w * 0.16, h * 0.03, rng, rough=4), fill=(196, 178, 196))
    d.polygon([(-10, horizon - h * 0.008), (w * 0.15, horizon - h * 0.004),
               (w * 0.155, horizon + h * 0.006), (-10, horizon + h * 0.008)], fill=(160, 146, 172))
    lit = (255, 240, 190)
    glow = radial_mask(w, h, w * 0.152, horizon - h * 0.062, h * 0.03, h * 0.03, 1.5)
    lighthouse(d, w * 0.152, horizon - h * 0.002, h * 0.065, (214, 200, 210), (170, 120, 140), lit, (160, 146, 172))
    img = tint(img, lit, scale_mask(glow, 0.8))
    d = ImageDraw.Draw(img)
    steamer_silhouette(d, w * 0.93, horizon + 1, h * 0.016, (186, 164, 180))
    draw_gulls(img, [(w * 0.07, h * 0.12, 15), (w * 0.1, h * 0.16, 11), (w * 0.045, h * 0.19, 9)],
               (118, 110, 140))
    return img.filter(ImageFilter.GaussianBlur(0.6))


def make_backgrounds():
    img = day_sea()
    img.save(PICTURES / "pctfon.jpg", quality=85, optimize=True)
    dawn_harbour().save(DATA / "orevin.jpg", quality=85, optimize=True)


# ---------------------------------------------------------------- main

def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    DATA.mkdir(parents=True, exist_ok=True)
    make_icons()
    make_hicolor_icons()
    make_small_pictures()
    make_icon_picture()
    make_backgrounds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
