// Whose game runs on this computer, and where it is saved.
#pragma once

#include "engine/Engine.h"

struct Profile {
    std::string dataFolder;
    std::string name = "player";

    /// 1 to 32 letters, digits, '-' or '_': the name becomes a file's name.
    static bool isValidName(std::string_view name);

    /// Refuses a bad name, and a profile that another running game has open.
    engine::Result<std::unique_ptr<engine::KeyValueStore>> openStore() const;

    /// Starts the game with the desktop's host and social network, on an engine that has this profile's store.
    bool launchGame(engine::Engine& engine) const;
};
