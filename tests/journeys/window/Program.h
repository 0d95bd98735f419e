// The real program, running beside the test with its log on a pipe, and the mouse that works its window.
#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

class Program {
public:
    /// Runs a shell command that ends by `exec`ing the program. Both outputs go to the pipe.
    explicit Program(const std::string& command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The next line that holds one of these texts. Throws Stuck when the output ends or falls silent first.
    std::string waitFor(std::initializer_list<std::string_view> texts);
    /// The id of a window of this title, once one is up; nothing when the program ends first.
    std::optional<std::string> waitForWindow(std::string_view title);
    void signal(int number) const;

    struct Ending {
        /// -1 when a signal ended it.
        int exitCode;
        /// What had not been read yet.
        std::vector<std::string> lines;
    };
    Ending waitForEnd();

private:
    std::optional<std::string> readLine();
    bool hasEnded();

    int m_process = 0;
    int m_status = 0;
    int m_output = -1;
    std::string m_unread;
};

/// Places are in design points. The window is half that size and fills the screen.
namespace mouse {

inline constexpr engine::Size kDesignSize{640, 1136};
inline constexpr const char* kWindowSize = "320x568";

void drag(engine::Vec2 from, engine::Vec2 to);
inline void click(engine::Vec2 place) {
    drag(place, place);
}

} // namespace mouse

namespace keyboard {

/// Into a window, whether or not it has the focus.
void press(const std::string& window, std::string_view key);

} // namespace keyboard
