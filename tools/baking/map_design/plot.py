"""Finds room for a chapter's props, clear of the road, the level buttons and each other."""

import random
from dataclasses import dataclass

from .road import HALF_WIDTH

WIDTH = 640
BUTTON_REACH = 58  # a boss button, or a plain one with its stars
LANDMARK_TRIES = 1500
PROP_TRIES = 150
TWIN_GAP = 480  # between two of the same landmark
HUDDLE = 0.68  # props may stand this share of their sizes apart, so that trees make groves


@dataclass
class Prop:
    name: str
    at: complex
    size: complex
    is_landmark: bool = False

    @property
    def foot(self):
        return self.at.imag - self.size.imag / 2

    def distance_to(self, point, share=1):
        """From the edge of the prop's box, shrunk to that share."""
        offset, half = point - self.at, self.size * share / 2
        return abs(complex(max(abs(offset.real) - half.real, 0), max(abs(offset.imag) - half.imag, 0)))

    def crowds(self, other):
        offset = other.at - self.at
        if self.is_landmark and self.name == other.name:
            return abs(offset) < TWIN_GAP
        reach = (self.size + other.size) / 2 * (0.95 if self.is_landmark or other.is_landmark else HUDDLE)
        return abs(complex(offset.real / reach.real, offset.imag / reach.imag)) < 1


class Plot:
    """The land between two heights. The same seed gives the same places."""

    def __init__(self, seed, bottom, top, road_points, buttons):
        self.props = []
        self._random = random.Random(seed)
        self._bottom, self._top = bottom, top
        self._road_points, self._buttons = road_points, buttons

    def add_landmark(self, name, size):
        """Takes the roomiest place that is wholly in view."""
        tries = (Prop(name, self.any_point(size, size.real / 2 + 8), size, True) for _ in range(LANDMARK_TRIES))
        best = max(filter(self._is_free, tries), key=self._room, default=None)
        if not best:
            raise ValueError(f"there is no room for {name}")
        self.props.append(best)

    def add_if_room(self, name, size):
        tries = (Prop(name, self.any_point(size), size) for _ in range(PROP_TRIES))
        if prop := next(filter(self._is_free, tries), None):
            self.props.append(prop)

    def any_point(self, size, margin=0):
        lowest, highest = self._bottom + size.imag / 2, self._top - size.imag / 4
        return complex(self.between(margin, WIDTH - margin), self.between(lowest, highest))

    def between(self, low, high):
        return low + (high - low) * self._random.random()

    def _is_free(self, prop):
        return not any(map(prop.crowds, self.props)) and self._room(prop) > 0

    def _room(self, prop):
        # Drawings leave their boxes' corners empty, so a box may hang over the verge, though never over a button.
        from_road = min(prop.distance_to(point, 0.8) for point in self._road_points) - HALF_WIDTH
        return min(from_road, min(map(prop.distance_to, self._buttons)) - BUTTON_REACH)
