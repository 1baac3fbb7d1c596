#!/usr/bin/env python3
"""Draws the story's pictures: the four unlock-notice pictures, the nineteen challenger
portraits and the marks of the story map, as PNG files under assets/sprites/.

    tools/make_story_pictures.py            # rewrites them all

Every picture is made of a few shapes drawn with signed distances (smooth edges, no library
needed beyond Python's own), so the art can be read and changed here.
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "sprites")


def rgb(hex_text, a=1.0):
    return (int(hex_text[0:2], 16) / 255, int(hex_text[2:4], 16) / 255, int(hex_text[4:6], 16) / 255, a)


class Picture:
    def __init__(self, size):
        self.w = self.h = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def blend(self, x, y, color, cover):
        if cover <= 0:
            return
        p = self.px[y * self.w + x]
        a = color[3] * min(1.0, cover)
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def shape(self, box, dist, color):
        """Fills where dist(x, y) < 0 (pixels), smoothing one pixel across the edge. `color` may
        be a function of (x, y) for gradients."""
        x0, y0, x1, y1 = (max(0, int(box[0]) - 2), max(0, int(box[1]) - 2), min(self.w, int(box[2]) + 3),
                          min(self.h, int(box[3]) + 3))
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = dist(x + 0.5, y + 0.5)
                cover = 0.5 - d
                if cover > 0:
                    self.blend(x, y, color(x, y) if callable(color) else color, cover)

    def circle(self, cx, cy, r, color):
        self.shape((cx - r, cy - r, cx + r, cy + r), lambda x, y: math.hypot(x - cx, y - cy) - r, color)

    def ring(self, cx, cy, r, width, color):
        self.shape((cx - r - width, cy - r - width, cx + r + width, cy + r + width),
                   lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2, color)

    def line(self, x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def d(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width / 2

        pad = width
        self.shape((min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad), d, color)

    def rounded(self, x0, y0, x1, y1, r, color):
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

        def d(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

        self.shape((x0, y0, x1, y1), d, color)

    def polygon(self, points, color):
        def d(x, y):
            inside = False
            best = 1e9
            n = len(points)
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
                ex, ey = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / ((ex * ex + ey * ey) or 1e-9)))
                best = min(best, math.hypot(x - (ax + t * ex), y - (ay + t * ey)))
            return -best if inside else best

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape((min(xs), min(ys), max(xs), max(ys)), d, color)

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in p)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def vertical(top, bottom, h):
    return lambda x, y: tuple(top[i] + (bottom[i] - top[i]) * y / h for i in range(4))


WHITE = (1, 1, 1, 1)


def badge(size, top, bottom):
    """The round badge all four notice pictures share."""
    p = Picture(size)
    c = size / 2
    p.circle(c, c + 6, c - 10, (0, 0, 0, 0.35))  # drop shadow
    p.circle(c, c, c - 12, vertical(top, bottom, size))
    p.ring(c, c, c - 16, 6, (1, 1, 1, 0.9))
    p.shape((0, 0, size, size * 0.5),
            lambda x, y: max(math.hypot(x - c, y - c) - (c - 24), y - c * 0.78), (1, 1, 1, 0.12))  # gloss
    return p


def wheel(p, cx, cy, r, color):
    p.ring(cx, cy, r, r * 0.34, color)
    p.circle(cx, cy, r * 0.22, color)


def trick_picture():
    p = badge(256, rgb("FFA62B"), rgb("D9560B"))
    # A rider on a bike standing on its back wheel.
    rear, front = (92, 184), (168, 112)
    wheel(p, *rear, 30, WHITE)
    wheel(p, *front, 30, WHITE)
    p.line(rear[0], rear[1], 140, 150, 11, WHITE)        # swing arm
    p.polygon([(118, 160), (150, 118), (170, 132), (144, 170)], WHITE)  # engine and tank
    p.line(150, 118, front[0], front[1], 10, WHITE)       # fork
    p.line(116, 146, 148, 110, 9, WHITE)                  # seat
    p.line(132, 132, 118, 88, 12, WHITE)                  # torso leaning back
    p.circle(112, 72, 15, WHITE)                          # helmet
    p.line(122, 100, 160, 104, 8, WHITE)                  # arm to the bars
    for sx, sy, r in ((58, 96, 9), (196, 182, 7), (190, 62, 6)):
        p.polygon([(sx, sy - r * 2), (sx + r * 0.5, sy - r * 0.5), (sx + r * 2, sy), (sx + r * 0.5, sy + r * 0.5),
                   (sx, sy + r * 2), (sx - r * 0.5, sy + r * 0.5), (sx - r * 2, sy), (sx - r * 0.5, sy - r * 0.5)],
                  (1, 0.97, 0.8, 1))
    return p


def upgrade_picture():
    p = badge(256, rgb("3FA0FF"), rgb("1A56B8"))
    c = 128
    # A gear behind a wrench.
    teeth = []
    for k in range(16):
        a = k * math.pi / 8
        r = 70 if k % 2 == 0 else 54
        for da in (-0.16, 0.16):
            teeth.append((c + 8 + r * math.cos(a + da), c - 8 + r * math.sin(a + da)))
    p.polygon(teeth, (1, 1, 1, 0.95))
    p.circle(c + 8, c - 8, 24, rgb("2B7BE0"))
    p.line(70, 186, 150, 106, 26, WHITE)  # the wrench's handle
    p.circle(156, 100, 30, WHITE)
    p.polygon([(150, 70), (178, 78), (168, 102), (146, 96)], rgb("2B7BE0"))  # its jaw
    p.circle(70, 186, 16, WHITE)
    p.circle(70, 186, 6, rgb("2B7BE0"))
    return p


def spot_picture():
    p = badge(256, rgb("4CD486"), rgb("16864A"))
    # A pin over a winding road.
    p.polygon([(40, 200), (216, 200), (180, 160), (76, 160)], (1, 1, 1, 0.35))
    p.line(128, 200, 128, 162, 4, (1, 1, 1, 0.8))
    p.circle(128, 96, 44, WHITE)
    p.polygon([(92, 118), (164, 118), (128, 184)], WHITE)
    p.circle(128, 96, 18, rgb("1E9B58"))
    return p


def bike_picture():
    p = badge(256, rgb("FF5C5C"), rgb("B31E2E"))
    rear, front = (82, 160), (180, 160)
    wheel(p, *rear, 32, WHITE)
    wheel(p, *front, 32, WHITE)
    p.polygon([(96, 150), (120, 108), (168, 104), (176, 124), (150, 156)], WHITE)  # tank and engine
    p.line(rear[0], rear[1], 126, 146, 10, WHITE)
    p.line(164, 104, front[0], front[1], 10, WHITE)
    p.line(70, 116, 128, 110, 12, WHITE)  # seat and tail
    p.line(156, 98, 176, 88, 8, WHITE)    # bars
    return p


# The story's challengers: the riders wear their own colours, the crash tests their dummy.
RIDERS = {
    1: ("3B82F6", "E5E7EB"), 3: ("A855F7", "FDE047"), 6: ("22C55E", "F97316"), 8: ("EF4444", "111827"),
    12: ("0EA5E9", "F43F5E"), 15: ("F59E0B", "1F2937"), 16: ("FF9419", "FFFFFF"), 17: ("991B1B", "FACC15"),
    18: ("111827", "DC2626"), 19: ("4C1D95", "22D3EE"),
}
CRASH_TESTS = (2, 4, 5, 7, 9, 10, 11, 13, 14)


def rider_portrait(number, main, trim, size=160):
    p = Picture(size)
    c = size / 2
    m, t = rgb(main), rgb(trim)
    p.rounded(4, 4, size - 4, size - 4, 26, vertical(rgb("2F3749"), rgb("141824"), size))
    p.circle(c, c - 4, 66, (m[0], m[1], m[2], 0.22))                       # a glow in the rider's colour
    dark = (m[0] * 0.6, m[1] * 0.6, m[2] * 0.6, 1)
    p.rounded(c - 58, c + 40, c + 58, size + 30, 30, dark)                  # shoulders
    p.line(c - 30, c + 52, c - 30, size, 8, t)                             # the jacket's stripe
    p.circle(c - 4, c - 6, 52, (1, 1, 1, 0.28))                            # rim light
    p.circle(c - 4, c - 6, 49, m)                                          # helmet shell, facing right
    p.rounded(c - 6, c + 14, c + 48, c + 46, 14, m)                        # chin bar
    p.line(c - 48, c - 22, c + 30, c - 40, 9, t)                           # stripe over the top
    p.rounded(c + 2, c - 16, c + 50, c + 12, 12, rgb("0B1020"))            # visor
    p.line(c + 12, c - 8, c + 38, c - 10, 4, (1, 1, 1, 0.5))               # its shine
    p.line(c + 10, c + 30, c + 40, c + 30, 4, (0, 0, 0, 0.35))             # vents
    return p


def dummy_portrait(number, size=160):
    p = Picture(size)
    stripes = lambda x, y: rgb("FACC15") if int((x + y) / 14) % 2 == 0 else rgb("111827")
    p.rounded(4, 4, size - 4, size - 4, 26, stripes)
    p.rounded(12, 12, size - 12, size - 12, 20, vertical(rgb("2A3142"), rgb("131722"), size))
    c = size / 2
    p.rounded(c - 14, c + 36, c + 14, c + 62, 6, rgb("E5B80B"))  # neck
    p.circle(c, c + 2, 46, rgb("FACC15"))                         # the dummy's head
    p.shape((c - 46, c - 44, c + 46, c + 48),                      # its black-and-yellow target
            lambda x, y: math.hypot(x - c, y - c + 2) - 20 if (x < c) == (y < c + 2) else 99, rgb("111827"))
    p.ring(c, c + 2, 20, 3, rgb("111827"))
    p.line(c - 46, c + 2, c + 46, c + 2, 3, (0.07, 0.09, 0.15, 0.6))
    return p


def lock_picture(size=64):
    """The padlock on levels and challengers not open yet."""
    p = Picture(size)
    c = size / 2
    p.ring(c, c - 6, 13, 6, rgb("D1D5DB"))                                # shackle
    p.rounded(c - 20, c - 4, c + 20, c + 24, 6, rgb("F3F4F6"))            # body
    p.circle(c, c + 8, 5, rgb("374151"))                                 # key hole
    p.line(c, c + 8, c, c + 16, 4, rgb("374151"))
    return p


def frame_picture(size=160):
    """The ring round the next level."""
    p = Picture(size)
    c = size / 2
    for k in range(6):
        p.ring(c, c, 60 + k * 2.5, 3, (1, 0.82, 0.24, 0.10))                 # soft glow
    p.ring(c, c, 58, 7, rgb("FFD23D"))
    p.ring(c, c, 58, 2, (1, 1, 1, 0.6))
    return p


def next_picture(size=96):
    """The marker over the next level: a pin pointing down at it."""
    p = Picture(size)
    c = size / 2
    p.circle(c, c - 12, 30, rgb("FF9419"))
    p.polygon([(c - 22, c + 6), (c + 22, c + 6), (c, c + 40)], rgb("FF9419"))
    p.circle(c, c - 12, 14, WHITE)
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "unlock_spot": spot_picture(), "unlock_trick": trick_picture(),
        "unlock_upgrade": upgrade_picture(), "unlock_bike": bike_picture(),
        "map_lock": lock_picture(), "map_frame": frame_picture(), "map_next": next_picture(),
    }
    for n in range(1, 20):
        pictures[f"challenger_{n}"] = dummy_portrait(n) if n in CRASH_TESTS else rider_portrait(n, *RIDERS[n])
    for name, picture in pictures.items():
        picture.save(os.path.join(OUT, name + ".png"))
        print("wrote", os.path.relpath(os.path.join(OUT, name + ".png")), file=sys.stderr)


if __name__ == "__main__":
    main()
