// Changes to a text that mostly keep its syntax, and so reach what lies behind the parser.
#pragma once

#include "engine/core/Random.h"

#include <string>

/// Puts an awkward number, or another word of the text, in the place of one of its words.
void replaceWord(std::string& text, engine::Random& dice);
/// Drops a stretch of the text, or repeats it.
void spliceText(std::string& text, engine::Random& dice);
