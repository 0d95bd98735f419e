/*
 * Spreads numbered tasks over forked processes, which draw them from one atomic counter in shared
 * memory, so that no task is handed out twice, and report success through their exit status.
 */
#include "playtest/bot/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

void* mapSharedMemory(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return memory;
}

bool runWorkers(int workers, int taskCount, const std::function<bool(const TaskSource&)>& work) {
    auto* nextTask = new (mapSharedMemory(sizeof(std::atomic_int))) std::atomic_int(0);
    const TaskSource source = [&](int& task) { return (task = (*nextTask)++) < taskCount; };
    if (workers == 1)
        return work(source); // in this process, where a debugger or a profiler is looking

    bool isAllWell = true;
    // Output still buffered at the fork would be printed again by each child.
    std::fflush(nullptr);
    for (int worker = 0; worker < workers; ++worker) {
        const pid_t child = fork();
        // The child must end here, or it would go on with the loop and fork workers of its own.
        if (child == 0)
            std::exit(work(source) ? EXIT_SUCCESS : EXIT_FAILURE);
        isAllWell = isAllWell && child > 0;
    }
    for (int status = 0; wait(&status) > 0;)
        isAllWell = isAllWell && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    return isAllWell;
}
