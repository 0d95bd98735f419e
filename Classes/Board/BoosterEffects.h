// The beams, stars and other shows of boosters. Each leaves the scene when it has ended.
#pragma once

#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Blasts.h"

class BoosterEffects : public Room {
public:
    static constexpr std::string_view kStar = "star3.png";

    using Room::Room;

    void showBeams(const std::vector<rules::Beam>& beams, float wait = 0);
    /// One beam across three lines.
    void showWideBeam(const rules::Beam& beam);
    void showCollectAllRowColEffect(const UnitSprite& unit);
    void showRainbow(const UnitSprite& unit);

    /// Adds a picture that runs `flight`, calls `ended` and leaves.
    engine::Ref<engine::Node> launch(std::string_view picture, engine::Vec2 from, const engine::Action& flight,
                                     std::function<void()> ended, int zOrder = BoardZ::kMessenger);

    struct StarTimes {
        float flight;
        float shine;
        float shrink;
    };
    /// A collect-all's star: it flies to a piece, makes it shine and melts into it. `index` picks the curve.
    void sendStar(engine::Vec2 from, UnitSprite& target, int index, const StarTimes& times,
                  std::function<void()> ended);

private:
    void showBeam(const rules::Beam& beam, float width);
};
