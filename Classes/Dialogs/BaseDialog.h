// The one popup mechanism: a mask, a layout fitted to the window, and its panel "whole", which comes and goes.
//
//     bool MailDialog::init() {
//         initDialog("Mail.json", {.isReused = true});
//         bindCloseButton("close");
//         bindButton("accept", [this] { acceptAll(); });
//         return true;
//     }
//
// A dialog starts hidden. The layout's root covers the window, so nothing behind an open dialog gets a touch.
#pragma once

#include "engine/scene/Layers.h"
#include "engine/ui/Widget.h"

enum class DialogMotion {
    Slide,    ///< in from the left, out to the right
    SlideFar, ///< the same, but out to twice the window's width
    Pop,      ///< out of the lower-left corner, and back into it
    None,     ///< there at once, gone at once
};

struct DialogStyle {
    DialogMotion motion = DialogMotion::Slide;
    /// Closing only hides it: it stays with its owner for the next show.
    bool isReused = false;
    bool hasMask = true;
};

class BaseDialog : public engine::Layer {
public:
    /// Brings the panel in, with the panel sound. A close that is under way is called off.
    virtual void showPanel();
    /// Takes the panel out, with the panel sound. From now on the dialog takes no input, and closing again does
    /// nothing.
    virtual void closePanel();
    /// Hides the dialog at once and in silence, and removes it unless it is reused. `onClosed` is not called.
    virtual void dismiss();

    /// Shown, and not on its way out.
    bool isOpen() const { return isVisible() && !m_isClosing; }
    bool isClosing() const { return m_isClosing; }

protected:
    void initDialog(std::string_view layoutFile, DialogStyle style = {});
    void initMaskLayer();

    /// The panel has come to rest.
    virtual void onShown() {}
    /// The panel has left and the dialog is hidden; unless it is reused, it is removed next.
    virtual void onClosed() {}

    /// Makes a widget of the layout click when pressed and act when released, as long as the dialog is open.
    engine::Ref<engine::Widget> bindButton(std::string_view name, std::function<void()> action);
    engine::Ref<engine::Widget> bindCloseButton(std::string_view name);
    /// Swallows all input until the next show, for a dialog whose choice is made but which leaves later or by itself.
    void blockInput();
    /// Puts turning rays of light on the layout's empty image "guang".
    void lightGlow();

    engine::Widget& getLayout() const { return *m_layout; }
    /// Only for a layout that has a "whole".
    engine::Widget& getPanel() const { return *m_panel; }

private:
    bool takesInput() const;
    void setClosing(bool closing);
    engine::Action prepareEntrance();
    engine::Action departure() const;
    void finishClosing();
    void hideAtOnce();

    DialogStyle m_style;
    engine::Ref<engine::Widget> m_layout;
    engine::Ref<engine::Widget> m_panel;
    engine::Ref<engine::Node> m_shield;
    engine::Vec2 m_restPosition{};
    bool m_isClosing = false;
};

/// Adds a new dialog to its owner, shows it and gives it back.
template <class Dialog>
engine::Ref<Dialog> openDialog(engine::Node& owner, engine::Ref<Dialog> dialog, int zOrder) {
    owner.addChild(dialog, zOrder)->showPanel();
    return dialog;
}

/// Centres a layout in the window, and shrinks it when it is too tall.
void fitToWindow(engine::Node& layout);
