/*
 * Loads a layout, moves its "whole" panel in and out of the window, and decides when the buttons
 * may act. initDialog has to run first, because the other methods use the layout and the shield
 * that it creates. showPanel lowers the shield, runs the entrance and then calls onShown;
 * closePanel raises the shield, runs the departure and ends in finishClosing, which hides the
 * dialog, calls onClosed and removes a dialog that is not reused. Both directions run on the panel
 * as one action sequence, so stopping the panel's actions also drops the callback at the
 * sequence's end.
 */
#include "Classes/Dialogs/BaseDialog.h"

#include "Classes/Dialogs/DialogActionHelper.h"
#include "Classes/Dialogs/DialogMaskLayer.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Log.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

#include <limits>

using namespace engine;

namespace {

constexpr int kMaskZ = -10;
// The largest int, so that no child of the dialog can be given a higher order than the shield.
constexpr int kShieldZ = std::numeric_limits<int>::max();
/// Where the settings button is, on every screen that has one.
constexpr Vec2 kPopOrigin{90, 90};

bool slides(DialogMotion motion) {
    return motion == DialogMotion::Slide || motion == DialogMotion::SlideFar;
}

/// A panel that is held by its left edge is wholly out of sight when it reaches the window's right edge.
void holdByLeftEdge(Node& panel) {
    // The box has to be read before the anchor changes, because it depends on the anchor. A panel
    // 600 wide, centred at x = 400, has its left edge at 100; with position 100 and anchor 0 it
    // covers the same place as before.
    panel.setPosition({panel.getBoundingBox().origin.x, panel.getPosition().y});
    panel.setAnchor({0, panel.getAnchor().y});
}

} // namespace

void fitToWindow(Node& layout) {
    const Size window = windowSize();
    const float height = layout.getContentSize().height;
    layout.setAnchor(kCenter);
    layout.setPosition(window.center());
    // Only the height counts. A layout 1200 high in a window of 900 gets the scale 0.75; one that
    // fits keeps its scale, and one that is too wide is not shrunk.
    if (window.height < height)
        layout.setScale(window.height / height);
}

void BaseDialog::initDialog(std::string_view layoutFile, DialogStyle style) {
    m_style = style;
    setVisible(false);
    if (style.hasMask)
        initMaskLayer();

    m_layout = addChild(loadLayout(layoutFile));
    setName(std::string(layoutFile));
    fitToWindow(*m_layout);
    m_panel = m_layout->find<Widget>("whole");
    if (m_panel) {
        // This comes before the rest position is stored, because it changes the panel's x. Stored
        // earlier, the position would bring the panel to rest too far right.
        if (slides(style.motion))
            holdByLeftEdge(*m_panel);
        m_restPosition = m_panel->getPosition();
    }

    // While visible, the shield claims each touch and wheel move that reaches it. A new dialog
    // must take input, so setClosing(false) hides it straight away.
    m_shield = addChild(Node::create(), kShieldZ);
    m_shield->setTouchListener({.began = [](Vec2) { return true; }, .wheel = [](Vec2, float) { return true; }});
    setClosing(false);
}

void BaseDialog::initMaskLayer() {
    addChild(DialogMaskLayer::create(), kMaskZ);
}

void BaseDialog::showPanel() {
    setVisible(true);
    setClosing(false);
    if (!m_panel)
        return;
    // Drops a departure that is still running together with its finishClosing, which would
    // otherwise hide the dialog just shown. It also restarts an entrance that has not ended.
    m_panel->stopAllActions();
    m_panel->run(sequence(prepareEntrance(), call([this] {
                              log::info("{} is up", getName());
                              onShown();
                          })));
    SoundHelper::getInstance().playPanelShowHide();
}

void BaseDialog::closePanel() {
    // A hidden or closing dialog stops here, so finishClosing and onClosed run once for each show.
    if (!isOpen())
        return;
    setClosing(true);
    if (m_panel)
        SoundHelper::getInstance().playPanelShowHide();
    // With nothing to move, finishClosing runs inside this call: onClosed has been called, and a
    // dialog that is not reused has been removed, before closePanel returns.
    if (!m_panel || m_style.motion == DialogMotion::None) {
        finishClosing();
        return;
    }
    m_panel->stopAllActions();
    m_panel->run(sequence(departure(), call([this] { finishClosing(); })));
}

void BaseDialog::dismiss() {
    hideAtOnce();
    // Removal comes last, since the parent may hold the last reference to the dialog.
    if (!m_style.isReused)
        removeFromParent();
}

Ref<Widget> BaseDialog::bindButton(std::string_view name, std::function<void()> action) {
    auto button = m_layout->get<Widget>(name);
    // The shield stops new touches; this also stops a finger that was already down when the dialog began to close.
    bindTap(*button, std::move(action), [this] { return takesInput(); });
    return button;
}

Ref<Widget> BaseDialog::bindCloseButton(std::string_view name) {
    return bindButton(name, [this] { closePanel(); });
}

// Raises the shield without setting m_isClosing, so isOpen stays true and closePanel still works
// afterwards.
void BaseDialog::blockInput() {
    m_shield->setVisible(true);
}

// Asks the shield and not isOpen, because blockInput raises the shield on a dialog that is still
// open.
bool BaseDialog::takesInput() const {
    return isVisible() && !m_shield->isVisible();
}

void BaseDialog::lightGlow() {
    const auto place = m_layout->get("guang");
    const auto rays = place->addChild(Armature::create("guang"));
    rays->setPosition(place->getContentSize().center());
    rays->play("rotate");
}

// Keeps the flag and the shield in step. Passing false also lifts a shield that blockInput raised.
void BaseDialog::setClosing(bool closing) {
    m_isClosing = closing;
    m_shield->setVisible(closing);
}

// The panel is put at its start here, because a frame may be drawn before the action's first step.
Action BaseDialog::prepareEntrance() {
    if (slides(m_style.motion)) {
        // In a window 640 wide, a panel that rests at x = 100 starts at -640, so its held left
        // edge travels 740 to the right.
        m_panel->setPosition({-windowSize().width, m_restPosition.y});
        return DialogActionHelper::getDialogLeftAppearSequence(m_panel->getPosition(), m_restPosition);
    }
    if (m_style.motion == DialogMotion::Pop) {
        m_panel->setPosition(kPopOrigin);
        m_panel->setScale(0.f);
        return DialogActionHelper::getDialogAppearSequence(kPopOrigin, m_restPosition);
    }
    // No movement, but the sequence in showPanel still gets a first step, and onShown follows it
    // as with the other motions.
    return delay(0);
}

Action BaseDialog::departure() const {
    if (m_style.motion == DialogMotion::Pop)
        return DialogActionHelper::getDialogDisappearSequence({0, 0});
    // For a window 640 wide, Slide ends at x = 640 and SlideFar at 1280. DialogMotion::None does
    // not get this far, because closePanel finishes it without an action.
    const float windows = m_style.motion == DialogMotion::SlideFar ? 2 : 1;
    return DialogActionHelper::getDialogRightDisAppearSequence({windows * windowSize().width, m_restPosition.y});
}

void BaseDialog::finishClosing() {
    // Hiding comes first, so onClosed finds the dialog neither open nor closing and may show a
    // reused one again. A dialog that is not reused is removed afterwards, whatever onClosed did.
    hideAtOnce();
    onClosed();
    if (!m_style.isReused)
        removeFromParent();
}

void BaseDialog::hideAtOnce() {
    if (m_panel)
        m_panel->stopAllActions();
    setVisible(false);
    setClosing(false);
}
