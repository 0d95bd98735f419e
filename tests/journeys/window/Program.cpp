#include "tests/journeys/window/Program.h"

#include "playtest/game/Game.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace {

/// Long, for the sake of a busy machine: a healthy run never waits it out.
constexpr int kPatienceMilliseconds = 120'000;

} // namespace

Program::Program(const std::string& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_process = fork()) < 0)
        throw Stuck("cannot run " + command);
    if (m_process == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    m_output = ends[0];
}

Program::~Program() {
    if (m_process > 0) {
        signal(SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    close(m_output);
}

std::optional<std::string> Program::readLine() {
    while (m_unread.find('\n') == std::string::npos) {
        if (pollfd output{m_output, POLLIN, 0}; poll(&output, 1, kPatienceMilliseconds) != 1)
            throw Stuck("the program has fallen silent");
        char bytes[4096];
        const auto count = read(m_output, bytes, sizeof bytes);
        if (count <= 0)
            return std::nullopt;
        m_unread.append(bytes, static_cast<std::size_t>(count));
    }
    std::string line = m_unread.substr(0, m_unread.find('\n'));
    m_unread.erase(0, line.size() + 1);
    fmt::print("| {}\n", line);
    return line;
}

std::string Program::waitFor(std::initializer_list<std::string_view> texts) {
    while (const auto line = readLine())
        if (std::ranges::any_of(texts, [&](std::string_view text) { return line->find(text) != std::string::npos; }))
            return *line;
    throw Stuck(fmt::format("the program ended without a line that holds '{}'", fmt::join(texts, "' or '")));
}

void Program::signal(int number) const {
    if (m_process > 0)
        kill(m_process, number);
}

Program::Ending Program::waitForEnd() {
    std::vector<std::string> lines;
    while (const auto line = readLine())
        lines.push_back(*line);
    int status = 0;
    waitpid(std::exchange(m_process, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
}

void mouse::drag(engine::Vec2 from, engine::Vec2 to) {
    const auto moveTo = [](engine::Vec2 place) {
        return fmt::format("mousemove {:.0f} {:.0f}", place.x / 2, (kDesignSize.height - place.y) / 2);
    };
    const std::string command = fmt::format("xdotool {} mousedown 1 {} mouseup 1", moveTo(from), moveTo(to));
    if (std::system(command.c_str()) != 0)
        throw Stuck(command + " failed");
}
