/*
 * The camera and stage work that the legs share. Pictures are numbered in the order they are
 * taken, and waits are built into the helpers. A level can be reached by launching the game with
 * some progress or be staged directly.
 */
#include "playtest/tour/Tourist.h"

#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"

#include <fmt/core.h>

using namespace engine;

void Tourist::shoot(std::string_view name) {
    // The count goes up first, so with the prefix "out/map" the first picture is
    // out/map-01-new-player.png.
    getGame().savePicture(fmt::format("{}-{:02}-{}.png", m_prefix, ++m_pictureCount, name));
}

void Tourist::shootAfter(float seconds, std::string_view name) {
    wait(seconds);
    shoot(name);
}

void Tourist::shootAndTap(std::string_view name, std::string_view button) {
    waitFor(button);
    shootAfter(0.4f, name);
    tap(button);
}

void Tourist::arrive(const Progress& progress, const std::string& profile) {
    getGame().launch(profile);
    // Granted once the game is launched, and before the title is left for the map.
    grant(progress);
    waitFor("play");
}

void Tourist::arriveOnMap(const Progress& progress) {
    arrive(progress);
    goToMap();
}

void Tourist::stage(std::unique_ptr<Mission> level, const BoardFactory& makeBoard) {
    // A play screen must not outlive its level.
    director().replaceScene(Scene::create());
    director().settle();
    Context& player = Context::getInstance();
    // Reads the id while `level` still owns the mission; it is moved away below.
    player.setWillPlayedMission(level->missionId);
    level->setKillBossSelectedConfig("hard");
    level->clearPlayData();
    player.setCurrentMission(std::move(level));
    director().replaceScene(Scene::create(PlayLayer::create(makeBoard)));
    director().settle();
}

void Tourist::stage(int level) {
    auto mission = std::make_unique<Mission>();
    // Stuck ends this leg only, as walk() in Tour.cpp catches it.
    if (!mission->LoadMission(level))
        throw Stuck(fmt::format("level {} cannot be loaded", level));
    stage(std::move(mission));
}
