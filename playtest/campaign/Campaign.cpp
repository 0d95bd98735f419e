#include "playtest/campaign/Campaign.h"

#include "Classes/Player/Context.h"
#include "engine/core/Notifications.h"
#include "engine/gfx/Pictures.h"
#include "playtest/ErrorWatch.h"
#include "playtest/game/Visitor.h"

#include <malloc.h>

using namespace engine;

/// Only in a build with the address sanitizer, which has a heap of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

/// Longer than the stars, the hero's walk and their sparks.
constexpr float kSettlingTime = 10;
constexpr int kLevelsPerRow = 10;
/// The heap differs by some kilobytes from one level to the next, the saved record gains digits, and an asset is
/// cached when it is first needed. A leak of 200 bytes for each level is more than this by the end.
constexpr std::size_t kHeapNoise = std::size_t{32} * 1024;

struct Usage {
    std::size_t nodes;
    std::size_t observers;
    std::size_t heapBytes;
    std::size_t textureBytes;
};

Usage measure() {
    const auto heap = mallinfo2();
    return {Node::getLiveCount(), notifications().getObserverCount(),
            __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                    : heap.uordblks + heap.hblkhd,
            pictures().getTextureBytes()};
}

/// From the map, and back to it with nothing open.
void pass(Game& game, Visitor& visitor, int level) {
    visitor.startLevel(level);
    if (level % kLevelsPerRow == 0) { // so that the failed screen has been up, whatever the luck
        visitor.giveUp();
        visitor.retry();
    }
    visitor.winLevel();
    visitor.tap("close");
    visitor.waitUntil([&] { return visitor.isOnMap(); }, "the map");
    visitor.wait(kSettlingTime);
    for (const char* button : {"button_green", "close"})
        if (visitor.sees(button))
            visitor.dismissWith(button);
    if (Context::getInstance().getPassedMaxMission() != level)
        throw Stuck("the level was won, but does not count as passed");
    game.passTime(Context::kSecondsPerLife);
    visitor.wait(1);
}

} // namespace

bool runCampaign(const CampaignOptions& options) {
    const ErrorWatch errors;
    const TempFolder folder;
    Game game({.assets = options.assets, .dataFolder = folder.getPath(), .seed = options.seed});
    Visitor visitor(game);
    Usage baseline{};
    Usage usage{};
    int level = 1;
    try {
        game.launch();
        visitor.goToMap();
        fmt::print("level,plays,nodes,observers,heap_bytes,texture_bytes\n");
        for (int plays = 0; level <= options.lastLevel; ++level) {
            pass(game, visitor, level);
            plays += 1 + Context::getInstance().getMissionFailCounter(level);
            usage = measure();
            if (level == options.baselineLevel)
                baseline = usage;
            if (level % kLevelsPerRow == 0 || level == options.baselineLevel || level == options.lastLevel)
                fmt::print("{},{},{},{},{},{}\n", level, plays, usage.nodes, usage.observers, usage.heapBytes,
                           usage.textureBytes);
            std::fflush(stdout);
        }
    } catch (const Stuck& trouble) {
        fmt::print(stderr, "level {}: {}\n", level, trouble.what());
        return false;
    }

    const bool hasGrown = usage.nodes > baseline.nodes || usage.observers > baseline.observers ||
                          usage.textureBytes > baseline.textureBytes ||
                          usage.heapBytes > baseline.heapBytes + kHeapNoise;
    if (hasGrown)
        fmt::print(stderr, "more is in use after level {} than after level {}\n", options.lastLevel,
                   options.baselineLevel);
    return !hasGrown && errors.getCount() == 0;
}
