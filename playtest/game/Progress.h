// A shortcut to a player who has been playing for a while.
#pragma once

#include <optional>

struct Progress {
    int passedLevels = 0;
    /// Without these the profile keeps what it has.
    std::optional<int> coins{};
    std::optional<int> lives{};
};

/// Writes this into the running profile, with one to three stars on each passed level, and switches off the request
/// for a rating. The map reads the progress when it is built, so call this before.
void grant(const Progress& progress);
