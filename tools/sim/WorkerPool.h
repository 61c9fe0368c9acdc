#pragma once

#include <functional>
#include <map>
#include <string>

namespace Sim {

// Runs jobs 0..count-1 on `workers` worker processes (one game runs per process), job
// i on worker i % workers, each job's result a line of text without newlines; returns
// the lines by job. With `progress`, a count of finished jobs on the terminal.
std::map<int, std::string> RunInWorkers(
    int count, int workers, const std::function<std::string(int job)>& run, bool progress);

} // namespace Sim
