#!/usr/bin/python3
"""Makes the page pictures of Backgrounds\\ (JPEG):
  QV 2001 About.JPG (569 x 408)  the Earth and the Moon over the stars
  Planets.jpg (568 x 408)         the eight planets where the page's click
                                   regions expect them (left column x < 92,
                                   right column 285..384; rows 9-88, 103-182,
                                   199-278, 293-372)
  On This Day 2.jpg (571 x 396)   seventeen framed portraits on parchment, each
                                   in the page's click region of its person, round
                                   the day's text box, with the title between
  Lunar Surface.JPG, Apollo 11 Spaceman_580.JPG, Mars.JPG, NEBULA.JPG,
  Clouds.jpg                      rendered or drawn here
  Seashore.JPG, Sea3.JPG          photographs from Debian's wallpaper packages
The Earth and Moon are rendered from Debian's marble-data maps; the other
planets from maps drawn here.

Run:   /usr/bin/python3 tools/media/make_pictures.py
Needs: apt-get install python3-pil python3-numpy marble-data mate-backgrounds
       lomiri-wallpapers-20.04 fonts-dejavu-core
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont
from common import (Canvas, fractal_noise, load_texture, moon_texture, over, render_globe, rng, save_jpg, starfield,
                    to_image)

EARTH_MAP = "/usr/share/marble/data/maps/earth/bluemarble/bluemarble.jpg"
W, H = 568, 408


def photo(path, size=(W, H), focus=(0.5, 0.5)):
    """Crop a photograph to the page's proportions around `focus` and scale it."""
    img = Image.open(path).convert("RGB")
    tw, th = size
    scale = max(tw / img.width, th / img.height)
    img.draft("RGB", (int(img.width * scale) + 1, int(img.height * scale) + 1))
    img = img.convert("RGB")
    scale = max(tw / img.width, th / img.height)
    img = img.resize((max(tw, round(img.width * scale)), max(th, round(img.height * scale))), Image.LANCZOS)
    x = int((img.width - tw) * focus[0])
    y = int((img.height - th) * focus[1])
    return img.crop((x, y, x + tw, y + th))


def gradient(h, w, top, bottom):
    t = np.linspace(0, 1, h)[:, None, None]
    return np.broadcast_to(np.array(top) * (1 - t) + np.array(bottom) * t, (h, w, 3)).astype(np.float64)


def noise_map(w, h, seed, palette, octaves=6, base=4, bands=None, caps=None):
    """An equirectangular planet map coloured from noise (and latitude bands)."""
    n = fractal_noise(w, h, seed, octaves=octaves, base=base)
    if bands is not None:
        lat = np.linspace(0, 1, h)[:, None]
        n = 0.35 * n + 0.65 * (0.5 + 0.5 * np.sin(lat * np.pi * bands + 3 * n))
    stops = np.linspace(0, 1, len(palette))
    out = np.zeros((h, w, 3))
    for c in range(3):
        out[..., c] = np.interp(n, stops, [p[c] / 255.0 for p in palette])
    if caps:
        lat = np.abs(np.linspace(-1, 1, h))[:, None]
        cap = np.clip((lat - (1 - caps) + 0.05 * n) * 25, 0, 1)
        out = out * (1 - cap[..., None]) + cap[..., None] * 0.95
    return out.astype(np.float32)


def about():
    w, h = 569, 408
    sky = starfield(w, h, 1, 500).astype(np.float64)
    earth = load_texture(EARTH_MAP)
    rgb, cov = render_globe(earth, (w, h), 150, centre=(400, 215), lon0=-20, lat0=20,
                            light=(-0.55, 0.3, 0.78), ambient=0.02)
    # A thin blue atmosphere around the lit limb.
    yy, xx = np.mgrid[0:h, 0:w]
    r = np.hypot(xx - 400, yy - 215)
    glow = np.clip(1 - np.abs(r - 152) / 6, 0, 1) * np.clip((400 - xx) / 150 + 0.6, 0, 1)
    pic = over(sky, rgb, cov) + glow[..., None] * np.array([0.15, 0.3, 0.6])
    moon = moon_texture(1350)
    mrgb, mcov = render_globe(moon, (w, h), 34, centre=(120, 90), light=(-0.55, 0.3, 0.78), ambient=0.0)
    pic = over(pic, mrgb, mcov)
    save_jpg(to_image(pic), "Backgrounds\\QV 2001 About.JPG", quality=88)


