/*
 * Starts a program with its standard streams on pipes, and reads what a process has cost from the
 * kernel's accounts. The constructor spawns, waitForLine uses up the output as far as a wanted
 * line, and the destructor kills and reaps. The two free functions take a bare process id, so ask
 * them while the ChildProcess still lives: afterwards the id may belong to nobody.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // posix_spawnp finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    std::array<int, 2> input{};
    std::array<int, 2> output{};
    // The child must not inherit these ends under their own numbers, or it would hold its own
    // input open. The dup2 copies below do not carry the flag, so they survive the exec.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe can be made");
    posix_spawn_file_actions_t plumbing;
    posix_spawn_file_actions_init(&plumbing);
    posix_spawn_file_actions_adddup2(&plumbing, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&plumbing, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&plumbing, output[1], STDERR_FILENO);
    const int failure = posix_spawnp(&m_id, arguments[0], &plumbing, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&plumbing);
    close(input[0]);
    // With a write end left open here, the output would never end, and waitForLine would hang once
    // the child is gone.
    close(output[1]);
    if (failure)
        throw std::runtime_error(command[0] + " cannot be started");
    m_input = input[1];
    m_output = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
    kill(m_id, SIGKILL);
    waitpid(m_id, nullptr, 0);
    close(m_input);
    std::fclose(m_output);
}

std::string ChildProcess::waitForLine(std::string_view part) {
    // Lines passed over are gone for later calls. An empty `part` matches the very next line.
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), m_output);)
        if (std::string_view(line.data()).find(part) != std::string_view::npos)
            return line.data();
    throw std::runtime_error(fmt::format("a program ended without printing \"{}\"", part));
}

double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // The number after this label is the peak resident size in kB: 20480 gives 20. Without the
    // label the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double cpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}
