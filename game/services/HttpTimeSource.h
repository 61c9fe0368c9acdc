#pragma once

#include "game/services/ITimeSource.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Services {

class ResultQueue;

// The time page's "date" header, fetched on a worker thread of its own; answers go
// through the result queue to the main loop. Dropping it abandons the request under
// way and joins the worker.
class HttpTimeSource final : public ITimeSource {
public:
    HttpTimeSource(std::string url, std::shared_ptr<ResultQueue> results, TimeFetchOptions options = {});
    HttpTimeSource(const HttpTimeSource&) = delete;
    HttpTimeSource& operator=(const HttpTimeSource&) = delete;
    ~HttpTimeSource() override;

    void Request(std::function<void(TimeFetchResult)> answer) override;

private:
    void Work();

    const std::string _url;
    const std::shared_ptr<ResultQueue> _results;
    TimeFetchOptions _options;
    std::atomic<bool> _stop = false;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void(TimeFetchResult)>> _jobs;
    std::thread _worker;
};

} // namespace Services
