/*
 * Runs a shell command as a child process and follows it from outside, by its output and by its
 * windows. Standard output and errors share one pipe, which is read line by line into a buffer;
 * the process is reaped once, after which its number is set to 0 and its status kept. Waits for
 * output or a window give up with Stuck after long silence or absence. Windows, mouse and keys are
 * reached through xdotool, which has to be installed.
 */
#include "tests/journeys/window/Program.h"

#include "playtest/game/Game.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

/// Long, for the sake of a busy machine: a healthy run never waits it out.
constexpr int kPatienceMilliseconds = 120'000;

/// What a shell command prints.
std::string outputOf(const std::string& command) {
    // If popen fails the pointer is null: the loop is skipped, pclose is not called and the result
    // is empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char bytes[4096];
    for (std::size_t count; pipe && (count = fread(bytes, 1, sizeof bytes, pipe.get())) > 0;)
        output.append(bytes, count);
    return output;
}

} // namespace

Program::Program(const std::string& command) {
    int ends[2];
    // Both ends close by themselves when the shell starts. The copies dup2 makes do not inherit
    // that flag, so the child keeps its output.
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_process = fork()) < 0)
        throw Stuck("cannot run " + command);
    if (m_process == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        // Reached only if the shell could not be started. _exit skips the exit handlers and
        // buffers copied from the parent, which would otherwise run or print twice.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, reading would never meet the end of the output.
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
        // The patience is for one silence, not for the whole line: any output starts it anew.
        if (pollfd output{m_output, POLLIN, 0}; poll(&output, 1, kPatienceMilliseconds) != 1)
            throw Stuck("the program has fallen silent");
        char bytes[4096];
        const auto count = read(m_output, bytes, sizeof bytes);
        if (count <= 0)
            return std::nullopt;
        m_unread.append(bytes, static_cast<std::size_t>(count));
    }
    std::string line = m_unread.substr(0, m_unread.find('\n'));
    // The extra one is the newline: "ab\ncd" yields ab and leaves cd for the next call.
    m_unread.erase(0, line.size() + 1);
    fmt::print("| {}\n", line);
    return line;
}

std::string Program::waitFor(std::initializer_list<std::string_view> texts) {
    // Lines that do not match are used up, so waits must follow the order in which the program
    // prints.
    while (const auto line = readLine())
        if (std::ranges::any_of(texts, [&](std::string_view text) { return line->find(text) != std::string::npos; }))
            return *line;
    throw Stuck(fmt::format("the program ended without a line that holds '{}'", fmt::join(texts, "' or '")));
}

// Gives the id of the first window with exactly this title, or nothing if the program ends first.
// The title stands in single quotes in the shell command, so it must not contain one.
std::optional<std::string> Program::waitForWindow(std::string_view title) {
    constexpr std::chrono::milliseconds kPatience{kPatienceMilliseconds}, kNap{100};
    // xdotool's search by name cannot read a title set only as UTF-8, as SDL's message box sets it, so each window
    // is asked for its own. An empty class matches every window.
    const std::string search = fmt::format("for window in $(xdotool search --onlyvisible --class ''); do "
                                           "[ \"$(xdotool getwindowname $window)\" = '{}' ] && echo $window; done",
                                           title);
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < kPatience;
         std::this_thread::sleep_for(kNap)) {
        if (const std::string found = outputOf(search); !found.empty())
            return found.substr(0, found.find('\n'));
        if (hasEnded())
            return std::nullopt;
    }
    throw Stuck(fmt::format("no window '{}' came up, and the program goes on", title));
}

bool Program::hasEnded() {
    // WNOHANG makes this a glance, not a wait. The status is kept for waitForEnd, as a process can
    // be reaped only once.
    if (m_process > 0 && waitpid(m_process, &m_status, WNOHANG) == m_process)
        m_process = 0;
    return m_process == 0;
}

void Program::signal(int number) const {
    // A process number of 0 would send the signal to the caller's own process group.
    if (m_process > 0)
        kill(m_process, number);
}

Program::Ending Program::waitForEnd() {
    std::vector<std::string> lines;
    // Reads to the end before waiting; otherwise a child with much to say could block on a full
    // pipe and never end.
    while (const auto line = readLine())
        lines.push_back(*line);
    if (m_process > 0)
        waitpid(std::exchange(m_process, 0), &m_status, 0);
    // A program ended by a signal has no exit code and reports -1.
    return {WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1, lines};
}

void mouse::drag(engine::Vec2 from, engine::Vec2 to) {
    const auto moveTo = [](engine::Vec2 place) {
        // Design coordinates are twice the screen's and count y from the bottom: a point at x 200,
        // 100 below the top, becomes 100 50.
        return fmt::format("mousemove {:.0f} {:.0f}", place.x / 2, (kDesignSize.height - place.y) / 2);
    };
    const std::string command = fmt::format("xdotool {} mousedown 1 {} mouseup 1", moveTo(from), moveTo(to));
    if (std::system(command.c_str()) != 0)
        throw Stuck(command + " failed");
}

void keyboard::press(const std::string& window, std::string_view key) {
    // xdotool warns on a display with no window manager to give the focus.
    const std::string command = fmt::format("xdotool key --window {} {} 2>/dev/null", window, key);
    if (std::system(command.c_str()) != 0)
        throw Stuck(command + " failed");
}
