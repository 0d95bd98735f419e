"""Renders the recipes and scores in art/sound/ to MP3 files; see docs/sound.md."""

from functools import partial
from pathlib import Path

from .job import ART, ASSETS, Job

SOURCES = ART / "sound"


def bake_effects(path):
    from .audio import effects, studio

    for name, samples in effects.render_all(path):
        studio.write_mp3(samples, ASSETS / "sounds" / f"{name}.mp3")


def bake_music(path):
    from .audio import music, studio

    studio.write_mp3(music.render(path), ASSETS / "music" / f"{path.stem}.mp3")


def jobs():
    baker = [Path(__file__), *Path(__file__).with_name("audio").glob("*.py")]
    for path in sorted(SOURCES.glob("effects/*.recipes")):
        yield Job(f"sounds-{path.stem}", [path, *baker], partial(bake_effects, path))
    for path in sorted(SOURCES.glob("music/*.score")):
        yield Job(f"music-{path.stem}", [path, *baker], partial(bake_music, path))
