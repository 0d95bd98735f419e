"""Bakes art/map/world.toml into the layout of the world map. The form is described in docs/map.md."""

import itertools
import json
import math
import tomllib
from pathlib import Path

from . import pictures
from .job import ART, ASSETS, BakeError, Job
from .map_design.plot import WIDTH, Plot, Prop
from .map_design.road import RADIUS, Road

SOURCE = ART / "map" / "world.toml"
DRAWINGS = pictures.SOURCES / "map"
TARGET = ASSETS / "w640" / "map" / "MapMission.json"

MIDDLE = WIDTH / 2
FOOT = 150  # the land below the first chapter
SUMMIT = 340  # and above the last
LEAD_IN, LEAD_OUT = 100, 170  # the straight road at either end of a chapter
FIRST_LEVEL, LAST_LEVEL = 150, 180  # how far along the road from those ends
LEVEL_GAP = 125
LAST_CLEAR_LEVEL = 100
ARC_TILE = math.radians(30) * RADIUS  # the length of road that road_arc.png draws
BAND = 400  # scenery is grouped in panels this high, which the scroll view skips when out of sight
PATCH_STEP = 130
LAYERS = ("ground", "patches", "borders", "verges", "road", "paving", "props", "names")


def pair(point, digits=None):
    return [round(point.real, digits), round(point.imag, digits)]


def image(name, at, **keys):
    return {"type": "image", "picture": f"map_{name}.png", "at": at, **{k: v for k, v in keys.items() if v}}


def rotation(heading):
    """For a tile whose road runs to the right."""
    return round(-math.degrees(heading), 2)


def picture_sizes():
    elements = (e for path in DRAWINGS.glob("*.svg") for e in pictures.drawing(path).findall(f"{pictures.SVG}svg"))
    return {e.get("id").removeprefix("map_").removesuffix(".png"): complex(int(e.get("width")), int(e.get("height")))
            for e in elements}


class Chapter:
    """One entry of the source, laid out upwards from where the road before it ended."""

    def __init__(self, source, start):
        self.source = source
        self.start = start
        self.road = Road(start)
        self.road.climb(LEAD_IN)
        for x, rise in source["sweeps"]:
            self.road.sweep(x, rise)
        self.road.climb(LEAD_OUT)
        self.bottom, self.top = round(start.imag), round(self.road.end.imag)
        step = (self.road.length - FIRST_LEVEL - LAST_LEVEL) / (source["levels"] - 1)
        self.stops = [FIRST_LEVEL + step * index for index in range(source["levels"])]
        self.buttons = [self.road.pose(stop)[0] for stop in self.stops]
        if any(abs(a - b) < LEVEL_GAP for a, b in itertools.combinations(self.buttons, 2)):
            raise ValueError(f"the road of {source['name']} is too short for its levels")


