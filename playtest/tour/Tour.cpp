/*
 * Runs the legs of the tour one after another, or just the one asked for, and reports whether all
 * went well. walk() gives each leg a new game and a new Tourist and turns a Stuck exception into a
 * message and a last picture, so the legs after it still run.
 */
#include "playtest/tour/Tour.h"

#include "playtest/ErrorWatch.h"
#include "playtest/tour/Tourist.h"

#include <filesystem>

namespace {

struct Leg {
    const char* name;
    void (*walk)(Tourist&);
};

// A leg's name is also what TourOptions::leg is compared with and the start of its picture names.
constexpr Leg kLegs[] = {
    {"title", tourTitle},     {"map", tourMap},       {"shop", tourShop},         {"tutorial", tourTutorial},
    {"level", tourLevel},     {"boards", tourBoards}, {"boosters", tourBoosters}, {"banners", tourBanners},
    {"friends", tourFriends}, {"spares", tourSpares},
};

/// Each leg has a data folder of its own, so that none depends on another.
bool walk(const Leg& leg, const TourOptions& options) {
    // Declared before the game, so that it is destroyed after it.
    const TempFolder data;
    Game game({.assets = options.assets, .dataFolder = data.getPath(), .size = options.size, .rendersPixels = true});
    Tourist tourist(game, fmt::format("{}/{}", options.folder, leg.name));
    try {
        leg.walk(tourist);
        return true;
    } catch (const Stuck& stuck) {
        fmt::print(stderr, "The leg '{}' is stuck: {}\n", leg.name, stuck.what());
        // A leg can also get stuck because the game has ended, and then there is no screen to
        // photograph.
        if (game.isRunning())
            tourist.shoot("stuck");
        return false;
    }
}

} // namespace

std::vector<std::string> getTourLegs() {
    std::vector<std::string> names;
    for (const Leg& leg : kLegs)
        names.emplace_back(leg.name);
    return names;
}

bool runTour(const TourOptions& options) {
    std::error_code ignored; // the first picture reports it
    std::filesystem::create_directories(options.folder, ignored);
    const ErrorWatch errors;
    bool isComplete = true;
    // walk() stands on the left of the && so that it runs even when an earlier leg has failed.
    for (const Leg& leg : kLegs)
        if (options.leg.empty() || options.leg == leg.name)
            isComplete = walk(leg, options) && isComplete;
    return isComplete && errors.getCount() == 0;
}
