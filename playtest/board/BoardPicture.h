// Boards as text, for writing tests and for showing a board that went wrong. The top row comes first, and each cell is
// one word: a piece, then any marks.
//
//   Pieces   R Y B P G N C   red, yellow, blue, purple, green, brown, chocolate; lower case when polluted
//            0 1 2 3         an egg in that state       F K S D   flower, bucket, stone, donut
//            - | * @ = A     row line, column line, bomb, collect-all, three-line, air-drop
//            .  any piece    _  an empty cell           #  a hole
//   Marks    i  a layer of ice    b  butter    g  grass    e  earth    v  new pieces enter here
#pragma once

#include "Classes/Board/rules/Grid.h"
#include "Classes/Mission/LevelDefinition.h"

#include <string>

/// Sets a level's tiles and start pieces. A picture smaller than the board stands in its lower-left corner, with holes
/// round it. Lines end with a line break or '/'.
void drawLevel(LevelDefinition& level, std::string_view picture);

/// The picture as the rules see it; "any piece" matches no other.
rules::Grid gridFromPicture(std::string_view picture);

class Board;

/// The board's picture, without the holes above it and to its right, and without the entry marks.
std::string describeBoard(const Board& board);
/// A picture with one space between words and a line break after each row, as describeBoard writes it.
std::string tidyPicture(std::string_view picture);
