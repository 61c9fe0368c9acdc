#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Testing {

// A time page on 127.0.0.1 whose answer the test sets: the status, the "date" header
// (the server sends none by itself), a delay before answering and the body size. A
// second socket accepts connections and closes them without a word.
class LoopbackTimeServer {
public:
    struct Answer {
        int Status = 200;
        std::optional<std::string> DateHeader = std::string("Sat, 14 Mar 2026 09:26:53 GMT");
        std::chrono::milliseconds Delay { 0 };
        std::size_t BodyBytes = 2;
        std::optional<std::string> Location;
    };

    LoopbackTimeServer();
    LoopbackTimeServer(const LoopbackTimeServer&) = delete;
    LoopbackTimeServer& operator=(const LoopbackTimeServer&) = delete;
    ~LoopbackTimeServer();

    void Set(Answer answer);
    std::string Url() const;
    std::string DroppingUrl() const;
    int Requests() const;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    int _dropSocket = -1;
    int _dropPort = 0;
    std::thread _dropThread;
    mutable std::mutex _mutex;
    Answer _answer;
    int _requests = 0;
};

} // namespace Testing
