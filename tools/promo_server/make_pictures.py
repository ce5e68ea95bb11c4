#!/usr/bin/env python3
"""Draws the sample promotion pictures: one SVG per app and kind in content/promo/svg/, rendered
to the served PNG/JPG files under content/promo/ (rsvg-convert, ImageMagick for JPG).
Run from the repository root after changing the sample apps."""
import ctypes
import pathlib
import subprocess

ROOT = pathlib.Path("content")
ART = ROOT / "promo" / "svg"
SERVED = ROOT / "promo"

# Made-up apps of the sample feeds: id, short name, colour, second colour, shape.
APPS = [
    (21, "Dragon Bakery", "#e8743b", "#ffd27a", "circle"),
    (22, "Moon Garden", "#3b5be8", "#d8e0ff", "moon"),
    (23, "Pirate Puzzles", "#2a9d8f", "#f4e3b5", "square"),
    (24, "Robot Zoo", "#8a8f99", "#c6f0ff", "square"),
    (25, "Snowy Farm", "#5fa8d3", "#ffffff", "circle"),
    (26, "Rocket Cars", "#d62839", "#ffe066", "star"),
    (27, "Tea Party", "#c77dff", "#fff0f6", "circle"),
    (28, "Deep Sea", "#1d3557", "#a8dadc", "moon"),
    (29, "Dino Dig", "#6a994e", "#f2e8cf", "star"),
    (30, "Magic Train", "#7b2cbf", "#ffd6ff", "square"),
]


def shape(kind, cx, cy, r, fill):
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
    if kind == "square":
        return f'<rect x="{cx - r}" y="{cy - r}" width="{2 * r}" height="{2 * r}" rx="{r // 4}" fill="{fill}"/>'
    if kind == "moon":
        return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
                f'<circle cx="{cx + r // 2}" cy="{cy - r // 3}" r="{r * 4 // 5}" fill-opacity="0.35" fill="#000"/>')
    pts = []
    import math
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = math.pi / 2 + k * math.pi / 5
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def label(x, y, size, text, fill="#fff"):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{fill}" stroke="#00000055" stroke-width="1">{text}</text>')


def pictures(app):
    aid, name, c1, c2, kind = app
    initials = "".join(w[0] for w in name.split())
    yield f"icon_{aid}", "ad2/Texture", ".png", svg(100, 100,
        f'<rect width="100" height="100" rx="22" fill="{c1}"/>' + shape(kind, 50, 44, 26, c2) + label(50, 90, 20, initials))
    yield f"round_{aid}", "adtop/Texture", ".png", svg(82, 82,
        f'<circle cx="41" cy="41" r="40" fill="{c1}"/>' + shape(kind, 41, 36, 20, c2) + label(41, 72, 16, initials))
    yield f"poster_{aid}", "ad2/Texture", ".jpg", svg(556, 268,
        f'<rect width="556" height="268" fill="{c1}"/><rect y="190" width="556" height="78" fill="{c2}" fill-opacity="0.5"/>'
        + shape(kind, 120, 110, 70, c2) + shape(kind, 470, 70, 30, c2) + label(330, 130, 40, name) + label(278, 245, 26, "New!", c1))
    for lang, text in (("en", name), ("cn", initials)):
        yield f"button_{aid}_{lang}", "ad2/Texture", ".png", svg(240, 200,
            f'<rect x="4" y="4" width="232" height="192" rx="36" fill="{c1}" stroke="#fff" stroke-width="8"/>'
            + shape(kind, 120, 84, 50, c2) + label(120, 180, 24 if lang == "en" else 36, text))


def to_jpg(png, out):
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img.IMG_Load.restype = ctypes.c_void_p
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    img.IMG_SaveJPG.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    surface = img.IMG_Load(str(png).encode())
    if not surface or img.IMG_SaveJPG(surface, str(out).encode(), 85) != 0:
        raise SystemExit(f"cannot write {out}")
    sdl.SDL_FreeSurface(surface)


def main():
    ART.mkdir(parents=True, exist_ok=True)
    for app in APPS:
        for stem, folder, ext, text in pictures(app):
            src = ART / f"{stem}.svg"
            src.write_text(text)
            out = SERVED / folder / f"{stem}{ext}"
            out.parent.mkdir(parents=True, exist_ok=True)
            png = out if ext == ".png" else out.with_suffix(".tmp.png")
            subprocess.run(["rsvg-convert", "-o", str(png), str(src)], check=True)
            if ext == ".jpg":
                to_jpg(png, out)
                png.unlink()


if __name__ == "__main__":
    main()
