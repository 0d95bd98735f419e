// A navigator that goes nowhere and remembers where it was asked to go.
#pragma once

#include "Classes/Dialogs/Navigator.h"

#include <string>
#include <vector>

class FakeNavigator : public Navigator {
public:
    /// Serves until the engine ends.
    static FakeNavigator& install() { return engine::provide<Navigator>(std::make_unique<FakeNavigator>()); }

    void showTitle() override { requests.emplace_back("title"); }
    void showMap() override { requests.emplace_back("map"); }
    void pushPlay() override { requests.emplace_back("play"); }
    void popPlay() override { requests.emplace_back("pop"); }

    std::vector<std::string> requests;
};
