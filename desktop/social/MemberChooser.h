// The desktop network's own dialog, in which the player picks the recipients of a request.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

namespace engine {
class CheckBox;
}

class MemberChooser : public BaseDialog {
public:
    /// Hears the names once; none when the player gave up.
    using Answer = std::function<void(std::vector<std::string> chosen)>;

    /// Shows a chooser over every scene. With no candidates it tells how another player joins.
    static void ask(std::string_view title, const std::vector<std::string>& candidates, Answer answer);
    bool init(std::string_view title, const std::vector<std::string>& candidates, Answer answer);

protected:
    void onClosed() override;

private:
    struct Row {
        std::string name;
        engine::Ref<engine::CheckBox> tick;
    };

    void addRow(const std::string& name);
    void toggleAll();
    void updateSendButton();
    std::vector<std::string> getTickedNames() const;

    std::vector<Row> m_rows;
    std::vector<std::string> m_chosen;
    Answer m_answer;
};
