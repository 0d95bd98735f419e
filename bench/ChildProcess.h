// Another program, watched from outside: what it prints, and what it costs.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills it.
    ~ChildProcess();

    /// The next line of its output or its log that holds `part`. Throws when it ends without one.
    std::string waitForLine(std::string_view part = {});
    pid_t getId() const { return m_id; }

private:
    pid_t m_id = 0;
    int m_input = -1;
    std::FILE* m_output = nullptr;
};

double peakMegabytes(pid_t process);
double cpuSeconds(pid_t process);
