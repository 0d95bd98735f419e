"""Renders the recipes in art/fonts/ to bitmap fonts. All share one page, so that labels are drawn in one batch."""

import itertools
import os
import tomllib
from dataclasses import dataclass
from pathlib import Path

from . import pictures
from .job import ART, BakeError, Job

RECIPES = ART / "fonts" / "fonts.toml"
PAGE = "fonts/glyphs.png"
OVERSAMPLING = 4
MARGIN = 1  # clear pixels round a glyph, so that filtering never reads a neighbour
LINE_SPACING = 1.3
LEAST_KERNING = 0.04  # of the font's size; smaller adjustments are not worth their lines

ASCII = "".join(map(chr, range(0x20, 0x7F)))
CHARACTERS = {
    "numbers": " 0123456789+-/%:.,x$",
    "ascii": ASCII + "×…",
    "latin1": ASCII + "".join(map(chr, range(0xA1, 0x100))) + "‘’“”–…€",
}


@dataclass
class Recipe:
    name: str
    size: int
    typeface: str = "Mplus1-Black.otf"
    characters: str = "ascii"  # a key of CHARACTERS
    fill: tuple = ("#ffffff",)  # one colour, or those at the top and the foot of a capital
    outline: float = 0
    outline_color: str = "#5a2a0c"
    drop: int = 0  # how much thicker the outline is below


@dataclass
class Glyph:
    character: str
    image: object
    left: int  # from the pen
    top: int  # from the baseline, downwards
    advance: int
    corner: tuple = (0, 0)  # on the page


class Font:
    def __init__(self, recipe):
        from PIL import ImageFont

        self.recipe = recipe
        try:
            self.face = ImageFont.truetype(recipe.typeface, recipe.size * OVERSAMPLING)
        except OSError as error:
            raise BakeError(RECIPES, f"{recipe.name}: the typeface {recipe.typeface} is not installed") from error
        self.cap_height = -self.face.getbbox("H", anchor="ls")[1]
        self.glyphs = [self._render(character) for character in CHARACTERS[recipe.characters]]

    def describe(self, page_size):
        """The text of the .fnt file. Capitals sit in the middle of a line, so a centred label looks centred."""
        recipe = self.recipe
        height = round(recipe.size * LINE_SPACING)
        base = round((height + self.cap_height / OVERSAMPLING - recipe.drop) / 2)
        lines = [
            f'info face="{Path(recipe.typeface).stem}" size={recipe.size}',
            f"common lineHeight={height} base={base} scaleW={page_size[0]} scaleH={page_size[1]} pages=1",
            f'page id=0 file="{os.path.relpath(PAGE, Path(recipe.name).parent)}"',
        ]
        lines += [
            f"char id={ord(g.character)} x={g.corner[0]} y={g.corner[1]} width={g.image.width} height={g.image.height} "
            f"xoffset={g.left} yoffset={base + g.top} xadvance={g.advance}"
            for g in self.glyphs
        ]
        lines += [f"kerning first={ord(a)} second={ord(b)} amount={amount}" for a, b, amount in self._kernings()]
        return "\n".join(lines) + "\n"

    def _kernings(self):
        kerned = [g.character for g in self.glyphs if g.character in ASCII and not g.character.isdigit()]
        lengths = {character: self.face.getlength(character) for character in kerned}
        for a, b in itertools.product(kerned, repeat=2):
            amount = (self.face.getlength(a + b, features=["-liga"]) - lengths[a] - lengths[b]) / OVERSAMPLING
            if abs(amount) >= LEAST_KERNING * self.recipe.size:
                yield a, b, round(amount)

    def _render(self, character):
        from PIL import Image, ImageDraw

        recipe = self.recipe
        stroke = round(recipe.outline * OVERSAMPLING)
        box = self.face.getbbox(character, anchor="ls", stroke_width=stroke)
        left, top = (edge // OVERSAMPLING - MARGIN for edge in box[:2])
        right, bottom = (-(-edge // OVERSAMPLING) + MARGIN for edge in box[2:])
        size = ((right - left) * OVERSAMPLING, (bottom + recipe.drop - top) * OVERSAMPLING)
        pen_x, baseline = -left * OVERSAMPLING, -top * OVERSAMPLING

        def shape(stroke_width, drop):
            mask = Image.new("L", size)
            for y in range(baseline, baseline + drop * OVERSAMPLING + 1, OVERSAMPLING):
                ImageDraw.Draw(mask).text((pen_x, y), character, 255, self.face, "ls", stroke_width=stroke_width)
            return mask

        image = Image.new("RGBA", size)
        if stroke:
            image.paste(recipe.outline_color, mask=shape(stroke, recipe.drop))
        fill = self._gradient(size, baseline)
        fill.putalpha(shape(0, 0))
        image.alpha_composite(fill)
        # Letters stand a little apart, or each outline would bite into the letter before it.
        advance = round(self.face.getlength(character) / OVERSAMPLING + recipe.outline / 2)
        return Glyph(character, image.reduce(OVERSAMPLING), left, top, advance)

    def _gradient(self, size, baseline):
        from PIL import Image

        ramp = Image.new("L", (1, size[1]))
        ramp.putdata([min(255, max(0, 255 * (baseline - y) // self.cap_height)) for y in range(size[1])])
        upper, lower = (Image.new("RGBA", size, self.recipe.fill[end]) for end in (0, -1))
        return Image.composite(upper, lower, ramp.resize(size))


def read_recipes():
    try:
        return [Recipe(name, **keys) for name, keys in tomllib.loads(RECIPES.read_text()).items()]
    except (tomllib.TOMLDecodeError, TypeError) as error:
        raise BakeError(RECIPES, error) from error


def bake():
    from PIL import Image

    fonts = [Font(recipe) for recipe in read_recipes()]
    glyphs = [glyph for font in fonts for glyph in font.glyphs]
    packing = pictures.tightest_packing([glyph.image.size for glyph in glyphs])
    if not packing:
        raise BakeError(RECIPES, "the glyphs do not fit on one page")
    width, corners, height = packing
    page = Image.new("RGBA", (width, height))
    for glyph, corner in zip(glyphs, corners):
        glyph.corner = corner
        page.paste(glyph.image, corner)
    pictures.save(page, PAGE)
    for font in fonts:
        path = pictures.TARGET / font.recipe.name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(font.describe(page.size))


def jobs():
    yield Job("fonts", [Path(__file__), Path(pictures.__file__), RECIPES], bake)
