/*
 * Runs the queued requests one after another on a single worker and posts each result to the
 * ResultQueue, so the answer does not run on the worker itself. The mutex guards the jobs and the
 * wait for them. FetchHttpDate polls the same _stop, which lets the destructor end a sleeping
 * worker as well as a running fetch.
 */
#include "game/services/HttpTimeSource.h"

#include "game/services/ResultQueue.h"

namespace Services {

HttpTimeSource::HttpTimeSource(std::string url, std::shared_ptr<ResultQueue> results, TimeFetchOptions options)
    : _url(std::move(url))
    , _results(std::move(results))
    , _options(options)
{
    // Has to be set before the thread starts, since the worker reads _options without the lock. It
    // replaces any Stop the caller passed.
    _options.Stop = &_stop;
    _worker = std::thread([this] { Work(); });
}

HttpTimeSource::~HttpTimeSource()
{
    {
        const std::lock_guard lock(_mutex);
        // Set under the mutex so that it cannot fall between the worker's check and its going to
        // sleep, where the wake would be lost.
        _stop = true;
    }
    _wake.notify_all();
    _worker.join();
}

void HttpTimeSource::Request(std::function<void(TimeFetchResult)> answer)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(answer));
    }
    _wake.notify_one();
}

void HttpTimeSource::Work()
{
    for (;;) {
        std::function<void(TimeFetchResult)> answer;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            if (_stop) {
                return;
            }
            answer = std::move(_jobs.front());
            _jobs.pop_front();
        }
        TimeFetchResult result = FetchHttpDate(_url, _options);
        if (_stop) {
            return;
        }
        _results->Post([answer = std::move(answer), result = std::move(result)] { answer(result); });
    }
}

} // namespace Services
