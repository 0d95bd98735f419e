"""The road, as straights and arcs of one radius, so that two tiles can draw all of it.

Points are complex numbers with y up; headings are radians, anticlockwise from the right."""

import cmath
import math
from dataclasses import dataclass

RADIUS = 100  # of every bend, as road_arc.png is drawn
HALF_WIDTH = 42
UP = math.pi / 2


@dataclass
class Stretch:
    start: complex
    heading: float
    length: float
    turn: int = 0  # 1 to the left, -1 to the right

    def pose(self, distance):
        """The point and the heading at that distance from the start."""
        if not self.turn:
            return self.start + cmath.rect(distance, self.heading), self.heading
        heading = self.heading + self.turn * distance / RADIUS
        to_centre = self.turn * 1j * RADIUS
        return self.start + to_centre * (cmath.rect(1, self.heading) - cmath.rect(1, heading)), heading


class Road:
    """Grows from its start, heading up again after every step."""

    def __init__(self, start):
        self.stretches = []
        self.end = start
        self.length = 0
        self._heading = UP

    def climb(self, rise):
        self._extend(rise)

    def sweep(self, x, rise):
        """Bends towards x, runs straight, and bends back."""
        turn = 1 if x < self.end.real else -1
        between_centres = complex(abs(x - self.end.real) - 2 * RADIUS, rise)
        if abs(between_centres) <= 2 * RADIUS:
            raise ValueError(f"the sweep to {x} needs more rise than {rise}")
        slope = cmath.phase(between_centres) - math.asin(2 * RADIUS / abs(between_centres))
        bend = (UP - slope) * RADIUS
        self._extend(bend, turn)
        self._extend(math.sqrt(abs(between_centres) ** 2 - (2 * RADIUS) ** 2))
        self._extend(bend, -turn)

    def pose(self, distance):
        for stretch in self.stretches[:-1]:
            if distance <= stretch.length:
                return stretch.pose(distance)
            distance -= stretch.length
        return self.stretches[-1].pose(distance)

    def points(self, step):
        return [self.pose(distance)[0] for distance in range(0, int(self.length), step)]

    def _extend(self, length, turn=0):
        self.stretches.append(Stretch(self.end, self._heading, length, turn))
        self.end, self._heading = self.stretches[-1].pose(length)
        self.length += length
