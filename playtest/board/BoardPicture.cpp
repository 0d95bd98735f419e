/*
 * Turns pictures into tiles and piece codes, and boards back into pictures. Both ways share the
 * letter tables and kMarks, so a new letter or mark belongs there. drawLevel reads a picture into
 * a level, and gridFromPicture builds on it and then fills in what the rules expect of a live
 * board. describeBoard goes the other way through wordOf. Row 0 is the bottom row of a board but
 * the last line of a picture, so both directions turn the rows over.
 */
#include "playtest/board/BoardPicture.h"

#include "Classes/Board/Board.h"
#include "Classes/Board/Room.h"
#include "engine/core/Log.h"

#include <sstream>

using rules::Cell;
using Tiles = MatrixDataHelper;

namespace {

using Words = std::vector<std::vector<std::string>>;

/// A piece's letter stands at its code.
constexpr std::string_view kLetters = ".RYBPGNC????F?0123?SKD?*=A-|@";
// A letter's place is the plain code of its colour: 'b' stands at 3, as 'B' does in kLetters, and
// codeOf reads it as 3 + kPollutedOffset.
constexpr std::string_view kPollutedLetters = "?rybpgnc";

constexpr TileCode kEmptyTile = Tiles::getTileEmptyValue(Tiles::kPlainTile, 0);
constexpr std::pair<char, TileCode> kMarks[] = {
    {'b', Tiles::getButterNewStateValue(0, 1)},
    {'g', 0x2000},
    {'e', 0x4000},
};
// Held as a difference, so that adding it to a plain tile gives kEntryTile.
constexpr TileCode kEntryMark = Tiles::kEntryTile - Tiles::kPlainTile;
constexpr TileCode kIceLayer = Tiles::getIceNewStateValue(0, 1);

Words splitWords(std::string_view picture) {
    std::string text(picture);
    std::ranges::replace(text, '/', '\n');
    std::istringstream lines(text);
    Words rows;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row{std::istream_iterator<std::string>(words), {}};
        // Blank lines make no row, so a picture may begin or end with a line break.
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

std::string joinWords(const Words& rows) {
    std::string text;
    // The last word is found by its address, not its text, because the words of a row such as "R R
    // R" are all equal.
    for (const auto& row : rows)
        for (const auto& word : row)
            text += word + (&word == &row.back() ? '\n' : ' ');
    return text;
}

// A character in neither table, such as '_' or '#', gives kRandom. It is the tile that tells
// whether a piece stands there.
int codeOf(char letter) {
    if (const auto color = kPollutedLetters.find(letter); color != std::string_view::npos)
        return static_cast<int>(color) + UnitCode::kPollutedOffset;
    const auto code = kLetters.find(letter);
    return code == std::string_view::npos ? UnitCode::kRandom : static_cast<int>(code);
}

// The word must not be empty, which splitWords ensures. Marks after '#' are ignored.
TileCode tileOf(std::string_view word) {
    if (word[0] == '#')
        return 0;
    TileCode tile = word[0] == '_' ? kEmptyTile : Tiles::kPlainTile;
    for (const char mark : word.substr(1)) {
        const auto* known = std::ranges::find(kMarks, mark, &std::pair<char, TileCode>::first);
        if (known != std::end(kMarks))
            tile += known->second;
        else if (mark == 'i' || mark == 'v')
            tile += mark == 'i' ? kIceLayer : kEntryMark;
        else
            engine::log::error("unknown mark in the cell \"{}\"", word);
    }
    return tile;
}

std::string wordOf(TileCode tile, const UnitSprite* unit) {
    if (Tiles::isTransparentTile(tile))
        return "#";
    std::string word = "_";
    if (unit) {
        const auto letters = unit->getIsEarthPolluted() ? kPollutedLetters : kLetters;
        // The cast makes a negative index huge, so it ends as '?' just like one past the table.
        const auto index = static_cast<std::size_t>(unit->getUnitIndex());
        word = index < letters.size() ? letters[index] : '?';
    }
    // Ice comes first, then the marks in the order of kMarks. A picture to be compared with this
    // must keep that order, as tidyPicture does not sort marks.
    word.append(static_cast<std::size_t>(Tiles::getIceStateValue(tile)), 'i');
    for (const auto& [mark, bit] : kMarks)
        if (tile & bit)
            word += mark;
    return word;
}

} // namespace

void drawLevel(LevelDefinition& level, std::string_view picture) {
    // Zero is also the tile of '#', so cells that the picture does not reach become holes.
    level.tileMap = {};
    level.spritesMap = {};
    const Words rows = splitWords(picture);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& words = rows[rows.size() - 1 - row];
        for (std::size_t col = 0; col < words.size(); ++col) {
            // Throws if the picture is larger than the board.
            level.tileMap.at(row).at(col) = tileOf(words[col]);
            level.spritesMap.at(row).at(col) = codeOf(words[col][0]);
        }
    }
}

rules::Grid gridFromPicture(std::string_view picture) {
    LevelDefinition level;
    drawLevel(level, picture);
    rules::Grid grid(rules::kMaxSide, rules::kMaxSide);
    // Counts down, so three random pieces in a row get -1, -2 and -3 and cannot form a line.
    int uniqueIndex = -1;
    for (const Cell cell : grid) {
        const auto row = static_cast<std::size_t>(cell.row);
        const auto col = static_cast<std::size_t>(cell.col);
        // Drops the pollution: 'r' is 1 + kPollutedOffset and comes out as 1, the same as 'R'.
        const int code = level.spritesMap[row][col] % UnitCode::kPollutedOffset;
        rules::Spot spot{.tile = level.tileMap[row][col]};
        if (Tiles::isUnitShouldInitialized(spot.tile)) {
            spot.type = typeOfCode(code);
            spot.index = code == UnitCode::kRandom ? uniqueIndex-- : code;
            // The picture's tiles carry only marks, so the flower, bucket and stone are written in
            // here to make tile and piece agree.
            spot.tile = Tiles::getFlowerSpriteVAfterElimiate(spot.tile, code == UnitCode::kFlower);
            spot.tile = Tiles::getBucketSpriteNewStateValue(spot.tile, code == UnitCode::kBucket);
            spot.tile = Tiles::getStoneNewStateValue(spot.tile, code == UnitCode::kStone);
        }
        grid.set(cell, spot);
    }
    return grid;
}

std::string describeBoard(const Board& board) {
    const BoardCells& cells = board.rooms().cells;
    Cell last;
    // Row and column are taken separately: tiles at (4,0) and (0,6) give a picture of five rows
    // and seven columns.
    for (const Cell cell : cells)
        if (!Tiles::isTransparentTile(cells.getTile(cell)))
            last = {std::max(last.row, cell.row), std::max(last.col, cell.col)};

    Words rows;
    for (int row = last.row; row >= 0; --row) {
        auto& words = rows.emplace_back();
        for (int col = 0; col <= last.col; ++col)
            words.push_back(wordOf(cells.getTile({row, col}), cells.getUnit({row, col}).get()));
    }
    return joinWords(rows);
}

std::string tidyPicture(std::string_view picture) {
    return joinWords(splitWords(picture));
}
