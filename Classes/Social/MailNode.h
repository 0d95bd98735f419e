// The map's mail button, with the number of requests that wait.
#pragma once

#include "engine/ui/Widget.h"

namespace social {
/// A row left the mailbox.
inline constexpr std::string_view kMailReduceOne = "Notification_EmailNum_ReduceOne";
} // namespace social

class MailNode : public engine::Widget {
public:
    static engine::Ref<MailNode> create() { return engine::make<MailNode>(); }
    bool init();

    /// For the owner to bind.
    engine::Widget& getMailButton() const { return *m_button; }

    int getMailNum() const { return m_count; }
    void updateMailNum(int count);
    void setMailNum(int count) { updateMailNum(count); }
    void reduceMailNum(int by) { updateMailNum(m_count - by); }

private:
    engine::Ref<engine::Widget> m_button;
    int m_count = 0;
};
