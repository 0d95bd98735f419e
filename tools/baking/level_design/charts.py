"""The pictures of docs/levels.md: the measured curve, and every board in the game's own art."""

import plistlib
from statistics import mean

from ..job import ASSETS
from .model import COLOURS, SIZE

PAPER, INK, FAINT = "#fffaf0", "#4a3420", "#f3e9d5"
GREEDY, RANDOM, BOSS = "#2a7ab8", "#b0a08a", "#d2402f"

PLOT_LEFT, PLOT_TOP, PLOT_HEIGHT, LEVEL_WIDTH = 50, 56, 360, 5.5

CELL = 19
MARGIN = 12
CAPTION = 20
BOARDS_IN_A_ROW = 10
SHEETS = ("cellmap", "ui_boosters")
GROUND_FRAMES = {"butter": "butter", "grass": "energy", "earth": "addle"}
ICE_FRAMES = {1: "ice_one", 2: "ice_tengtiao"}
PIECE_FRAMES = {
    **{colour: f"spirit_{colour}_open" for colour in COLOURS}, "chocolate": "chocolate",
    "egg1": "dou3", "egg2": "dou2", "egg3": "dou1", "flower": "quan1", "box": "chocolate_0", "stone": "stone",
    "donut": "quanquan1", "bomb": "item1", "three-line": "item2", "air-drop": "item9", "row-line": "item6",
    "column-line": "item6_rotation", "collect-all": "item8",
}


def curve(levels, chapters, greedy, random):
    """An SVG of the share of runs won, by level."""
    def x(number):
        return round(PLOT_LEFT + (number - 0.5) * LEVEL_WIDTH, 1)

    def y(share):
        return round(PLOT_TOP + (1 - share) * PLOT_HEIGHT, 1)

    def line(points, colour, width):
        path = " ".join(f"{x(number)},{y(share)}" for number, share in points)
        return f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'

    def text(left, top, words, colour=INK, anchor="middle"):
        return f'<text x="{left}" y="{top}" fill="{colour}" text-anchor="{anchor}">{words}</text>'

    width, height = x(len(levels)) + 20, y(0) + 32
    parts = [f'<rect width="{width}" height="{height}" fill="{PAPER}"/>']
    for chapter, numbers in chapters.items():
        if chapter % 2:
            parts.append(f'<rect x="{x(numbers[0] - 0.5)}" y="{PLOT_TOP}" width="{len(numbers) * LEVEL_WIDTH}" '
                         f'height="{PLOT_HEIGHT}" fill="{FAINT}"/>')
        parts.append(text(x(mean(numbers)), y(0) + 20, f"{numbers[0]}–{numbers[-1]}"))
    for share in (0, 0.2, 0.4, 0.6, 0.8, 1):
        parts += [line([(0.5, share), (len(levels) + 0.5, share)], RANDOM, 0.4),
                  text(PLOT_LEFT - 6, y(share) + 4, f"{share:.0%}", anchor="end")]
    parts += [line(random.items(), RANDOM, 1.2), line(greedy.items(), GREEDY, 1.6)]
    for numbers in chapters.values():
        average = mean(greedy[number] for number in numbers)
        parts += [line([(numbers[0] - 0.5, average), (numbers[-1] + 0.5, average)], INK, 2),
                  f'<circle cx="{x(numbers[-1])}" cy="{y(greedy[numbers[-1]])}" r="4" fill="{BOSS}"/>']
    legend = [("Runs won, by level:", INK), ("— greedy player", GREEDY), ("— its chapter average", INK),
              ("● boss", BOSS), ("— random player", RANDOM)]
    parts += [text(PLOT_LEFT + 190 * index, 32, *entry, anchor="start") for index, entry in enumerate(legend)]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
            'font-size="14">\n' + "\n".join(parts) + "\n</svg>\n")


def load_frames():
    from PIL import Image

    frames = {}
    for sheet in SHEETS:
        path = ASSETS / "w640" / "ui" / f"{sheet}.plist"
        page = Image.open(path.with_suffix(".png")).convert("RGBA")
        for name, frame in plistlib.loads(path.read_bytes())["frames"].items():
            left, top, width, height = map(int, frame["rect"].split())
            picture = page.crop((left, top, left + width, top + height))
            frames[name.removesuffix(".png")] = picture.resize((CELL, CELL), Image.LANCZOS)
    return frames


def cell_frames(cell, row, col):
    piece = f"spirit_{cell.piece}_pollute" if cell.is_polluted else PIECE_FRAMES.get(cell.piece)
    return filter(None, (f"gz_0{(row + col) % 2 + 1}", GROUND_FRAMES.get(cell.ground), piece, ICE_FRAMES.get(cell.ice)))


def contact_sheet(levels):
    """Every board as it is drawn, without the pieces that are dealt at random."""
    from PIL import Image, ImageDraw, ImageFont

    frames = load_frames()
    font = ImageFont.truetype("Mplus1-Bold.otf", 12)
    width, height = SIZE * CELL + MARGIN, SIZE * CELL + MARGIN + CAPTION
    rows = -(-len(levels) // BOARDS_IN_A_ROW)
    sheet = Image.new("RGBA", (width * BOARDS_IN_A_ROW + MARGIN, height * rows + MARGIN), PAPER)
    for index, level in enumerate(levels):
        left, top = MARGIN + index % BOARDS_IN_A_ROW * width, MARGIN + index // BOARDS_IN_A_ROW * height
        ImageDraw.Draw(sheet).text((left, top), f"{level.number} {level.title}", BOSS if level.boss else INK, font)
        for (row, col), cell in level.cells().items():
            for name in cell_frames(cell, row, col):
                sheet.alpha_composite(frames[name], (left + col * CELL, top + CAPTION + row * CELL))
    return sheet.convert("RGB").quantize(method=Image.FASTOCTREE)
