"""Performs a score and mixes it into a seamless loop."""

from dataclasses import replace
from random import Random

from ..job import BakeError
from . import studio
from .instruments import sampler
from .score import Score

LOUDNESS = -23
TOUCH = 5  # velocities stray this far, as a player's do


def render_track(track):
    random = Random(0)
    notes = [replace(note, velocity=note.velocity + random.randint(-TOUCH, TOUCH)) for note in track.notes]
    samples = studio.panned(sampler().play(track.instrument, notes), track.pan)
    return samples * studio.gain(track.level - studio.loudness(samples))


def render(path):
    score = Score(path)
    stems = []
    for name, track in score.tracks.items():
        try:
            stems.append(render_track(track))
        except (KeyError, ValueError) as error:
            raise BakeError(path, f"cannot play the track {name}: {error}") from error
    performance = studio.with_reverb(studio.mix(stems), amount=0.32, seconds=1.5)
    loop = studio.wrapped(performance, studio.frames(score.seconds()))
    return loop * studio.gain(LOUDNESS - studio.loudness(loop))
