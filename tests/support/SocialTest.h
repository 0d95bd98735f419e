// The fixture for tests of the social side: a screen test with the delegate listening and a current level.
#pragma once

#include "Classes/Player/Context.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenTest.h"

#include <gmock/gmock.h>

class SocialTest : public ScreenTest {
protected:
    static constexpr int kLevel = 7;
    static constexpr std::array kNames{"Ann Archer",  "Zoë Müller-Ångström",
                                       "さくら 山田", "Maximiliana Wolfeschlegelsteinhausen-Bergerdorff",
                                       "Bo",          "José Núñez",
                                       "Gus",         "Hana",
                                       "Ivo",         "Jun",
                                       "Kit",         "Lux"};

    SocialTest() { prepare(); }

    /// What every run of the program needs; call it again after `restart`.
    void prepare() {
        delegate();
        auto mission = std::make_unique<Mission>();
        mission->missionId = kLevel;
        context().setCurrentMission(std::move(mission));
    }

    static FakeSocialPlugin& network() { return static_cast<FakeSocialPlugin&>(socialPlugin()); }
    static FakeHost& fakeHost() { return static_cast<FakeHost&>(host()); }
    static FacebookDelegateLayer& delegate() { return FacebookDelegateLayer::getInstance(); }
    static Context& context() { return Context::getInstance(); }

    /// Gives the network the friends "f0", "f1"... with these scores on kLevel in the cloud.
    static void addFriends(const std::vector<int>& scores) {
        for (const int score : scores) {
            const std::size_t index = network().friends.size();
            const std::string id = "f" + std::to_string(index);
            network().addFriend(id, kNames[index % kNames.size()]);
            const StringMap game{{"totalLevel", "200"}, {"L" + std::to_string(kLevel), std::to_string(score)}};
            fakeHost().cloud[id] = {id, kLevel, toJsonObject(game)};
        }
    }

    /// Logged in, with those friends and their scores known.
    void connectWithFriends(const std::vector<int>& scores) {
        network().connect();
        addFriends(scores);
        network().fetchFriends();
        robot().stepFrame();
        fakeHost().answerCloud();
    }

    using ScreenTest::textOf;
    /// The text of a label or an outline text.
    static std::string textOf(const engine::Node& holder, std::string_view name) {
        const auto label = holder.find<engine::Label>(name);
        return label ? label->getText() : holder.get<engine::Text>(name)->getText();
    }

    static bool showsPhoto(const engine::Node& holder) {
        return holder.get<engine::Image>("photo")->getPictureName() != "default_photo.png";
    }

    /// Dismisses the message box that is up and gives its "title: text"; empty when there is none.
    std::string takeMessage() {
        if (!robot().find("message_text"))
            return {};
        const auto box = engine::director().getInputRoot();
        const std::string message = textOf(*box, "message_title") + ": " + textOf(*box, "message_text");
        settle();
        robot().tap("message_ok");
        settle();
        return message;
    }
};
