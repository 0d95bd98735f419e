// Renders a layout, or film strips of animations and particle effects, to a PNG: for those who make the assets.
#include "engine/backend/Window.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/headless/Robot.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <CLI/CLI.hpp>

#include <filesystem>

using namespace engine;

namespace {

constexpr Color kBackdrop{62, 100, 132};

// The initial values double as the command line's defaults, since main binds its options to these
// fields. The size and scroll matter to layouts alone, the seconds to particles alone.
struct Options {
    std::string kind;
    std::string names;
    std::string output;
    std::string size = "640x1136";
    int frames = 8;
    float cell = 200;
    float scale = 1;
    float seconds = 1;
    float scroll = 100;
};

// Needs a live Engine. The directory scan uses a real path under the root, while the sheets are
// loaded by names relative to the search paths, so those are set first. Each .plist in the folder
// is taken for a sheet with a .png of the same stem.
void loadAssets() {
    files().setSearchPaths({"w640", "w640/ui", "w640/particle", "w640/animation", "w640/guide", "w640/map"});
    for (const auto& entry : std::filesystem::directory_iterator(files().getRoot() + "/w640/ui"))
        if (const std::string sheet = entry.path().stem(); entry.path().extension() == ".plist")
            pictures().loadSheet("ui/" + sheet + ".plist", "ui/" + sheet + ".png");
}

void stageLayout(Node& stage, const Options& options) {
    const auto layout = stage.addChild(loadLayout(options.names));
    layout->setAnchor(kCenter);
    layout->setPosition(windowSize().center());
    layout->setScale(scaleToFit(layout->getContentSize(), {0, windowSize().height}));
    // A layout without a node of this name is shown as it is, and the scroll option then has no
    // effect.
    if (const auto view = layout->find<ScrollView>("ScrollView"))
        view->jumpToPercent(options.scroll);
}

// Takes "boss01:die" apart at the colon into armature and movement. A name with no colon is the
// armature alone and gets the first movement in the container's order. The share runs from 0, the
// start of the movement, to 1, just short of its end.
Ref<Node> animationAt(std::string_view name, float share) {
    const auto colon = name.find(':');
    const auto armature = Armature::create(name.substr(0, colon));
    const auto& movements = armature->getSkeleton().movements;
    // With no movements there is nothing to play, and begin() below would have no element to read.
    if (movements.empty())
        return armature;
    const std::string movement(colon == std::string_view::npos ? movements.begin()->first : name.substr(colon + 1));
    armature->play(movement);
    // The one frame that is stepped lasts a second, so the speed chooses the moment.
    if (movements.contains(movement))
        armature->setSpeed(movements.at(movement).duration * share * 0.999f);
    return armature;
}

Ref<Node> particlesAt(std::string_view name, float seconds) {
    const auto particles = Particles::create(name);
    // The moment is set by the one update below. The tick in render must not add its own second to
    // it.
    particles->stopFrameStep();
    particles->update(seconds);
    return particles;
}

// Lays out one row for each name, the first at the top. With two names and a cell of 200 the
// window is 400 high, so the rows are centred at y 300 and 100.
void stageFilmStrips(Node& stage, const std::vector<std::string_view>& names, const Options& options) {
    float y = windowSize().height - options.cell / 2;
    for (const std::string_view name : names) {
        for (int frame = 0; frame < options.frames; ++frame) {
            // Spreads the frames evenly with both ends included: 8 frames give 0, 1/7, 2/7 and so
            // on up to 1. This needs at least two frames, or it divides by zero; the range check
            // in main sees to that.
            const float share = static_cast<float>(frame) / static_cast<float>(options.frames - 1);
            const auto node =
                options.kind == "animation" ? animationAt(name, share) : particlesAt(name, share * options.seconds);
            node->setPosition({options.cell * (static_cast<float>(frame) + 0.5f), y});
            node->setScale(options.scale);
            stage.addChild(node);
        }
        y -= options.cell;
    }
}

bool render(const Options& options) {
    const auto names = split(options.names, ',');
    const Size strips{options.cell * static_cast<float>(options.frames),
                      options.cell * static_cast<float>(names.size())};
    const auto window =
        Window::open({.size = options.kind == "layout" ? parseSize(options.size) : strips, .isOffscreen = true});
    if (!window) {
        log::error("{}", window.error());
        return false;
    }
    // Declared after the window, so it is destroyed before it. The assets and nodes below need it
    // to exist.
    Engine engine((*window)->makeSetup(QUILLBROOK_ASSETS));
    loadAssets();
    const auto stage = ColorLayer::create(kBackdrop);
    if (options.kind == "layout")
        stageLayout(*stage, options);
    else
        stageFilmStrips(*stage, names, options);
    director().runScene(Scene::create(stage));
    // Exactly one second: animationAt picks its speeds for this step, so another value would shift
    // every frame of an animation strip.
    engine.tick(1);
    return (*window)->capture(engine).savePng(options.output);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Renders assets to a PNG.\n"
                 "  preview layout Reminder.ExportJson out.png\n"
                 "  preview animation boss01:die,sprite01:normal out.png\n"
                 "  preview particles stars.plist,quan.plist out.png"};
    // Comes before the options because it applies to those added later; it makes the help show the
    // defaults from Options.
    app.option_defaults()->always_capture_default();
    app.add_option("kind", options.kind)->required()->check(CLI::IsMember({"layout", "animation", "particles"}));
    app.add_option("names", options.names, "A layout, or a film strip for each name between commas")->required();
    app.add_option("output", options.output)->required();
    app.add_option("--size", options.size, "The window, for a layout");
    app.add_option("--scroll", options.scroll, "Where the layout's \"ScrollView\" stands, in percent from the top");
    app.add_option("--frames", options.frames, "Frames in a strip")->check(CLI::Range(2, 32));
    app.add_option("--cell", options.cell, "The side of a strip's frame");
    app.add_option("--scale", options.scale, "The scale of what a strip shows");
    app.add_option("--seconds", options.seconds, "The time that a strip of particles spans");
    // Returns from main by itself on bad arguments or a call for help, so render gets only checked
    // options.
    CLI11_PARSE(app, argc, argv);
    return render(options) ? 0 : 1;
}