class Scenery:
    """Collects widgets by layer. Their "at" is a point on the whole map until panels() groups them."""

    def __init__(self, borders):
        self._borders = borders
        self._sizes = picture_sizes()
        self._layers = {layer: [] for layer in LAYERS}

    def add_chapter(self, number, chapter):
        source = chapter.source
        plot = Plot(number, chapter.bottom + 62, chapter.top - 125, chapter.road.points(20), chapter.buttons)
        self.add_ground(source, chapter.bottom, chapter.top)
        self._add_patches(source, plot, (chapter.top - chapter.bottom) // PATCH_STEP)
        self._add_border(chapter)
        self.add_road(source, chapter.road)
        self._add_paving(chapter)
        self._add_sign(number, chapter, plot)
        self._add_props(source, plot)

    def add_ground(self, source, bottom, top):
        for low in range(bottom, top, BAND):
            size = complex(WIDTH, min(BAND, top - low))
            self._add("ground", "fill", low * 1j + size / 2, size=pair(size), color=source["ground"][0])

    def add_road(self, source, road):
        tiles = (("verges", "verge", source["road"][1]), ("road", "road", source["road"][0]))
        for stretch, (layer, tile, color) in itertools.product(road.stretches, tiles):
            if stretch.turn:
                self._add_bend(layer, f"{tile}_arc", stretch, color)
            else:
                at, heading = stretch.pose(stretch.length / 2)
                size = [round(stretch.length) + 4, round(self._size(tile).imag)]
                self._add(layer, tile, at, size=size, rotation=rotation(heading), color=color)

    def add_fixed(self, props, height):
        for name, x, y in props:
            self._size(name)
            self._add("props", name, complex(x, height + y))

    def panels(self):
        for widgets in self._layers.values():
            # Bands follow the order of the widgets, so that nearer props stay in front.
            for band, members in itertools.groupby(widgets, lambda widget: widget["at"].imag // BAND):
                corner = band * BAND * 1j
                children = [{**widget, "at": pair(widget["at"] - corner, 1)} for widget in members]
                yield {"type": "panel", "at": pair(corner), "size": [WIDTH, BAND], "children": children}

    def _size(self, name):
        if name not in self._sizes:
            raise ValueError(f"map_{name}.png is not drawn")
        return self._sizes[name]

    def _add(self, layer, name, at, **keys):
        self._layers[layer].append(image(name, at, **keys))

    def _add_bend(self, layer, tile, stretch, color):
        """The tiles overlap by as much as it takes to end where the bend does."""
        if stretch.length < ARC_TILE:
            raise ValueError(f"the bend at {pair(stretch.start)} is too slight to draw")
        count = math.ceil(stretch.length / ARC_TILE)
        for index in range(count):
            at, heading = stretch.pose(ARC_TILE / 2 + (stretch.length - ARC_TILE) * index / max(count - 1, 1))
            self._add(layer, tile, at, rotation=rotation(heading + math.pi * (stretch.turn > 0)), color=color)

    def _add_patches(self, source, plot, count):
        points = sorted((plot.any_point(self._size("patch") * 2) for _ in range(count)), key=lambda point: point.imag)
        for at, color in zip(points, itertools.cycle(source["ground"][1:])):
            self._add("patches", "patch", at, scale=round(plot.between(1.6, 2.8), 1), color=color)

    def _add_border(self, chapter):
        if "border" not in chapter.source:
            return
        border = self._borders[chapter.source["border"]]
        for strip in border["strips"]:
            color = chapter.source["ground"][0] if strip.get("color") == "ground" else strip.get("color")
            size = [WIDTH, round(self._size(strip["picture"]).imag)]
            self._add("borders", strip["picture"], complex(MIDDLE, chapter.bottom + strip["y"]), size=size, color=color)
        self._add("paving", border["crossing"], chapter.start + border.get("crossing_y", 0) * 1j)
        self.add_fixed(border.get("props", []), chapter.bottom)

    def _add_paving(self, chapter):
        name, color = chapter.source["paving"]
        for before, after in itertools.pairwise(chapter.stops):
            at, heading = chapter.road.pose((before + after) / 2)
            self._add("paving", name, at, rotation=rotation(heading), color=color)
        self._add("paving", "arena", chapter.buttons[-1])

    def _add_sign(self, number, chapter, plot):
        x = chapter.start.real + math.copysign(275, chapter.source["sweeps"][0][0] - chapter.start.real)
        at = complex(x, chapter.bottom + 112)
        plot.props.append(Prop("sign", at, self._size("sign"), is_landmark=True))
        self._layers["names"] += [
            {"style": "buttonText", "text": f"Chapter {number}", "at": at + 39j, "scale": 0.5},
            {"style": "buttonText", "text": chapter.source["name"], "at": at + 1j, "fit": [212, 34]}]

    def _add_props(self, source, plot):
        for name in source.get("landmarks", []):
            plot.add_landmark(name, self._size(name))
        # The kinds take turns, so that the first does not use up the room; small things fill the gaps at the end.
        for group in ("props", "litter"):
            counts = source.get(group, {})
            turns = sorted((index / count, name) for name, count in counts.items() for index in range(count))
            for _, name in turns:
                plot.add_if_room(name, self._size(name) * round(plot.between(0.72, 1), 2))
        for prop in sorted(plot.props, key=lambda prop: -prop.foot):
            scale = round(prop.size.real / self._size(prop.name).real, 2)
            self._add("props", prop.name, prop.at, scale=scale != 1 and scale)


def cloud_panel(buttons, height):
    """Mist from just above the last clear level to the top. Its scalloped edge passes between that level and the next."""
    clear, hidden = buttons[:LAST_CLEAR_LEVEL], buttons[LAST_CLEAR_LEVEL:]
    bottom = round(max(button.imag for button in clear)) + 48
    if min(button.imag for button in hidden) < bottom + 60:
        raise ValueError(f"the road must climb steeply after level {LAST_CLEAR_LEVEL}, to make room for the mist")
    edge, depth = 120, height - bottom
    children = [image("fill", [MIDDLE, (edge + depth) / 2], size=[WIDTH, depth - edge + 2], color="#e3edfc"),
                image("mist", [MIDDLE, edge / 2], size=[WIDTH, edge])]
    for index, y in enumerate(range(edge + 90, depth, 150)):
        children.append(image("billow", [index * 397 % WIDTH, y], scale=1.5 + index % 3 / 4))
    for index, x in enumerate(range(20, WIDTH, 120)):
        children.append(image("cloud", [x, 66 + index % 2 * 16], scale=1.3))
    on_notice = [*(image("balloons", [x, 150], scale=1.2, z=-1) for x in (50, 280)),
                 {"style": "bodyText", "text": f"The mist lifts\nafter level {LAST_CLEAR_LEVEL}", "at": ["50%", "50%"]}]
    children.append({"name": "coming_soon", **image("notice", [MIDDLE, 200], size=[330, 124], children=on_notice)})
    return {"type": "panel", "name": "allmap_cloudPanel", "at": [0, bottom], "size": [WIDTH, depth], "z": 3,
            "children": children}


def layout(world):
    scenery = Scenery(world["borders"])
    first, last = world["chapters"][0], world["chapters"][-1]
    road = Road(complex(world["start"], 0))
    road.climb(FOOT)
    scenery.add_ground(first, 0, FOOT)
    scenery.add_road(first, road)

    buttons = []
    for number, source in enumerate(world["chapters"], 1):
        chapter = Chapter(source, road.end)
        scenery.add_chapter(number, chapter)
        buttons += chapter.buttons
        road = chapter.road
    height = chapter.top + SUMMIT
    scenery.add_ground(last, chapter.top, height)
    scenery.add_fixed(world["foot"], 0)
    scenery.add_fixed(world["summit"], chapter.top)

    placeholders = [{"type": "button", "name": f"mission{n}", "at": pair(at)} for n, at in enumerate(buttons, 1)]
    window = ["100%", "100%"]
    scroll = {"type": "scroll", "name": "ScrollView", "size": window, "innerHeight": height,
              "children": [*scenery.panels(), *placeholders, cloud_panel(buttons, height)]}
    return {"type": "panel", "size": window, "sheets": ["map/map_props"], "children": [scroll]}


def bake():
    try:
        root = layout(tomllib.loads(SOURCE.read_text()))
    except KeyError as error:
        raise BakeError(SOURCE, f"{error} is missing") from error
    except ValueError as error:
        raise BakeError(SOURCE, error) from error
    text = json.dumps(root, separators=(",", ":")).replace(".0,", ",").replace(".0]", "]")
    TARGET.parent.mkdir(exist_ok=True)
    TARGET.write_text(text.replace("},{", "},\n{") + "\n")


def jobs():
    code = [Path(__file__), *Path(__file__).with_name("map_design").glob("*.py")]
    return [Job("world-map", [SOURCE, *DRAWINGS.glob("*.svg"), *code], bake)]