def planets():
    sky = starfield(W, H, 2, 350).astype(np.float64) * 0.7
    moon = moon_texture(1350)
    maps = {
        "mercury": moon * np.array([0.85, 0.78, 0.7], np.float32),
        "venus": noise_map(512, 256, 21, [(200, 170, 110), (235, 215, 160), (250, 240, 210)], bands=5),
        "mars": mars_map(),
        "jupiter": noise_map(512, 256, 23, [(150, 100, 70), (210, 170, 130), (240, 225, 200), (190, 140, 100)],
                             bands=14, octaves=5),
        "saturn": noise_map(512, 256, 24, [(190, 160, 110), (225, 200, 150), (240, 225, 185)], bands=10),
        "uranus": noise_map(512, 256, 25, [(150, 210, 220), (170, 225, 230)], bands=4),
        "neptune": noise_map(512, 256, 26, [(40, 80, 190), (70, 110, 220), (120, 150, 235)], bands=6),
        "pluto": noise_map(512, 256, 27, [(120, 90, 70), (200, 170, 140), (235, 215, 190)]),
    }
    light = (-0.5, 0.35, 0.8)
    rows = [48.5, 142.5, 238.5, 332.5]
    pic = sky
    for (name, column) in (("mercury", 46), ("venus", 46), ("mars", 46), ("jupiter", 46),
                           ("saturn", 334), ("uranus", 334), ("neptune", 334), ("pluto", 334)):
        row = rows[["mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"].index(name) % 4]
        radius = {"mercury": 26, "venus": 34, "mars": 28, "jupiter": 39, "saturn": 22, "uranus": 30,
                  "neptune": 30, "pluto": 22}[name]
        lat0 = 25 if name == "saturn" else 0
        if name == "saturn":
            pic = saturn_rings(pic, column, row, radius, behind=True)
        rgb, cov = render_globe(maps[name], (W, H), radius, centre=(column, row), lat0=lat0, light=light,
                                ambient=0.03)
        pic = over(pic, rgb, cov)
        if name == "saturn":
            pic = saturn_rings(pic, column, row, radius, behind=False)
    save_jpg(to_image(pic), "Backgrounds\\Planets.jpg", quality=88)


def saturn_rings(pic, cx, cy, r, behind):
    """Rings seen 25 degrees from their plane: the far half is drawn before the
    globe, the near half after it."""
    h, w = pic.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64)
    dx, dy = xx + 0.5 - cx, (yy + 0.5 - cy) / np.sin(np.radians(25))
    d = np.hypot(dx, dy) / r
    band = ((d > 1.25) & (d < 2.2)) * (0.55 + 0.35 * np.sin(d * 23)) * ((d < 1.6) | (d > 1.7))
    half = (yy + 0.5 < cy) if behind else (yy + 0.5 >= cy)
    a = np.clip(band * half, 0, 1)[..., None] * 0.9
    return pic * (1 - a) + a * np.array([0.85, 0.78, 0.62])


def mars_map():
    return noise_map(1024, 512, 22, [(90, 45, 30), (150, 75, 45), (190, 105, 60), (215, 140, 90)],
                     octaves=7, base=5, caps=0.12)


def mars():
    sky = starfield(W, H, 3, 400).astype(np.float64)
    rgb, cov = render_globe(mars_map(), (W, H), 170, centre=(300, 204), lat0=15, light=(-0.6, 0.3, 0.74),
                            ambient=0.02)
    save_jpg(to_image(over(sky, rgb, cov)), "Backgrounds\\Mars.JPG", quality=86)


def bright_moon(max_width=None):
    tex = moon_texture(max_width)
    lo, hi = np.percentile(tex, 1), np.percentile(tex, 99.5)
    return np.clip((tex - lo) / (hi - lo), 0, 1).astype(np.float32)


def lunar_surface():
    sky = starfield(W, H, 4, 450).astype(np.float64)
    moon = bright_moon()
    rgb, cov = render_globe(moon, (W, H), 360, centre=(400, 330), lat0=-10, lon0=-15,
                            light=(-0.55, 0.2, 0.81), ambient=0.01)
    save_jpg(to_image(over(sky, rgb, cov)), "Backgrounds\\Lunar Surface.JPG", quality=86)


