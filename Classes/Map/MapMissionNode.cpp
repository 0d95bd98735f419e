/*
 * Draws one level button from three values: state, mode and grade. `showPictureFor` picks the
 * button picture from them, and the setters that should change the look call it. Setting the state
 * resets the picture to that of no stars, so the path that shows a finished result paints the
 * grade again afterwards. `updateGrade` instead plays the stars in over time.
 */
#include "Classes/Map/MapMissionNode.h"

#include "Classes/Sound/SoundHelper.h"
#include "Classes/Widgets/LayoutNode.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float kStarTime = 0.96f;
constexpr float kStarBurstScale = 0.3f;
constexpr float kOpeningBurstScale = 0.8f;

struct ButtonPictures {
    std::string_view locked;
    // Indexed by the number of stars, 0 to 3, hence one entry more than there are stars.
    std::array<std::string_view, MapMissionNode::kStarCount + 1> byStars;
};

// One and two stars share a picture: 0 gives `guan1.png`, 1 and 2 give `guan2.png`, 3 gives
// `guan3.png`.
constexpr ButtonPictures kNormalPictures{"guan0.png", {"guan1.png", "guan2.png", "guan2.png", "guan3.png"}};
constexpr std::string_view kOpenBoss = "guan_monster1.png";
constexpr ButtonPictures kBossPictures{"guan_monster.png", {kOpenBoss, kOpenBoss, kOpenBoss, kOpenBoss}};

} // namespace

bool MapMissionNode::init(int level, MissionNodeState state) {
    m_level = level;
    m_state = state;
    m_layout = wrapLayout(*this, "MapMissionNode.ExportJson");
    m_button = get<Button>("mission");

    const auto label = get<Label>("mission_label");
    label->setText(std::to_string(level));
    m_label = label;
    for (int index = 0; index < kStarCount; ++index) {
        m_stars[index] = get<Widget>(fmt::format("star_no{}", index + 1));
        m_stars[index]->setVisible(false);
    }
    return true;
}

// Only the change to a boss level repaints at once; for other modes the picture follows when it is
// next chosen.
void MapMissionNode::setMissionMode(MissionMode mode) {
    m_mode = mode;
    if (mode == MissionMode::KillBoss)
        showPictureFor(m_grade);
}

// Leaves `m_grade` alone, so the stored stars survive. A passed level keeps the visibility its
// stars had, while the other states hide them.
void MapMissionNode::setMissionNodeState(MissionNodeState state) {
    m_state = state;
    showPictureFor(0);
    m_label->setVisible(!isLocked());
    m_button->setTouchEnabled(!isLocked());
    if (state != MissionNodeState::Passed)
        for (const auto& star : m_stars)
            star->setVisible(false);
}

void MapMissionNode::initNodeWithInfo(MissionNodeState state, int highScore, int stars) {
    m_highScore = highScore;
    m_grade = stars;
    initMissionStateAndGradeStar(state);
}

void MapMissionNode::initMissionStateAndGradeStar(MissionNodeState state) {
    setMissionNodeState(state);
    // Needed because `setMissionNodeState` has just painted the picture for no stars.
    showPictureFor(m_grade);
    for (int index = 0; index < kStarCount; ++index)
        m_stars[index]->setVisible(index < m_grade);
}

// A result that is no better changes nothing and gives 0. Otherwise every star plays again from
// the first, including those already earned: going from 1 to 3, the stars start at 0, 0.96 and
// 1.92 s, and the result is 2.88. The grade itself is stored at once, before the animation ends.
float MapMissionNode::updateGrade(int stars) {
    stars = std::min(stars, kStarCount);
    if (stars <= m_grade)
        return 0;
    m_grade = stars;
    for (int index = 0; index < stars; ++index) {
        Widget& star = *m_stars[index];
        // Runs when its star has faded in, so the button picture climbs with the stars rather than
        // jumping to the final one.
        const auto light = [this, &star, index] {
            showStarBrightEffect(star);
            showPictureFor(index + 1);
        };
        // Ends a run from an earlier call, which would otherwise go on changing the same star's
        // opacity.
        star.stopAllActions();
        star.setOpacity(0);
        star.run(sequence(delay(static_cast<float>(index) * kStarTime), show(), fadeIn(kStarTime), call(light)));
    }
    return static_cast<float>(stars) * kStarTime;
}

void MapMissionNode::playActiveEffect() {
    const auto burst = Particles::createOnce("particle/level.plist", getContentSize().center());
    m_layout->addChild(burst)->setScale(kOpeningBurstScale);
    SoundHelper::getInstance().playSoundEffect(SoundName::kNewLevelUnlocked);
}

// The IDs and the photo count are stored separately, so both must be reset together.
void MapMissionNode::clearFriends() {
    m_friendIds.clear();
    m_friendPhotoNum = 0;
}

void MapMissionNode::showPictureFor(int stars) {
    const ButtonPictures& set = m_mode == MissionMode::KillBoss ? kBossPictures : kNormalPictures;
    // A locked level ignores the stars. The clamp keeps the index inside the array, because
    // `m_grade` can be set from outside without a check: 5 is drawn as 3.
    m_button->setPicture(isLocked() ? set.locked : set.byStars[std::clamp(stars, 0, kStarCount)]);
}

void MapMissionNode::showStarBrightEffect(const Node& star) {
    m_layout->addChild(Particles::createOnce("levelstar.plist", star.getPosition()))->setScale(kStarBurstScale);
}
