// The game as the engine sees it: what happens at launch, and when the player leaves and returns.
#pragma once

#include "engine/Engine.h"

/// The front door provides the host and the social plugin before the launch.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