def earthrise():
    sky = starfield(W, H, 5, 300).astype(np.float64)
    earth = load_texture(EARTH_MAP)
    ergb, ecov = render_globe(earth, (W, H), 62, centre=(300, 140), lon0=30, lat0=10,
                              light=(0.2, 0.95, 0.25), ambient=0.0)
    pic = over(sky, ergb, ecov)
    moon = bright_moon()
    mrgb, mcov = render_globe(moon, (W, H), 800, centre=(284, 1080), lat0=-60, lon0=-40,
                              light=(0.1, 0.8, 0.6), ambient=0.02)
    save_jpg(to_image(over(pic, mrgb, mcov)), "Backgrounds\\Apollo 11 Spaceman_580.JPG", quality=86)


def nebula():
    n1 = fractal_noise(W, H, 31, octaves=7, base=3)
    n2 = fractal_noise(W, H, 32, octaves=7, base=3)
    n3 = fractal_noise(W, H, 33, octaves=5, base=2)
    gas = np.clip((n1 - 0.35) * 2.2, 0, 1) ** 1.6
    dust = np.clip((n3 - 0.45) * 3, 0, 1)
    col = (gas[..., None] * (np.array([0.9, 0.25, 0.55]) * n2[..., None] + np.array([0.2, 0.35, 0.9]) * (1 - n2[..., None])))
    col = col * (1 - 0.8 * dust[..., None])
    core = np.exp(-(((np.mgrid[0:H, 0:W][1] - 330) / 90.0) ** 2 + ((np.mgrid[0:H, 0:W][0] - 190) / 70.0) ** 2))
    col += core[..., None] * np.array([0.6, 0.5, 0.45]) * gas[..., None]
    pic = col + starfield(W, H, 6, 900) * 1.2
    save_jpg(to_image(pic), "Backgrounds\\NEBULA.JPG", quality=86)


def clouds():
    sky = gradient(H, W, (0.18, 0.42, 0.78), (0.55, 0.75, 0.95))
    n = fractal_noise(W, H, 41, octaves=7, base=3, persistence=0.55)
    n2 = fractal_noise(W, H, 42, octaves=4, base=2)
    height = np.linspace(1.0, 0.55, H)[:, None]
    cover = np.clip((n * 0.75 + n2 * 0.25 - 0.45) * 3.2 * height, 0, 1)
    shade = np.clip(1.05 - 0.5 * np.clip((n - 0.55) * 2, 0, 1), 0.6, 1.0)
    cloud = np.stack([shade * 0.97, shade * 0.98, shade], axis=-1)
    pic = sky * (1 - cover[..., None]) + cloud * cover[..., None]
    save_jpg(to_image(pic), "Backgrounds\\Clouds.jpg", quality=86)


def parchment(w=W, h=H):
    """Mottled parchment, darker towards the edges."""
    n = fractal_noise(w, h, 51, octaves=7, base=4)
    fine = rng(52).random((h, w))
    base = np.array([0.93, 0.86, 0.70])
    tone = 0.85 + 0.15 * n[..., None] - 0.04 * fine[..., None]
    yy, xx = np.mgrid[0:h, 0:w]
    edge = np.clip(1.0 - 0.45 * (np.hypot((xx - w / 2) / (w / 2), (yy - h / 2) / (h / 2)) - 0.55), 0.45, 1.0)
    return to_image(base * tone * edge[..., None]).filter(ImageFilter.GaussianBlur(0.6))


FONTS = "/usr/share/fonts/truetype/dejavu/"
INK = (70, 40, 18)
SCALE = 4       # the portraits are drawn at four times their size
BORDER = 3      # gilt border of a frame
PLAQUE = 11     # height of the name plaque under a portrait

