// The fixture of the tests of the player's state.
#pragma once

#include "Classes/Player/Context.h"
#include "engine/core/WallClock.h"
#include "tests/support/EngineTest.h"

class PlayerTest : public EngineTest {
protected:
    static Context& player() { return Context::getInstance(); }
    static void wait(double seconds) { engine::wallClock().advance(seconds); }

    /// A new run of the program that finds this record.
    void launchWith(const std::string& text) {
        engine::store().setString("data", ContextSaveBlob::seal(text));
        engine::store().flush();
        restart();
    }
    void launchWith(ContextSaveBlob record) {
        record.m_lastExitGameTime = kStartTime;
        launchWith(record.toText());
    }
};
