"""The design rules: what each level must keep to, and what the levels must keep to together."""

from .model import BOOSTERS, CHAPTER_LENGTHS, COLOURS, EGGS, FIRST_STAR, MOVE_RANGE, POLLUTED

MOST_GOALS = 4
MOST_BOSS_GOALS = 3  # the boss takes room in the header
FEWEST_COLOURS = 4  # with fewer, cascades run on and on
FEWEST_OUTLINES = 60
LONGEST_WAIT_FOR_NEWS = 10  # levels from one new mechanic to the next


def check_numbers(level):
    if level.moves not in MOVE_RANGE:
        raise level.error("moves", f"a level has {MOVE_RANGE[0]} to {MOVE_RANGE[-1]} moves")
    if len(level.stars) != 3 or not FIRST_STAR == level.stars[0] < level.stars[1] < level.stars[2]:
        raise level.error("stars", f"three rising targets are needed, the first {FIRST_STAR}")
    if bool(level.boss) != (level.place == CHAPTER_LENGTHS[level.chapter - 1]):
        raise level.error("level", "the last level of a chapter has a boss, and no other")
    falling = level.falling_kinds()
    if len(falling & COLOURS.keys()) < FEWEST_COLOURS:
        unreached = [kind for kind in level.refill if kind not in falling]
        why = f"; the weights before {unreached[0]} take every draw" if unreached else ""
        raise level.error("refill", f"at least {FEWEST_COLOURS} colours are needed{why}")


def endless_goals(level):
    """The goals that play keeps supplying."""
    kinds = level.refill.keys() & {*COLOURS, "donut"}
    if level.refill.keys() & EGGS:
        kinds.add("chick")
    if any(cell.piece == "box" for cell in level.cells().values()):
        kinds.add("chocolate")
    return kinds & level.goals.keys()


def check_goals(level):
    most = MOST_BOSS_GOALS if level.boss else MOST_GOALS
    if len(level.goals) > most:
        raise level.error("goals", f"there is room for {most} goals")
    endless = endless_goals(level)
    for kind, count in level.goals.items():
        if kind not in endless and count > (stock := level.stock().get(kind, 0)):
            raise level.error("goals", f"{count} {kind} wanted, but the level supplies {stock}")
    if not endless:
        raise level.error("goals", "stars come from collecting more than is asked, so one goal must never run out")


def check_refill(level):
    """Pieces come from an entry, from above or from a corner above. Only a chocolate box stops them for good."""
    fed = set()
    for (row, col), cell in level.cells().items():
        if cell.piece == "box":
            continue
        if not cell.is_entry and not any((row - 1, col + side) in fed for side in (-1, 0, 1)):
            raise level.error(row, f"no piece can reach column {col + 1}; mark an entry with 'v'")
        fed.add((row, col))


def check_start(level):
    cells = level.cells()
    pieces = {place: cell.piece for place, cell in cells.items() if cell.piece in COLOURS or cell.piece in EGGS}
    for (row, col), piece in pieces.items():
        for down, right in ((0, 1), (1, 0)):
            if all(pieces.get((row + down * step, col + right * step)) == piece for step in (1, 2)):
                raise level.error(row, f"a line of three starts in column {col + 1}")
    for (row, col), cell in cells.items():
        may_match = cell.piece in COLOURS or cell.piece in EGGS or (not cell.piece and "donut" not in level.refill)
        if cell.ice and not may_match:
            raise level.error(row, f"the ice in column {col + 1} may hold a piece that makes no line; name a colour")


def mechanics(level):
    cells = level.cells().values()
    kinds = {cell.piece for cell in cells} | level.refill.keys()
    highest = min(level.cells())[0]
    present = {
        **{ground: any(cell.ground == ground for cell in cells) for ground in ("butter", "grass", "earth")},
        **{piece: piece in kinds for piece in ("flower", "stone", "box", "donut")},
        "holes": any(None in row for row in level.rows),
        "ice": any(cell.ice == 1 for cell in cells),
        "thick ice": any(cell.ice == 2 for cell in cells),
        "eggs": kinds & EGGS.keys(),
        "boosters": kinds & BOOSTERS.keys(),
        "polluted pieces": kinds & POLLUTED.keys() or any(cell.is_polluted for cell in cells),
        "springs": any(cell.is_entry and row > highest for (row, _), cell in level.cells().items()),
    }
    return {name for name, is_present in present.items() if is_present}


def check_lessons(levels):
    """Each mechanic arrives on a lesson, with no other but the board's shape, and not long after the one before."""
    known, last_news = set(), 1
    for level in levels:
        used = mechanics(level)
        if news := used - known:
            if len(news) > 1 or used - news - {"holes", "springs"} or level.pace != "lesson":
                raise level.error("level", f"what is new ({', '.join(sorted(news))}) must come alone, at pace 'lesson'")
            if level.number - last_news > LONGEST_WAIT_FOR_NEWS:
                raise level.error("level", f"nothing was new since level {last_news}")
            known, last_news = known | news, level.number


def check_variety(levels):
    seen = {}
    for level in levels:
        twin = seen.setdefault((tuple(level.cells().items()), frozenset(level.goals)), level)
        if twin is not level:
            raise level.error("level", f"level {twin.number} has the same board and goals")
    if (outlines := len({level.outline() for level in levels})) < FEWEST_OUTLINES:
        raise levels[-1].error("level", f"the game has {outlines} outlines and needs {FEWEST_OUTLINES}")


def check_rhythm(levels):
    for before, level in zip(levels, levels[1:]):
        if before.pace == level.pace == "hard":
            raise level.error("pace", "a hard level is followed by an easier one")


def check(levels):
    for level in levels:
        for rule in (check_numbers, check_goals, check_refill, check_start):
            rule(level)
    for rule in (check_lessons, check_variety, check_rhythm):
        rule(levels)
