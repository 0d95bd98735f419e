// What a piece is and how it looks at rest. UnitMotion.cpp has its movements and animations.
#include "Classes/Units/UnitSprite.h"

#include "Classes/Units/UnitPictures.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kHolderZOrder = 1;
// Within the holder this lies above the skeletal animation, so the badge stays readable while one
// plays.
constexpr int kBadgeZOrder = 2;
constexpr float kBadgeOverhang = 5;
constexpr float kBadgeTextShare = 0.75f;
constexpr float kPopStep = 0.12f;
constexpr int kLeastRandomLoss = 2;
constexpr int kMostRandomLoss = 4;

// A cell is as wide as the red piece's picture, which is looked up when this object is
// constructed.
struct CellSize {
    float width = pictures().find(unitPicture(toCode(UnitColor::Red))).size().width;
};

Action pop() {
    return sequence(scaleTo(kPopStep, 1.2f), scaleTo(kPopStep, 1.f));
}

} // namespace

float UnitSprite::getContentWidth() {
    return service<CellSize>().width;
}

// A type other than Normal leaves the index at 0 and builds no picture or holder, which is why
// other methods test those pointers.
bool UnitSprite::init(int row, int col, int unitIndex, UnitSpriteType type) {
    m_row = row;
    m_col = col;
    m_type = type;
    if (isPlain()) {
        m_unitIndex = m_requiredIndex = unitIndex;
        buildDisplay(unitPicture(unitIndex));
    }
    return true;
}

void UnitSprite::initSpecial(int row, int col, UnitSpriteType type, std::string_view picture) {
    m_row = row;
    m_col = col;
    m_type = type;
    m_unitIndex = m_requiredIndex = toCode(type);
    buildDisplay(picture);
}

// Call it once per piece, as a second call would add another holder beside the first. The size
// taken here also places the badge and the selection.
void UnitSprite::buildDisplay(std::string_view picture) {
    m_unitImage = Sprite::create(picture);
    m_unitImage->setAnchor(kLowerLeft);
    const Size size = m_unitImage->getContentSize();
    setContentSize(size);
    setAnchor(kCenter);

    // The holder stands on its foot, so that a squash keeps the piece on the ground.
    m_imageHolder = addChild(Node::create(), kHolderZOrder);
    m_imageHolder->setContentSize(size);
    m_imageHolder->setAnchor({0.5f, 0});
    m_imageHolder->setPosition({size.width / 2, 0});
    m_imageHolder->addChild(m_unitImage);
}

// The piece and its holder keep the size of the first picture.
void UnitSprite::setPicture(std::string_view picture) {
    if (m_unitImage)
        m_unitImage->setPicture(picture);
}

// Any explicit setting overrules the landing, whose end then leaves the flag alone.
void UnitSprite::setIsStable(bool value) {
    m_isStable = value;
    m_isUnstableFromLanding = false;
}

void UnitSprite::replaceUnitType(int unitIndex, bool isPolluted) {
    // The index goes first, because the two calls below read it to choose the picture.
    m_unitIndex = m_requiredIndex = unitIndex;
    setPolluteState(isPolluted);
    // Needed even after setPolluteState, which returns early when the mark does not change: an
    // unpolluted red piece turned blue would keep its red picture. The old animation is dropped
    // because it was built for the old colour.
    restoreUnitImage();
    if (m_spriteArmature)
        std::exchange(m_spriteArmature, nullptr)->removeFromParent();
}

void UnitSprite::setPolluteState(bool isPolluted) {
    if (!m_unitImage)
        return;
    // Done before the early return, so a picture that an animation had hidden comes back even if
    // the mark stays the same.
    m_unitImage->setVisible(true);
    isPolluted = isPolluted && isColor(m_unitIndex);
    if (isPolluted == m_isEarthPolluted)
        return;
    m_isEarthPolluted = isPolluted;
    restoreUnitImage();
}

