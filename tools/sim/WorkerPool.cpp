/*
 * Forks one process per worker and gives each its own pipe, through which it sends a finished job
 * as "index result" and a newline. The parent polls the pipes, cuts the bytes back into lines and
 * files each under its job index. Only after every pipe has reached its end does it collect the
 * exit statuses, and a failed worker or a missing line turns the whole run into an exception.
 */
#include "WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Sim {

namespace {

void RunWorker(int count, int worker, int workers, const std::function<std::string(int)>& run, int out)
{
    // With 5 jobs and 2 workers, worker 0 runs jobs 0, 2 and 4 and worker 1 runs 1 and 3, so no
    // process has to ask another for work.
    for (int job = worker; job < count; job += workers) {
        const std::string line = std::to_string(job) + " " + run(job) + "\n";
        std::size_t written = 0;
        // write may take only part of the line, so the rest is sent from where it stopped.
        while (written < line.size()) {
            const ssize_t n = write(out, line.data() + written, line.size() - written);
            if (n <= 0) {
                _exit(3);
            }
            written += static_cast<std::size_t>(n);
        }
    }
}

} // namespace

std::map<int, std::string> RunInWorkers(
    int count, int workers, const std::function<std::string(int job)>& run, bool progress)
{
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int worker = 0; worker < workers; ++worker) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a worker");
        }
        if (child == 0) {
            close(fds[0]);
            int status = 0;
            try {
                RunWorker(count, worker, workers, run, fds[1]);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "worker %d: %s\n", worker, failure.what());
                status = 4;
            }
            close(fds[1]);
            // _exit keeps the child from flushing stdio buffers or running exit handlers inherited
            // from the parent.
            _exit(status);
        }
        // The parent must drop its write end, and do so before the next fork, or the pipe would
        // never report its end.
        close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(child);
    }
    std::map<int, std::string> lines;
    std::vector<std::string> pending(pipes.size());
    std::size_t open = pipes.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        for (const int fd : pipes) {
            polls.push_back({ fd, POLLIN, 0 });
        }
        if (poll(polls.data(), polls.size(), -1) < 0) {
            continue;
        }
        for (std::size_t i = 0; i < polls.size(); ++i) {
            if (pipes[i] < 0 || (polls[i].revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(pipes[i], buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[i]);
                pipes[i] = -1;
                --open;
                continue;
            }
            pending[i].append(buffer, static_cast<std::size_t>(n));
            // A read can stop mid-line: after "7 ab\n8 c", job 7 is stored and "8 c" waits in
            // pending for the next read.
            for (std::size_t end; (end = pending[i].find('\n')) != std::string::npos;) {
                const std::string line = pending[i].substr(0, end);
                pending[i].erase(0, end + 1);
                const std::size_t space = line.find(' ');
                lines[std::stoi(line.substr(0, space))] = line.substr(space + 1);
                if (progress) {
                    std::fprintf(stderr, "\r%zu/%d matches", lines.size(), count);
                }
            }
        }
    }
    if (progress) {
        std::fprintf(stderr, "\n");
    }
    bool failed = false;
    for (const pid_t child : children) {
        int status = 0;
        // Waiting comes before the status test, so each child is reaped even after an earlier one
        // failed.
        waitpid(child, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed || static_cast<int>(lines.size()) != count) {
        throw std::runtime_error("a worker failed");
    }
    return lines;
}

} // namespace Sim