# Click region (inclusive pixels x0, y0, x1, y1), plaque, backdrop, coat, hair, features.
GALLERY = [
    ((0, 0, 68, 102), "Shakespeare", (96, 104, 64), (44, 36, 32), (96, 64, 38), "receding ruff moustache goatee"),
    ((70, 0, 135, 102), "Newton", (128, 58, 48), (58, 40, 34), (170, 160, 146), "wig cravat"),
    ((137, 0, 204, 102), "Mozart", (66, 92, 120), (150, 44, 40), (232, 228, 220), "wig cravat"),
    ((365, 0, 432, 102), "Curie", (150, 120, 66), (30, 28, 30), (78, 58, 44), "bun hair"),
    ((433, 0, 500, 102), "Einstein", (70, 96, 128), (92, 84, 74), (236, 234, 228), "wild hair moustache"),
    ((503, 0, 570, 102), "Leonardo", (108, 74, 50), (120, 40, 36), (214, 208, 196), "long cap longbeard"),
    ((503, 104, 570, 193), "Darwin", (84, 104, 76), (40, 36, 34), (226, 224, 218), "receding longbeard"),
    ((503, 195, 570, 284), "Lincoln", (128, 100, 60), (24, 22, 24), (40, 32, 28), "hair beard collar"),
    ((0, 104, 68, 193), "Galileo", (120, 56, 46), (36, 32, 30), (142, 84, 48), "receding beard moustache ruff"),
    ((0, 195, 68, 284), "Victoria", (60, 80, 110), (26, 24, 28), (66, 50, 40), "veil hair crown"),
    ((0, 307, 110, 395), "Napoleon", (134, 108, 62), (36, 48, 96), (60, 44, 34), "hair bicorne collar"),
    ((113, 307, 180, 395), "Beethoven", (110, 60, 50), (42, 42, 50), (70, 66, 64), "wild hair cravat"),
    ((181, 307, 248, 395), "Nightingale", (84, 106, 90), (30, 30, 34), (90, 66, 48), "bonnet hair collar"),
    ((251, 307, 338, 395), "Gandhi", (150, 124, 72), (232, 226, 210), (200, 196, 190), "receding glasses"),
    ((339, 307, 388, 395), "Austen", (112, 70, 78), (70, 84, 118), (110, 74, 44), "hair curls cap"),
    ((390, 307, 457, 395), "Columbus", (60, 92, 116), (110, 36, 40), (120, 96, 80), "long cap"),
    ((459, 307, 570, 395), "Armstrong", (70, 86, 112), (224, 226, 230), (0, 0, 0), "helmet"),
]
SKIN = (222, 184, 150)
WHITE = (240, 236, 226)
GOLD = (196, 160, 70)


def painted_backdrop(w, h, colour, seed):
    """A brushy, softly lit backdrop: lighter behind the sitter's head."""
    yy, xx = np.mgrid[0:h, 0:w]
    glow = np.clip(1.2 - np.hypot((xx - w / 2) / w, (yy - h * 0.4) / h) * 1.6, 0.55, 1.2)
    n = fractal_noise(w, h, seed, octaves=5, base=3)
    rgb = np.array(colour) / 255.0 * (glow * (0.85 + 0.3 * n))[..., None]
    return to_image(rgb).convert("RGBA")


