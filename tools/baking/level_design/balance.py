"""How often each level should be won, and asking the test player how often it is."""

import csv
import subprocess
from collections import defaultdict
from dataclasses import dataclass
from statistics import mean

from ..job import ASSETS, ROOT
from .model import CHAPTER_LENGTHS

FIRST_CHAPTER_WINS = 0.91
LAST_CHAPTER_WINS = 0.41
# How far each pace lies from its chapter's average, as a share of the room there is on the nearer side of it.
PACE_SWINGS = {"lesson": 0.7, "easy": 0.38, "fair": 0.0, "hard": -0.3}
TUTORIAL_LEVELS = range(1, 5)
TUTORIAL_WINS = 1.0
TUTORIAL_SPARE_MOVES = 5  # someone on their first game plays worse than the bot
TWO_STAR_SHARE = 0.5  # of the wins, with two stars or more
THREE_STAR_SHARE = 0.2
# Tuning plays seeds from 1 up, so these have had no say in it.
FIRST_FRESH_SEED = 1_000_001


def target_wins(level, levels):
    if level.number in TUTORIAL_LEVELS:
        return TUTORIAL_WINS
    progress = (level.chapter - 1) / (len(CHAPTER_LENGTHS) - 1)
    average = FIRST_CHAPTER_WINS + (LAST_CHAPTER_WINS - FIRST_CHAPTER_WINS) * progress
    usual_swing = mean(PACE_SWINGS[other.pace] for other in levels if other.chapter == level.chapter)
    return average + (PACE_SWINGS[level.pace] - usual_swing) * min(average, 1 - average)


@dataclass
class Run:
    won: int
    stars: int
    moves_used: int
    finish_percent: int


def add_bot_options(parser, runs):
    parser.add_argument("--runs", type=int, default=runs, help="runs of each level (default: %(default)s)")
    parser.add_argument("--jobs", type=int, help="processes to play in (default: one for each core)")
    parser.add_argument("--playtest", default=ROOT / "build/release/playtest", help="the program that holds the bot")


def play(options, first, last, seed=1, policy="greedy", assets=ASSETS):
    """The runs of each level, by its number. A stuck run ends the program, after the bot has said how to replay it."""
    command = [options.playtest, "bot", "--details", "--levels", f"{first}-{last}", "--runs", options.runs,
               "--seed", seed, "--policy", policy, "--assets", assets]
    if options.jobs:
        command += ["--jobs", options.jobs]
    try:
        bot = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise SystemExit(f"The bot failed: {error}") from None
    runs = defaultdict(list)
    for row in csv.DictReader(bot.stdout.splitlines()):
        runs[int(row["level"])].append(Run(*(int(row[name]) for name in Run.__annotations__)))
    return runs
