#pragma once

#include "game/services/ITimeSource.h"

#include <memory>

namespace Services {

class ResultQueue;

// The machine's own UTC clock, for a game with no time page: every request succeeds
// with the instant it was made, answered on the next drain of the result queue.
class MachineTimeSource final : public ITimeSource {
public:
    explicit MachineTimeSource(std::shared_ptr<ResultQueue> results)
        : _results(std::move(results))
    {
    }
    void Request(std::function<void(TimeFetchResult)> answer) override;

private:
    std::shared_ptr<ResultQueue> _results;
};

} // namespace Services