def bust(img, colours, features):
    """Head and shoulders in flat paint, the features named in `features`."""
    _, coat, hair = colours
    d = ImageDraw.Draw(img)
    w, h = img.size
    u = min(w * 1.2, h * 0.9)
    cx, hw, hh = w / 2, 0.19 * u, 0.24 * u
    st = h - 0.42 * u                 # top of the shoulders
    hy = st - 0.08 * u - hh           # centre of the head
    f = set(features.split())
    head = [cx - hw, hy - hh, cx + hw, hy + hh]

    def ell(x0, y0, x1, y1, fill):
        d.ellipse([cx + x0 * hw, hy + y0 * hh, cx + x1 * hw, hy + y1 * hh], fill=fill)

    def poly(points, fill):
        d.polygon([(cx + x * hw, hy + y * hh) for x, y in points], fill=fill)

    # Behind the head.
    if "veil" in f:
        poly([(-1.3, -0.6), (1.3, -0.6), (1.9, 2.2), (-1.9, 2.2)], WHITE)
    if "long" in f:
        d.rounded_rectangle([cx - 1.35 * hw, hy - 1.1 * hh, cx + 1.35 * hw, hy + 1.9 * hh], radius=hw, fill=hair)
    if "wig" in f:
        for i in range(6):
            for side in (-1, 1):
                ell(side * 1.0 - 0.42, -0.9 + 0.5 * i - 0.32, side * 1.0 + 0.42, -0.9 + 0.5 * i + 0.32, hair)
        ell(-1.1, -1.25, 1.1, 0.2, hair)
    if "wild" in f:
        ray = [(np.cos(a) * (1.55 + 0.3 * (k % 2)), np.sin(a) * (1.35 + 0.25 * (k % 2)) - 0.1)
               for k, a in enumerate(np.linspace(np.pi * 0.8, np.pi * 2.2, 15))]
        poly(ray, hair)
    if "bun" in f:
        ell(-0.45, -1.55, 0.45, -0.75, hair)
    if "bonnet" in f:
        ell(-1.3, -1.3, 1.3, 1.15, WHITE)
    if "helmet" in f:
        ell(-1.75, -1.55, 1.75, 1.5, (232, 232, 236))
    # Shoulders, neck and face.
    d.ellipse([cx - 0.5 * u, st, cx + 0.5 * u, st + 0.9 * u], fill=coat)
    d.rectangle([cx - 0.4 * hw, hy, cx + 0.4 * hw, st + 0.1 * u], fill=SKIN)
    if "ruff" in f:
        d.ellipse([cx - 1.3 * hw, st - 0.06 * u, cx + 1.3 * hw, st + 0.12 * u], fill=WHITE)
    if "cravat" in f:
        d.polygon([(cx - 0.5 * hw, st), (cx + 0.5 * hw, st), (cx, st + 0.28 * u)], fill=WHITE)
    if "collar" in f:
        d.polygon([(cx - 0.6 * hw, st - 0.02 * u), (cx + 0.6 * hw, st - 0.02 * u), (cx, st + 0.14 * u)], fill=WHITE)
    if "helmet" in f:
        ell(-1.15, -1.0, 1.15, 1.0, (28, 34, 52))
        ell(-0.8, -0.75, -0.1, -0.2, (110, 120, 150))
        return
    d.ellipse(head, fill=SKIN)
    # Hair and headwear over the head.
    if "hair" in f or "wild" in f or "wig" in f:
        d.chord([cx - 1.06 * hw, hy - 1.08 * hh, cx + 1.06 * hw, hy + 0.2 * hh], 180, 360, fill=hair)
    if "receding" in f:
        for side in (-1, 1):
            ell(side * 1.0 - 0.25, -0.5, side * 1.0 + 0.25, 0.35, hair)
    if "curls" in f:
        for side in (-1, 1):
            ell(side * 0.75 - 0.25, -0.6, side * 0.75 + 0.25, -0.1, hair)
    if "longbeard" in f:
        poly([(-1.0, 0.0), (1.0, 0.0), (0.75, 1.3), (0, 2.1), (-0.75, 1.3)], hair)
        ell(-0.35, 0.2, 0.35, 0.5, SKIN)
    if "beard" in f:
        d.chord([cx - 1.03 * hw, hy - 0.3 * hh, cx + 1.03 * hw, hy + 1.25 * hh], 0, 180, fill=hair)
        ell(-0.3, 0.42, 0.3, 0.66, SKIN)
    if "moustache" in f:
        ell(-0.45, 0.28, 0.45, 0.48, hair)
    if "goatee" in f:
        poly([(-0.25, 0.7), (0.25, 0.7), (0, 1.2)], hair)
    if "glasses" in f:
        for side in (-1, 1):
            d.ellipse([cx + (side * 0.42 - 0.3) * hw, hy - 0.3 * hh, cx + (side * 0.42 + 0.3) * hw, hy + 0.15 * hh],
                      outline=(50, 40, 30), width=max(2, round(0.015 * u)))
    if "bonnet" in f:
        d.chord([cx - 1.2 * hw, hy - 1.25 * hh, cx + 1.2 * hw, hy - 0.1 * hh], 180, 360, fill=WHITE)
    if "cap" in f and "curls" in f:
        d.chord([cx - 1.2 * hw, hy - 1.5 * hh, cx + 1.2 * hw, hy - 0.2 * hh], 180, 360, fill=WHITE)
    elif "cap" in f:
        ell(-1.05, -1.35, 1.05, -0.55, coat if "long" in f else hair)
    if "crown" in f:
        poly([(-0.55, -0.85), (-0.55, -1.45), (-0.28, -1.15), (0, -1.55), (0.28, -1.15), (0.55, -1.45), (0.55, -0.85)],
             GOLD)
    if "bicorne" in f:
        poly([(-2.3, -0.55), (-1.2, -1.3), (0, -1.75), (1.2, -1.3), (2.3, -0.55), (1.0, -0.75), (-1.0, -0.75)],
             (22, 22, 26))
        ell(-0.18, -1.3, 0.18, -0.95, (200, 50, 50))


