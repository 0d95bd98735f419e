"""A unit of baking, and the stamp that tells whether its sources changed since it last ran."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
ASSETS = ROOT / "assets"


class BakeError(Exception):
    """A mistake in a source. The message names the file and the reason."""

    def __init__(self, path, reason, line=None):
        super().__init__(f"{Path(path).relative_to(ROOT)}{f':{line}' if line else ''}: {reason}")


@dataclass
class Job:
    name: str
    sources: list[Path]  # everything that decides the result, the baker's own file included
    bake: Callable[[], None]

    def is_stale(self):
        return not self._stamp().exists() or self._stamp().read_text() != self._digest()

    def run(self):
        self.bake()
        self._stamp().write_text(self._digest())

    def _stamp(self):
        return ART / "stamps" / self.name

    def _digest(self):
        digest = hashlib.sha256()
        for source in sorted(self.sources):
            digest.update(source.relative_to(ROOT).as_posix().encode() + source.read_bytes())
        return digest.hexdigest() + "\n"
