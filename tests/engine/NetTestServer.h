/*
 * Answers real HTTP requests over loopback sockets, and steps the engine's frames while a test
 * waits for the outcome. Each accepted connection carries one request: it is read, recorded,
 * passed to the handler, answered unless the Reply says otherwise, and closed. One mutex guards
 * the recorded requests and the stopped and released flags, and a condition variable wakes the
 * threads that hold an answer back. A test builds the server, sends its request to url(), and
 * calls runUntilReal on its own thread while the server's threads work.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (or another loopback address) for tests: one thread accepts, one
// thread serves each connection, the handler decides each reply. It stops
// (and frees every connection it holds open) when it goes out of scope.

#include "engine/testing/Harness.h"

#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace nettest {

/** A request as the server read it. */
struct Request {
    // The path is the request target as it was sent, with its query and its percent escapes.
    std::string method, path, body;
    std::map<std::string, std::string> headers;  ///< names in lower case
};

/** What the server answers. */
struct Reply {
    int status = 200;
    std::string body;
    // The lines are given without a line break; serve() adds it.
    std::vector<std::string> headers;  ///< "Name: value"
    bool hang = false;                 ///< never answer; hold the connection until the server stops
    // Stopping the server cuts the wait short.
    int delayMs = 0;                   ///< wait this long before answering
    bool held = false;                 ///< answer only once release() was called (or the server stops)
};

// The handler is called on connection threads and without a lock, so with parallel requests it
// must cope with running several times at once.
class LocalHttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    /** Listens on a free port of host, a loopback address ("127.0.0.2" is another host to a client). */
    explicit LocalHttpServer(Handler handler, std::string host = "127.0.0.1")
        : handler_(std::move(handler)), host_(std::move(host)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, host_.c_str(), &addr.sin_addr);
        // Port 0 lets the system choose a free port; getsockname below reads back which one it
        // was.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The thread starts last because it uses the listening socket at once.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LocalHttpServer() { stop(); }

    // A second call returns early, so a test may stop the server itself and leave the destructor
    // nothing to do.
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
        }
        wake_.notify_all();
        // The accepting thread must end first, since it is the one that adds to connections_.
        // After that the list no longer changes and can be walked and joined.
        acceptor_.join();
        for (std::thread& t : connections_) t.join();
        ::close(fd_);
    }

    /** Lets every held reply (and every later one) go out. */
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

    int port() const { return port_; }
    const std::string& host() const { return host_; }
    std::string url(const std::string& path) const { return "http://" + host_ + ":" + std::to_string(port_) + path; }
    int requestCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(requests_.size());
    }
    // Returns a copy, so the caller can read it while connection threads go on adding requests.
    std::vector<Request> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    // Takes the mutex itself, so it must not be called with the mutex held: std::mutex cannot be
    // locked twice by one thread.
    bool stopping() {
        std::lock_guard<std::mutex> lock(mutex_);
        return stopped_;
    }

    void acceptLoop() {
        while (!stopping()) {
            pollfd p{fd_, POLLIN, 0};
            // The wait is cut to 20 ms so that the loop notices stop() soon even when nobody
            // connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            connections_.emplace_back([this, c] { serve(c); });
        }
    }

    void serve(int c) {
        std::string in;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        size_t contentLength = 0;
        // Bounds the reading, so a client that never completes its request cannot keep the thread
        // for good.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline && !stopping()) {
            // The 4 is the length of the blank line's "\r\n\r\n". With the header ending at 100
            // and a content length of 12, the request is complete at 116 bytes.
            if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + contentLength) break;
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<size_t>(n));
            // The whole input is searched, not just the new piece, because the blank line may be
            // split between two reads.
            if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
                Request head = parseHead(in.substr(0, headerEnd));
                auto it = head.headers.find("content-length");
                if (it != head.headers.end()) contentLength = std::stoul(it->second);
            }
        }
        // A connection that closed before its header was complete is neither recorded nor
        // answered.
        if (headerEnd == std::string::npos) {
            ::close(c);
            return;
        }
        Request req = parseHead(in.substr(0, headerEnd));
        req.body = in.substr(headerEnd + 4);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Recording comes before the handler and any delay, so a test can see a request whose
            // answer is still held back.
            requests_.push_back(req);
        }
        Reply reply = handler_(req);
        if (reply.hang || reply.held || reply.delayMs > 0) {
            std::unique_lock<std::mutex> lock(mutex_);
            // held goes before hang, and hang before delayMs. The wait gives up the mutex, so
            // other connections go on meanwhile.
            if (reply.held)
                wake_.wait(lock, [this] { return stopped_ || released_; });
            else if (reply.hang)
                wake_.wait(lock, [this] { return stopped_; });
            else
                wake_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopped_; });
        }
        if (!reply.hang) {
            std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                              " Test\r\nContent-Length: " + std::to_string(reply.body.size()) +
                              "\r\nConnection: close\r\n";
            for (const std::string& h : reply.headers) out += h + "\r\n";
            out += "\r\n" + reply.body;
            size_t sent = 0;
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone away into an error result instead of a signal that would end the test
            // program.
            while (sent < out.size()) {
                ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
        }
        ::close(c);
    }

    // Takes the header without its closing blank line. serve() uses it twice: first to learn the
    // content length, then for the request that it records.
    static Request parseHead(const std::string& head) {
        Request r;
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        // The path lies between the first and the last space: in "GET /hello?ran=0.5 HTTP/1.1"
        // these are at 3 and 18, which leaves 14 characters.
        size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
        r.method = first.substr(0, sp1);
        r.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (at < head.size()) {
            size_t end = head.find("\r\n", at);
            // The last header line has no line break of its own, so it runs to the end of the
            // text.
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(at, end - at);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                size_t v = line.find_first_not_of(' ', colon + 1);
                // When a name occurs twice, the later value replaces the earlier one.
                r.headers[name] = v == std::string::npos ? "" : line.substr(v);
            }
            at = end + 2;
        }
        return r;
    }

    Handler handler_;
    std::string host_;
    int fd_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the accepting thread, joined after it ends
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Request> requests_;
    bool stopped_ = false;
    bool released_ = false;
};

/** Runs frames (with a short real pause each) until pred holds or realSeconds pass. */
inline bool runUntilReal(eng::test::Harness& h, const std::function<bool()>& pred, float realSeconds = 5.0f,
                         float dt = 1.0f / 60.0f) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        // Engine time moves by dt per frame however long the frame really took, so it does not
        // keep step with the real-time limit.
        h.step(1, dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Checks once more, as the last frame may have brought the result just when the time ran out.
    return pred();
}

}  // namespace nettest