def gallery_frame(canvas, region, plaque, colours, features, seed):
    """A gilt frame filling its click region (one pixel of parchment inside its
    edges) round a painted bust, with the name plaque under the picture."""
    s = SCALE
    x0, y0, x1, y1 = region
    fx0, fy0, fx1, fy1 = (x0 + 1) * s, (y0 + 1) * s, x1 * s, y1 * s        # frame, right/bottom exclusive
    shades = [(120, 84, 32), (170, 130, 54), (226, 194, 110), (196, 156, 70), (140, 100, 40), (96, 64, 26)]
    step = BORDER * s / len(shades)
    for i, c in enumerate(shades):
        k = round(i * step)
        canvas.d.rectangle([fx0 + k, fy0 + k, fx1 - 1 - k, fy1 - 1 - k], fill=c)
    px0, py0, px1 = fx0 + BORDER * s, fy0 + BORDER * s, fx1 - BORDER * s
    py1 = fy1 - (BORDER + PLAQUE) * s
    pic = painted_backdrop(px1 - px0, py1 - py0, colours[0], seed)
    bust(pic, colours, features)
    canvas.img.paste(pic.filter(ImageFilter.GaussianBlur(s * 0.3)), (px0, py0))
    canvas.d.rectangle([px0, py1, px1 - 1, fy1 - BORDER * s - 1], fill=(150, 112, 46))
    canvas.d.rectangle([px0 + s, py1 + 2 * s, px1 - 1 - s, fy1 - BORDER * s - 1 - s], fill=(234, 214, 160),
                       outline=(110, 78, 30), width=s // 2)
    font = ImageFont.truetype(FONTS + "DejaVuSans.ttf", 8 * s)
    canvas.d.text(((fx0 + fx1) / 2, (py1 + fy1 - BORDER * s) / 2), plaque, font=font, fill=INK, anchor="mm")


def gallery_title(canvas, box):
    """The page title in ink between two small flourishes, centred in `box`."""
    s = SCALE
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1 + 1) / 2 * s, (y0 + y1 + 1) / 2 * s
    font = ImageFont.truetype(FONTS + "DejaVuSerif-Bold.ttf", 19 * s)
    canvas.d.text((cx, cy), "On This Day", font=font, fill=INK, anchor="mm")
    for dy in (-17 * s, 17 * s):
        canvas.d.line([cx - 52 * s, cy + dy, cx - 6 * s, cy + dy], fill=INK, width=s)
        canvas.d.line([cx + 6 * s, cy + dy, cx + 52 * s, cy + dy], fill=INK, width=s)
        r = 3 * s
        canvas.d.polygon([(cx - r, cy + dy), (cx, cy + dy - r), (cx + r, cy + dy), (cx, cy + dy + r)], fill=INK)


def famous_people():
    """The On This Day page's picture: seventeen framed portraits round the
    page's text box, each in the click region that opens its person's article."""
    w, h = 571, 396
    canvas = Canvas(w, h, scale=SCALE)
    for seed, (region, plaque, *colours, features) in enumerate(GALLERY):
        gallery_frame(canvas, region, plaque, colours, features, 60 + seed)
    gallery_title(canvas, (206, 0, 363, 102))
    img = parchment(w, h).convert("RGBA")
    img.alpha_composite(canvas.reduce())
    save_jpg(img, "Backgrounds\\On This Day 2.jpg", quality=86)


def main():
    about()
    planets()
    mars()
    lunar_surface()
    earthrise()
    nebula()
    clouds()
    famous_people()
    save_jpg(photo("/usr/share/backgrounds/mate/nature/Dune.jpg", focus=(0.5, 0.6)), "Backgrounds\\Seashore.JPG")
    save_jpg(photo("/usr/share/backgrounds/Infinite-Sea_by_Aury88.jpg", focus=(0.5, 0.5)), "Backgrounds\\Sea3.JPG")


if __name__ == "__main__":
    main()
