/*
 * Shows a modal box built from a layout file, with one button or two. init hides the three
 * buttons, offer brings back and wires up those that a caller wants, and only then does the
 * director show the box. A tap on a button and the Back key both end in answer, which closes the
 * box and reports the choice.
 */
#include "engine/ui/MessageBox.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

class MessageBox : public ColorLayer {
public:
    bool init(std::string_view text, std::string_view title, std::function<void(bool)> answered) {
        ColorLayer::init(Color::black(160));
        m_answered = std::move(answered);
        const auto layout = addChild(loadLayout("system/MessageBox.json"));
        layout->setAnchor(kCenter);
        layout->setPosition(windowSize().center());
        // The factor is at most 1, so the box shrinks in a small window but does not grow in a
        // large one.
        layout->setScale(scaleToFit(layout->getContentSize(), windowSize()));
        get<Label>("message_title")->setText(title);
        get<Label>("message_text")->setText(text);
        for (const auto* button : {"message_ok", "message_accept", "message_decline"})
            get(button)->setVisible(false);
        setKeyListener({.released = [this](Key key) {
            // Back counts as declining, even for a box with only an OK button.
            if (key == Key::Back)
                answer(false);
        }});
        return true;
    }

    void offer(std::string_view buttonName, std::string_view caption, bool accepts) {
        const auto button = get<Widget>(buttonName);
        button->setVisible(true);
        // buildButton makes the caption child only if the layout gives the button a "text" key.
        button->get<Label>("caption")->setText(caption);
        button->setTouchHandler([this, accepts](Widget&, TouchPhase phase) {
            if (phase == TouchPhase::Ended)
                answer(accepts);
        });
    }

private:
    void answer(bool accepted) {
        // Removed first, so that a callback which opens another box does not find this one still
        // in the tree.
        removeFromParent();
        if (m_answered)
            m_answered(accepted);
    }

    std::function<void(bool)> m_answered;
};

} // namespace

void showMessageBox(std::string_view text, std::string_view title) {
    const auto box = make<MessageBox>(text, title, nullptr);
    box->offer("message_ok", "OK", true);
    director().showModal(box);
}

void askInMessageBox(std::string_view text, std::string_view title, std::string_view acceptCaption,
                     std::string_view declineCaption, std::function<void(bool)> answered) {
    const auto box = make<MessageBox>(text, title, std::move(answered));
    box->offer("message_accept", acceptCaption, true);
    box->offer("message_decline", declineCaption, false);
    director().showModal(box);
}

} // namespace engine
