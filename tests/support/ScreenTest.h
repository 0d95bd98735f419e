// The fixture for screens and popups: the sheets are loaded, and the navigator, the host and the social network are
// fakes.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeNavigator.h"
#include "tests/support/FakeSocialPlugin.h"

class ScreenTest : public EngineTest {
protected:
    ScreenTest() { furnish(); }

    void restart(std::optional<engine::Size> windowSize = {}) {
        EngineTest::restart(windowSize);
        furnish();
    }

    /// Long enough for any popup to come or go.
    void settle() { robot().step(0.6f); }
    /// Stages a dialog, shows it and lets it come to rest.
    template <class Dialog>
    engine::Ref<Dialog> open(engine::Ref<Dialog> dialog) {
        stage(dialog)->showPanel();
        settle();
        return dialog;
    }
    /// Taps a widget that must be on screen.
    void tap(std::string_view name) { EXPECT_TRUE(robot().tap(name)) << name << " is not shown"; }
    bool isShown(std::string_view name) { return robot().find(name) != nullptr; }
    /// Of the front-most shown widget of that name; empty when there is none.
    std::string textOf(std::string_view name) {
        const auto label = robot().find<engine::Label>(name);
        return label ? label->getText() : "";
    }
    std::string pictureOf(std::string_view name) {
        const auto image = robot().find<engine::Image>(name);
        return image ? image->getPictureName() : "";
    }

    FakeNavigator* m_navigator = nullptr;
    FakeHost* m_host = nullptr;
    FakeSocialPlugin* m_social = nullptr;

private:
    void furnish() {
        loadSheets();
        m_navigator = &FakeNavigator::install();
        m_host = &FakeHost::install();
        m_social = &FakeSocialPlugin::install();
    }
};
