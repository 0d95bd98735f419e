/*
 * The button shows its badge from a count of 1 upwards, and each row that leaves the mailbox
 * lowers that count by one.
 */
#include "Classes/Social/MailNode.h"

#include "Classes/Widgets/LayoutNode.h"
#include "engine/ui/Label.h"

#include <algorithm>

using namespace engine;

bool MailNode::init() {
    wrapLayout(*this, "EmailNode.json");
    m_button = get<Widget>("mail_btn");
    updateMailNum(0);
    observe(social::kMailReduceOne, [this] { reduceMailNum(1); });
    return true;
}

void MailNode::updateMailNum(int count) {
    m_count = count;
    get("quan")->setVisible(count >= 1);
    // The label never shows less than 0.
    get<Label>("mailnum_lb")->setText(std::to_string(std::max(count, 0)));
}
