#pragma once
// Asynchronous HTTP over libcurl. Requests run on one worker thread; their
// results are handed to the callback on the main thread, during the frame
// (HttpSystem::update). A request tied to an owner (a component or object)
// delivers nothing once the owner is gone. Certificates are always checked,
// only http and https are spoken, every request has time limits and a
// bounded response size.
//
//   Http::get(url, this, [this](const HttpResponse& r) { if (r.ok()) use(r.text()); });
//
// Http::send is the general form (any method, a raw body, request headers),
// under the same rules; the cloud clients build their signed requests on it.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/** The outcome of one request. */
struct HttpResponse {
    long status = 0;    ///< HTTP status; 0 when no answer came
    std::string error;  ///< empty on success (a 2xx answer read whole)
    std::vector<uint8_t> body;
    std::map<std::string, std::string> headers;  ///< names in lower case; a repeated name keeps the last value

    bool ok() const { return error.empty(); }
    std::string text() const { return std::string(body.begin(), body.end()); }
    /** A header by name in any case; empty when absent. */
    std::string header(const std::string& name) const;
};

/** Limits and extras of one request. */
struct HttpOptions {
    float timeoutSeconds = 20.0f;         ///< the whole request, seconds
    float connectTimeoutSeconds = 10.0f;  ///< connecting, seconds
    size_t maxResponseBytes = 8u << 20;   ///< a longer body fails the request, bytes
    std::vector<std::string> headers;     ///< extra request headers, "Name: value"
    bool keepErrorBody = false;           ///< keep the body of a non-2xx answer (services explain errors there)
    /** A GET or HEAD may follow a redirect (at most MAX_REDIRECTS) to the same host, never from https to
     *  http; any other redirect is handed over as the 3xx answer. Signed requests set this false, and a
     *  request carrying an Authorization or X-Amz-Security-Token header never follows one. */
    bool followRedirects = true;
    static constexpr int MAX_REDIRECTS = 5;
};

/** A general request: method, address, raw body and headers. */
struct HttpRequestParts {
    std::string method = "GET";  ///< "GET", "PUT", "POST", "DELETE", "HEAD", ...
    std::string url;
    std::vector<uint8_t> body;         ///< sent as it is; with no Content-Type header none is added
    std::vector<std::string> headers;  ///< "Name: value"; a Host header replaces the one of the address
};

/** One field of a form upload; with a file name it is sent as a file. */
struct HttpFormPart {
    std::string name;
    std::vector<uint8_t> data;
    std::string fileName;
    std::string contentType;
    static HttpFormPart field(const std::string& name, const std::string& value);
    static HttpFormPart file(const std::string& name, const std::string& fileName, std::vector<uint8_t> data,
                             const std::string& contentType = "application/octet-stream");
};

using HttpCallback = std::function<void(const HttpResponse&)>;
/** A request's number; 0 is none. */
using HttpRequestId = uint64_t;

/** Which hosts requests may reach. */
enum class NetPolicy {
    Any,           ///< the game's normal use
    LoopbackOnly,  ///< tests and headless runs: only 127.0.0.0/8, [::1] and localhost, no redirects
};

/** Whether a request at `from` may follow a redirect to `to`: both http(s), the same host (ports may
 *  differ), and never from https to http. */
bool redirectAllowed(const std::string& from, const std::string& to);

/** The HTTP client. Main thread. */
class Http {
public:
    /** GET; done receives the body and the response headers. Returns 0 (and never calls
     *  done) when there is no engine or no HTTP system. */
    static HttpRequestId get(const std::string& url, LifeRef owner, HttpCallback done, const HttpOptions& opt = {});
    /** POST of a multipart form. */
    static HttpRequestId postForm(const std::string& url, std::vector<HttpFormPart> parts, LifeRef owner,
                                  HttpCallback done, const HttpOptions& opt = {});
    /** Any method with a raw body and headers; done receives the status, body and response
     *  headers. Returns 0 (and never calls done) when there is no engine or no HTTP system. */
    static HttpRequestId send(HttpRequestParts req, LifeRef owner, HttpCallback done, const HttpOptions& opt = {});
    /** Drops a request: its callback never runs. */
    static void cancel(HttpRequestId id);
    /** True until the request's callback has run (or been dropped). */
    static bool pending(HttpRequestId id);
    /** Blocks until every pending request's answer has arrived (the next frame delivers them all) or
     *  maxSeconds of real time passed (false). A fixed-step run waits so before each frame, so an
     *  answer reaches the game on a frame that does not depend on the machine's speed. */
    static bool waitForAnswers(double maxSeconds);

    static void setPolicy(NetPolicy p);
    static NetPolicy policy();
    /** Whether the policy lets a request reach this address's host. */
    static bool allowed(const std::string& url);
    /** Whether a host name (lower case) is this machine: 127.0.0.0/8, [::1], localhost. */
    static bool isLoopbackHost(const std::string& host);
};

/** The engine system that runs the worker and delivers results each frame. */
class HttpSystem : public System {
public:
    HttpSystem();
    ~HttpSystem() override;
    HttpSystem(const HttpSystem&) = delete;
    HttpSystem& operator=(const HttpSystem&) = delete;

    void update() override;

    struct Request;
    HttpRequestId submit(std::unique_ptr<Request> r);
    void cancel(HttpRequestId id);
    bool pending(HttpRequestId id) const;
    bool waitForAnswers(double maxSeconds);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace eng
