#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

// Keeps the messages the default logger writes while it lives (the logger's other sinks
// still get them).
class CapturedLog {
public:
    CapturedLog()
        : _sink(std::make_shared<spdlog::sinks::ostream_sink_st>(_text))
    {
        _sink->set_pattern("%v");
        spdlog::default_logger()->sinks().push_back(_sink);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog()
    {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
    }

    // The messages since the last call, oldest first.
    std::vector<std::string> Take()
    {
        std::vector<std::string> lines;
        std::istringstream in(std::exchange(_text, {}).str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::ostringstream _text;
    std::shared_ptr<spdlog::sinks::ostream_sink_st> _sink;
};

} // namespace Testing