// The unit index is untouched, so restoreUnitImage can find the piece's own picture again.
void UnitSprite::updateSpriteRowColImg(bool isRow) {
    setPicture(unitPicture(toCode(isRow ? UnitSpriteType::BoosterRowLine : UnitSpriteType::BoosterColLine)));
    showBadge(false);
}

void UnitSprite::restoreUnitImage() {
    if (!isPlain())
        return;
    setPicture(unitPicture(m_unitIndex, m_isEarthPolluted));
    showBadge(m_unitNum > 1 && !m_isEarthPolluted);
}

// The worth is capped: 8 plus 2 gives 9, and the badge reads "+8". After clearUnitNum a gain of 1
// only brings it to 1, which shows no badge.
void UnitSprite::addUnitNum(int gain, bool pops) {
    if (!isPlain() || m_isEarthPolluted)
        return;
    m_unitNum = std::min(m_unitNum + gain, kMaxUnitNum);
    if (m_unitNum <= 1)
        return;
    showBadge(true);
    if (pops) {
        m_numNode->setScale(2.5f);
        m_numNode->run(scaleTo(kPopStep, 1.f));
        run(sequence(delay(0.08f), pop()));
    }
}

// The random loss is 2 plus 0, 1 or 2. A worth of 3 that loses 4 stops at 1, and the badge
// disappears.
void UnitSprite::subtractUnitNum(int loss) {
    if (loss < 1)
        loss = kLeastRandomLoss + randomSource().below(kMostRandomLoss - kLeastRandomLoss + 1);
    m_unitNum = std::max(m_unitNum - loss, 1);
    showBadge(m_unitNum > 1);
}

// Zero lies below the floor of subtractUnitNum: the piece is then worth nothing, not one.
void UnitSprite::clearUnitNum() {
    m_unitNum = 0;
    showBadge(false);
}

void UnitSprite::playGrassNumAddEffect() {
    // The step of zero length shrinks the badge to nothing, so that it pops up from there.
    if (m_numNode)
        m_numNode->run(sequence(scaleTo(0, 0.f), pop()));
}

// Hiding never builds a badge. Showing must call getBadge before the label is used, since that
// creates both.
void UnitSprite::showBadge(bool isShown) {
    if (isShown && m_imageHolder) {
        getBadge().setVisible(true);
        m_numLabel->setText(fmt::format("+{}", m_unitNum - 1));
    } else if (m_numNode) {
        m_numNode->setVisible(false);
    }
}

Node& UnitSprite::getBadge() {
    if (!m_numNode) {
        m_numNode = m_imageHolder->addChild(Node::create(), kBadgeZOrder);
        const auto mark = m_numNode->addChild(Sprite::create("mark.png"));
        const Vec2 middle = mark->getContentSize().center();
        m_numLabel = m_numNode->addChild(Label::create("", "fntfonts/number25.fnt"));
        m_numLabel->setFitSize({mark->getContentSize().width * kBadgeTextShare, 0});
        m_numLabel->setPosition(middle);
        mark->setPosition(middle);
        m_numNode->setContentSize(mark->getContentSize());
        m_numNode->setAnchor(kCenter);
        // The badge hangs 5 over the lower right corner. With a piece 80 wide and a mark 20 by 20,
        // its centre is at 75 and 5, so it reaches from 65 to 85 across and from -5 to 15 upwards.
        m_numNode->setPosition({getContentSize().width - middle.x + kBadgeOverhang, middle.y - kBadgeOverhang});
    }
    return *m_numNode;
}

// The old blinking stops first in every case, so selecting twice does not stack it, and showHint
// no longer finds running actions once the selection is off.
void UnitSprite::showSelectedEffect(bool isOn) {
    if (m_selectImage) {
        m_selectImage->stopAllActions();
        m_selectImage->setVisible(false);
    }
    if (!isOn || !m_imageHolder)
        return;
    if (!m_selectImage) {
        m_selectImage = addChild(Sprite::create("select.png"));
        m_selectImage->setPosition(getContentSize().center());
    }
    m_selectImage->setVisible(true);
    m_selectImage->run(forever(blink(10, 20)));
}
