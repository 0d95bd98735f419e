// A modal box in the program's own window, with a title, a text and one or two buttons.
//
// It is built from the layout "system/MessageBox.json": a root that covers the window, the labels "message_title"
// and "message_text", the button "message_ok" for a plain message, and the buttons "message_accept" and
// "message_decline" for a question. The box dims the window itself. The back key chooses OK, or declines.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

void showMessageBox(std::string_view text, std::string_view title);

void askInMessageBox(std::string_view text, std::string_view title, std::string_view acceptCaption,
                     std::string_view declineCaption, std::function<void(bool accepted)> answered);

} // namespace engine
