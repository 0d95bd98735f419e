// A picture of every screen, dialog and effect, drawn by the real renderer: for looking the whole game over.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

struct TourOptions {
    std::string assets;
    /// Where the pictures go.
    std::string folder;
    engine::Size size{640, 1136};
    /// One of the legs; empty for all.
    std::string leg;
};

std::vector<std::string> getTourLegs();
/// False when a leg could not be finished or an error was logged.
bool runTour(const TourOptions& options);
