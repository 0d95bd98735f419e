/*
 * Lists the candidates as rows with a tick box each, and hands the ticked names to the answer when
 * the dialog has closed. The check boxes alone hold the choice: a tap on a row or on the button
 * for all changes them, and updateSendButton then reads them back. Only the send button fills
 * m_chosen before closing, so each other way out answers with an empty list.
 */
#include "desktop/social/MemberChooser.h"

#include "Classes/Widgets/Tap.h"
#include "desktop/social/Avatar.h"
#include "engine/scene/Director.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;

void MemberChooser::ask(std::string_view title, const std::vector<std::string>& candidates, Answer answer) {
    const auto chooser = make<MemberChooser>(title, candidates, std::move(answer));
    director().showModal(chooser);
    chooser->showPanel();
}

bool MemberChooser::init(std::string_view title, const std::vector<std::string>& candidates, Answer answer) {
    m_answer = std::move(answer);
    initDialog("system/MemberChooser.json");
    if (!title.empty())
        get<Label>("chooser_title")->setText(title);
    for (const std::string& name : candidates)
        addRow(name);

    // With nobody to choose from, the notice and the OK button take the place of the buttons that
    // tick all and send.
    const bool isEmpty = candidates.empty();
    get("chooser_nobody")->setVisible(isEmpty);
    bindCloseButton("chooser_ok")->setVisible(isEmpty);
    bindCloseButton("chooser_close");
    bindButton("chooser_all", [this] { toggleAll(); })->setVisible(!isEmpty);
    bindButton("chooser_send", [this] {
        m_chosen = getTickedNames();
        closePanel();
    })->setVisible(!isEmpty);
    // No tap has happened yet, so the button's first state is set here.
    updateSendButton();
    setKeyListener({.released = [this](Key key) {
        if (key == Key::Back)
            closePanel();
    }});
    return true;
}

void MemberChooser::addRow(const std::string& name) {
    const auto row = loadLayout("system/MemberChooserRow.json");
    row->get<Text>("member_name")->setText(name);
    row->get<Image>("photo")->setPicture(avatarFor(name));
    const auto tick = row->get<CheckBox>("member_tick");
    bindTap(*row, [this, tick] {
        tick->setSelected(!tick->isSelected());
        updateSendButton();
    });
    get<ListView>("chooser_list")->pushItem(row);
    m_rows.push_back({name, tick});
}

void MemberChooser::toggleAll() {
    // With 2 of 3 rows ticked a press ticks all 3; with 3 of 3 it clears them.
    const bool areAllTicked = getTickedNames().size() == m_rows.size();
    for (const Row& row : m_rows)
        row.tick->setSelected(!areAllTicked);
    updateSendButton();
}

void MemberChooser::updateSendButton() {
    const auto button = get<Widget>("chooser_send");
    // Without a tick the button is dim and takes no touch, so an empty list cannot be sent.
    button->setBright(!getTickedNames().empty());
    button->setTouchEnabled(button->isBright());
}

std::vector<std::string> MemberChooser::getTickedNames() const {
    std::vector<std::string> names;
    for (const Row& row : m_rows)
        if (row.tick->isSelected())
            names.push_back(row.name);
    return names;
}

void MemberChooser::onClosed() {
    m_answer(std::move(m_chosen));
}
