/*
 * Plays the far end of a download: a test registers an answer for a path, fetches the URL, and a
 * background thread sends that answer back byte for byte as described. The constructor opens a
 * listening socket on a port chosen by the system and starts the thread, and the destructor stops
 * and joins it. The answers and the list of requested paths are shared between the test's thread
 * and the server's under one mutex. As connections are handled in turn, a slow answer keeps the
 * next client waiting until it ends or its client hangs up.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for download tests: canned answers by path, served one
// connection at a time on its own thread, including the hostile kinds (huge, dripping, redirecting).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace farm::test {

struct CannedAnswer {
    int status = 200;
    std::string body;
    /// Extra header lines, each ending in "\r\n" (a Location for a redirect).
    std::string headers;
    // Has effect for plain bodies only; endless and dripping answers leave the length out
    // regardless, and the client then learns the end of the body from the connection closing.
    bool announceLength = true;
    /// When set, the body is this many bytes of 'x', sent in 64 KB pieces (no length announced).
    size_t endlessBytes = 0;
    /// When set, one byte of the body every this many milliseconds.
    int dripMs = 0;

    static CannedAnswer Body(std::string body) {
        CannedAnswer a;
        a.body = std::move(body);
        return a;
    }
    static CannedAnswer Endless(size_t bytes) {
        CannedAnswer a;
        a.endlessBytes = bytes;
        return a;
    }
    static CannedAnswer Drip(std::string body, int ms) {
        CannedAnswer a = Body(std::move(body));
        a.dripMs = ms;
        return a;
    }
    static CannedAnswer Redirect(const std::string& location) {
        CannedAnswer a;
        a.status = 302;
        a.headers = "Location: " + location + "\r\n";
        return a;
    }
    static CannedAnswer Status(int status) {
        CannedAnswer a;
        a.status = status;
        return a;
    }
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers in parallel test runs do not
        // collide; getsockname then reads back the port it picked.
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        ::listen(_listener, 8);
        // Started last, when the socket is already listening and every member is constructed. A
        // client may therefore connect as soon as the constructor returns, even before the thread
        // first polls.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The order matters: the flag ends the loops, the join waits for the thread to leave them,
        // and only then is the socket it polls closed.
        _stop = true;
        _thread.join();
        ::close(_listener);
    }

    // May be called while the server runs; a second answer for the same path replaces the first.
    void Answer(const std::string& path, CannedAnswer answer) {
        std::lock_guard lock(_mutex);
        _answers[path] = std::move(answer);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_listener, POLLIN, 0};
            // The 50 ms limit is what lets an idle thread notice the stop flag; a blocking accept
            // would hold up the destructor's join.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client) {
        std::string request;
        char buffer[4096];
        // The request may arrive in several pieces, so it is gathered until the blank line that
        // ends the headers. A client that stays silent for 2 s, or closes early, gets no answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, size_t(n));
        }
        // Takes the text between the first two spaces: for "GET /list HTTP/1.1" start is 4, the
        // next space is at 9, and the path is "/list". A query string would stay part of the key.
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        CannedAnswer answer;
        {
            // The answer is copied under the lock and sent after it is released, so a long drip
            // does not block Answer or Requests.
            std::lock_guard lock(_mutex);
            _requests.push_back(path);
            const auto it = _answers.find(path);
            if (it == _answers.end())
                answer.status = 404;
            else
                answer = it->second;
        }
        std::string head =
            "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nConnection: close\r\n" + answer.headers;
        if (answer.announceLength && answer.endlessBytes == 0 && answer.dripMs == 0)
            head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        head += "\r\n";
        if (!Send(client, head)) return;
        if (answer.endlessBytes > 0) {
            const std::string piece(64 * 1024, 'x');
            // Sends whole pieces, so the total is rounded up: 100 MB is exactly 1600 pieces, while
            // 70000 bytes would take two, 131072 bytes.
            for (size_t sent = 0; sent < answer.endlessBytes && !_stop; sent += piece.size())
                if (!Send(client, piece)) return;
            return;
        }
        if (answer.dripMs > 0) {
            for (size_t i = 0; i < answer.body.size() && !_stop; ++i) {
                if (!Send(client, answer.body.substr(i, 1))) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(answer.dripMs));
            }
            return;
        }
        Send(client, answer.body);
    }

    static bool Send(int client, const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up, which refused downloads do on purpose, into an error return
            // instead of a SIGPIPE that would end the test process.
            const ssize_t n = ::send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    // Guards _answers and _requests; mutable so that the const Requests can lock it.
    mutable std::mutex _mutex;
    std::map<std::string, CannedAnswer> _answers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace farm::test
