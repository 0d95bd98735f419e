"""Renders the drawings in art/pictures/ to loose pictures and sprite sheets; see docs/assets.md."""

import io
import os
import plistlib
import subprocess
import xml.etree.ElementTree as xml
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cache, partial
from pathlib import Path

from .job import ART, ASSETS, BakeError, Job

SVG = "{http://www.w3.org/2000/svg}"
SOURCES = ART / "pictures"
TARGET = ASSETS / "w640"
SHEET_WIDTHS = (256, 512, 768, 1024, 1536, 2048)
MAX_SHEET_HEIGHT = 2048
GUTTER = 1  # each picture's edge is repeated this far, so that filtering never reads a neighbour

xml.register_namespace("", SVG[1:-1])
xml.register_namespace("xlink", "http://www.w3.org/1999/xlink")


@dataclass
class Picture:
    name: str
    image: object
    insets: list[int]


@cache
def drawing(path):
    try:
        return xml.parse(path).getroot()
    except (xml.ParseError, OSError) as error:
        raise BakeError(path, error) from error


def with_includes(path):
    """The drawing's path, after those of the drawings whose <defs> it borrows."""
    return [SOURCES / name for name in drawing(path).get("data-include", "").split()] + [path]


def render(path, element):
    from PIL import Image

    document = xml.Element(f"{SVG}svg", {key: element.get(key) for key in ("width", "height")})
    document.set("viewBox", element.get("viewBox", f"0 0 {element.get('width')} {element.get('height')}"))
    for source in with_includes(path):
        document.extend(drawing(source).findall(f"{SVG}defs"))
    document.extend(element)
    result = subprocess.run(["rsvg-convert"], input=xml.tostring(document), capture_output=True)
    if result.returncode:
        raise BakeError(path, f"{element.get('id')}: {result.stderr.decode().strip()}")
    insets = [int(inset) for inset in element.get("data-insets", "").split()]
    return Picture(element.get("id"), Image.open(io.BytesIO(result.stdout)).convert("RGBA"), insets)


def render_all(paths):
    elements = [(path, element) for path in paths for element in drawing(path).findall(f"{SVG}svg")]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(lambda pair: render(*pair), elements))


def pack(sizes, width):
    """Places each (width, height) as low as it fits. Gives the corners and the height used."""
    skyline = [0] * width
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        w, h = sizes[index]
        steps = [x for x in range(width - w + 1) if x == 0 or skyline[x] != skyline[x - 1]]
        y, x = min((max(skyline[x : x + w]), x) for x in steps)
        skyline[x : x + w] = [y + h] * w
        corners[index] = (x, y)
    return corners, max(skyline)


def tightest_packing(sizes):
    """Gives (width, corners, height), or None when no sheet is large enough."""
    packings = [(width, *pack(sizes, width)) for width in SHEET_WIDTHS if width >= max(w for w, _ in sizes)]
    return min((p for p in packings if p[2] <= MAX_SHEET_HEIGHT), key=lambda p: p[0] * p[2], default=None)


def save(image, name):
    path = TARGET / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=92, subsampling=0)
    else:
        image.save(path)


def paste_with_gutter(sheet, image, x, y):
    for reach in ((1, 1), (-1, 1), (1, -1), (-1, -1), (1, 0), (-1, 0), (0, 1), (0, -1), (0, 0)):
        sheet.paste(image, (x + reach[0] * GUTTER, y + reach[1] * GUTTER))


def bake_sheet(name, paths):
    from PIL import Image

    pictures = render_all(paths)
    packing = tightest_packing([(p.image.width + 2 * GUTTER, p.image.height + 2 * GUTTER) for p in pictures])
    if not packing:
        raise BakeError(paths[0], f"the pictures of {name} do not fit on one sheet")
    width, corners, height = packing
    sheet = Image.new("RGBA", (width, height))
    frames = {}
    for picture, (left, top) in zip(pictures, corners):
        if picture.name in frames:
            raise BakeError(paths[0], f"{picture.name} is drawn twice on {name}")
        x, y = left + GUTTER, top + GUTTER
        paste_with_gutter(sheet, picture.image, x, y)
        frames[picture.name] = {"rect": f"{x} {y} {picture.image.width} {picture.image.height}"}
        if picture.insets:
            frames[picture.name]["insets"] = " ".join(map(str, picture.insets))
    save(sheet, f"{name}.png")
    (TARGET / f"{name}.plist").write_bytes(plistlib.dumps({"frames": frames}))


def bake_loose(paths):
    for picture in render_all(paths):
        save(picture.image, picture.name)


def jobs():
    def job(name, paths, bake):
        sources = {source for path in paths for source in with_includes(path)}
        return Job(f"pictures-{name}", [Path(__file__), *sources], partial(bake, paths))

    sheets = {}
    for path in sorted(SOURCES.rglob("*.svg")):
        if sheet := drawing(path).get("data-sheet"):
            sheets.setdefault(sheet, []).append(path)
        elif drawing(path).find(f"{SVG}svg") is not None:
            yield job("-".join(path.relative_to(SOURCES).with_suffix("").parts), [path], bake_loose)
    for sheet, paths in sheets.items():
        yield job(Path(sheet).name, paths, partial(bake_sheet, sheet))
