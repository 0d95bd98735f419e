/*
 * Builds icons for a level's goals, each from the numeric code of a unit kind. Each init that
 * takes a kind looks up the picture first and fails before anything is built if there is none. The
 * two nodes used before play share one lookup and are assembled in code, while the result and
 * monster nodes fill in layout files.
 */
#include "Classes/Widgets/GoalIcons.h"

#include "Classes/Units/UnitPictures.h"
#include "Classes/Units/UnitSprite.h"
#include "Classes/Widgets/LayoutNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kIconScale = 0.8f;
/// Keeps counts of three digits apart from their neighbours.
constexpr float kCountMargin = 8;
constexpr std::string_view kFailLayout = "RequireNode.ExportJson";
constexpr std::string_view kWhiteNumbers = "fntfonts/number02.fnt";
constexpr std::string_view kRedNumbers = "fntfonts/number01.fnt";

/// Before play the boosters have icons of their own, and only the first three have any.
std::optional<std::string_view> findPreviewPicture(int kind) {
    constexpr std::string_view kBoosterIcons[] = {"unit_booster33.png", "unit_tracktor.png", "unit_airdrop.png"};
    // The codes of the boosters start at BoosterBomb, which gives 0 and so the first icon. Lower
    // codes keep their usual picture, and BoosterBomb + 3 is past the table and gives nothing.
    const int booster = kind - toCode(UnitSpriteType::BoosterBomb);
    if (booster < 0)
        return findUnitPicture(kind);
    return booster < std::ssize(kBoosterIcons) ? std::optional(kBoosterIcons[booster]) : std::nullopt;
}

} // namespace

int MissionRequireNode::getNodeWidth() {
    // Taken from the unit's width, so that a row can be planned before any icon exists.
    return static_cast<int>(UnitSprite::getContentWidth() * kIconScale);
}

bool MissionRequireNode::init(int kind) {
    const auto picture = findPreviewPicture(kind);
    if (!picture)
        return false;
    const auto icon = addChild(Sprite::create(*picture), 1);
    icon->setScale(kIconScale);
    // The bounding box includes the scale: a picture 100 points wide makes a node 80 wide.
    setContentSize(icon->getBoundingBox().size);
    icon->setPosition(getContentSize().center());
    return true;
}

bool MissionRequirePopNode::init(int kind, int count) {
    const auto icon = addChild(MissionRequireNode::create(kind));
    // A kind without an icon gives null here and makes this node fail as well.
    if (!icon)
        return false;
    const auto label = addChild(Label::create(std::to_string(count), kWhiteNumbers));
    m_countLabel = label;
    const Size iconSize = icon->getContentSize();
    const float labelHeight = m_countLabel->getContentSize().height;
    label->setFitSize({iconSize.width - kCountMargin, labelHeight});
    // The count takes the bottom strip and the icon stands on top of it, so the heights add up.
    setContentSize({iconSize.width, iconSize.height + labelHeight});
    m_countLabel->setPosition({iconSize.width / 2, labelHeight / 2});
    icon->setPosition({0, labelHeight});
    return true;
}

int MissionFailRequiredNode::getNodeWidth() {
    return layoutWidth(kFailLayout);
}

bool MissionFailRequiredNode::init(int kind, int required, int collected) {
    // Boosters show their usual picture here, not the one from findPreviewPicture.
    const auto picture = findUnitPicture(kind);
    if (!picture)
        return false;
    m_unitType = kind;
    m_requireNum = required;
    m_collectedNum = collected;

    // Collecting more than was asked also counts: 12/10 is ticked in white, 9/10 is crossed in
    // red.
    const bool isMet = collected >= required;
    wrapLayout(*this, kFailLayout);
    get<Button>("requiredItem")->setPicture(*picture);
    get("tick")->setVisible(isMet);
    get("wrong")->setVisible(!isMet);
    const auto label = get<Label>("requiredNum");
    label->setFont(isMet ? kWhiteNumbers : kRedNumbers);
    label->setText(fmt::format("{}/{}", collected, required));
    return true;
}

bool MissionMonsterNode::init() {
    wrapLayout(*this, "MonsterDescNode.ExportJson");
    return true;
}
