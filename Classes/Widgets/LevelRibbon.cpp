/*
 * Writes the level number, then shifts word and number by the same amount to the ribbon's middle.
 */
#include "Classes/Widgets/LevelRibbon.h"

#include "engine/ui/Label.h"

using namespace engine;

void showLevelOnRibbon(const Node& panel, int level) {
    const auto word = panel.get("level_word");
    const auto number = panel.get<Label>("font_level");
    number->setText(std::to_string(level));
    // Measured after the new text is set. From 20 to 140 the middle is 80, so a ribbon of 200
    // shifts both by 20.
    const float middle = (word->getBoundingBox().origin.x + number->getBoundingBox().farCorner().x) / 2;
    const Vec2 shift{panel.get("level_ribbon")->getContentSize().width / 2 - middle, 0};
    word->setPosition(word->getPosition() + shift);
    number->setPosition(number->getPosition() + shift);
}
