// Shares numbered tasks among several processes, since a process has room for only one engine.
#pragma once

#include <functional>

/// Hands out the next task that nobody has taken; false when there is none left.
using TaskSource = std::function<bool(int& task)>;

/// Runs `work` in each of `workers` child processes. False when one of them crashed or gave false.
bool runWorkers(int workers, int taskCount, const std::function<bool(const TaskSource&)>& work);

/// Zeroed memory that the workers and their parent share, for results.
void* mapSharedMemory(std::size_t bytes);
