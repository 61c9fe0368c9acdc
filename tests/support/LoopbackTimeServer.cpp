/*
 * Runs two local servers for tests of time fetching: an HTTP page with a settable answer, and a
 * raw socket that drops its callers. Each has its own thread and a port picked by the system, so
 * parallel runs do not collide. The mutex guards the answer and the request count, which the test
 * and the server's threads share.
 */
#include "support/LoopbackTimeServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

LoopbackTimeServer::LoopbackTimeServer()
{
    _server.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
        Answer answer;
        {
            // The answer is copied so that the delay below runs without the lock; Set() and
            // Requests() need not wait for it. The request is counted before the delay, so one
            // still being answered shows up already.
            const std::lock_guard lock(_mutex);
            answer = _answer;
            ++_requests;
        }
        std::this_thread::sleep_for(answer.Delay);
        response.status = answer.Status;
        if (answer.DateHeader) {
            response.set_header("date", *answer.DateHeader);
        }
        if (answer.Location) {
            response.set_header("Location", *answer.Location);
        }
        response.set_content(std::string(answer.BodyBytes, 'x'), "text/plain");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // Waits until the server runs, so the URL works as soon as the constructor returns.
    while (!_server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    _dropSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_dropSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_dropSocket, 4);
    // The socket was bound with port 0, so the chosen port has to be read back.
    socklen_t size = sizeof address;
    ::getsockname(_dropSocket, reinterpret_cast<sockaddr*>(&address), &size);
    _dropPort = ntohs(address.sin_port);
    _dropThread = std::thread([this] {
        for (;;) {
            const int client = ::accept(_dropSocket, nullptr, nullptr);
            // The shutdown in the destructor makes accept fail, which ends this thread.
            if (client < 0) {
                return;
            }
            char buffer[256];
            [[maybe_unused]] const auto read = ::recv(client, buffer, sizeof buffer, 0);
            ::close(client);
        }
    });
}

LoopbackTimeServer::~LoopbackTimeServer()
{
    // Each server is stopped before its thread is joined; the other way round, the join would wait
    // forever.
    _server.stop();
    _thread.join();
    ::shutdown(_dropSocket, SHUT_RDWR);
    ::close(_dropSocket);
    _dropThread.join();
}

void LoopbackTimeServer::Set(Answer answer)
{
    const std::lock_guard lock(_mutex);
    _answer = std::move(answer);
}

std::string LoopbackTimeServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(_port) + "/time";
}

std::string LoopbackTimeServer::DroppingUrl() const
{
    return "http://127.0.0.1:" + std::to_string(_dropPort) + "/time";
}

int LoopbackTimeServer::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

} // namespace Testing
