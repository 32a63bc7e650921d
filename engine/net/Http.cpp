/*
 * Runs HTTP requests on one worker thread with a libcurl multi handle and delivers the answers on
 * the thread that calls update(). The Http functions fill a Request, submitRequest() settles
 * whether it may go out and may follow redirects, and submit() queues it. The worker starts it,
 * follows permitted redirects itself and puts the response in finished, from where update() takes
 * it to the callback. The queues between the threads are guarded by one mutex, while callbacks
 * stay in a map that the worker never touches.
 */
#include "engine/net/Http.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <thread>

namespace eng {

namespace {

// A request is checked against the policy once, at submission; a later change does not affect
// those already queued or running.
std::atomic<NetPolicy> g_policy{NetPolicy::Any};
// Starts at 1 because 0 is what submitRequest() returns for a request that was dropped.
std::atomic<HttpRequestId> g_nextId{1};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Null when no engine exists, so callers test the result before use.
HttpSystem* httpSystem() {
    return Engine::exists() ? Engine::get().system<HttpSystem>() : nullptr;
}

}  // namespace

// Stored names are lower-case, so only the asked name needs converting. A missing header and an
// empty one look the same to the caller.
std::string HttpResponse::header(const std::string& name) const {
    auto it = headers.find(lower(name));
    return it == headers.end() ? std::string() : it->second;
}

HttpFormPart HttpFormPart::field(const std::string& name, const std::string& value) {
    return HttpFormPart{name, std::vector<uint8_t>(value.begin(), value.end()), "", ""};
}

HttpFormPart HttpFormPart::file(const std::string& name, const std::string& fileName, std::vector<uint8_t> data,
                                const std::string& contentType) {
    return HttpFormPart{name, std::move(data), fileName, contentType};
}

/** One request as the worker sees it. */
struct HttpSystem::Request {
    HttpRequestId id = 0;
    std::string url;
    bool post = false;
    std::vector<HttpFormPart> parts;
    bool general = false;  ///< a send(): method and raw body below
    std::string method;
    std::vector<uint8_t> body;
    HttpOptions opt;
    bool followRedirects = true;  ///< may follow a same-host redirect (a GET or HEAD under the Any policy)
    int redirectsLeft = HttpOptions::MAX_REDIRECTS;
    std::string currentUrl;  ///< the address asked last (after the redirects followed)
    std::string refusal;     ///< set when the request may not go out at all
    // Kept on the main thread until delivery.
    LifeRef owner;
    // submit() moves this into Worker::waiting, so the worker never holds or runs the callback.
    HttpCallback done;
    // Worker side.
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse resp;
    bool tooLarge = false;
    // curl writes here during the transfer, so the buffer has to live as long as the easy handle.
    char errorText[CURL_ERROR_SIZE] = {0};

    // The easy handle must have left the multi handle before this runs; run() sees to that before
    // each erase and at shutdown. The form and header list are read during the transfer, so they
    // are freed only here.
    ~Request() {
        if (mime) curl_mime_free(mime);
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
};

// State shared by the two threads. The mutex guards incoming, cancels, finished and stop. The
// multi handle is driven by the worker alone once its thread runs; the other side only calls
// curl_multi_wakeup on it, which curl allows from any thread.
struct HttpSystem::Worker {
    struct Waiting {
        LifeRef owner;
        HttpCallback done;
    };
    std::mutex mutex;
    std::vector<std::unique_ptr<Request>> incoming;
    std::vector<HttpRequestId> cancels;
    std::vector<std::pair<HttpRequestId, HttpResponse>> finished;
    std::condition_variable answered;  ///< told each time the worker adds to finished
    bool stop = false;
    CURLM* multi = nullptr;
    std::thread thread;
    std::map<HttpRequestId, Waiting> waiting;  // main thread only

    static size_t onBody(char* data, size_t size, size_t n, void* user) {
        auto* r = static_cast<Request*>(user);
        size_t bytes = size * n;
        // Tested before copying, so the body never exceeds the limit: with a limit of 100 and 80
        // bytes held, a block of 30 is dropped whole, while one of 20 still fits.
        if (r->resp.body.size() + bytes > r->opt.maxResponseBytes) {
            r->tooLarge = true;
            return 0;  // aborts the transfer
        }
        r->resp.body.insert(r->resp.body.end(), data, data + bytes);
        return bytes;
    }

    // curl calls this once per header line and treats any return value but the full size as an
    // error, so ignored lines return it too. Names are stored in lower case for
    // HttpResponse::header(), and a repeated name keeps its last value.
    static size_t onHeader(char* data, size_t size, size_t n, void* user) {
        auto* r = static_cast<Request*>(user);
        std::string line(data, size * n);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.rfind("HTTP/", 0) == 0) {
            r->resp.headers.clear();  // a new response (after a redirect or a 100 Continue)
        } else if (size_t colon = line.find(':'); colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            size_t start = value.find_first_not_of(" \t");
            r->resp.headers[lower(line.substr(0, colon))] = start == std::string::npos ? "" : value.substr(start);
        }
        return size * n;
    }

    // Sets up the easy handle and adds it to the multi handle. curl keeps the address of r, so the
    // Request must not move in memory; run() moves only the unique_ptr that owns it. On false the
    // caller reports the failure and the Request frees whatever was made.
    bool start(Request& r) {
        r.easy = curl_easy_init();
        if (!r.easy) return false;
        CURL* e = r.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, one hop at a time, only where redirectAllowed says so.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        r.currentUrl = r.url;
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for timeouts, which is not sound in a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Seconds become whole milliseconds: 2.5 gives 2500. A followed redirect is a new
        // transfer, so both time limits start again with each hop.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.opt.timeoutSeconds * 1000.0f));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.opt.connectTimeoutSeconds * 1000.0f));
        // Lets curl refuse a response whose announced length is already too large; onBody() covers
        // those that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.opt.maxResponseBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Touchline");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
        // This is how run() gets from a finished easy handle back to its Request.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
        for (const std::string& h : r.opt.headers) r.headerList = curl_slist_append(r.headerList, h.c_str());
        if (r.general) setGeneral(r);
        // Comes after setGeneral(), which may still append to the list. curl keeps the pointer
        // without copying the list.
        if (r.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, r.headerList);
        if (r.post) {
            r.mime = curl_mime_init(e);
            for (const HttpFormPart& p : r.parts) {
                curl_mimepart* part = curl_mime_addpart(r.mime);
                curl_mime_name(part, p.name.c_str());
                // The explicit size lets file data contain zero bytes; curl copies it into the
                // part.
                curl_mime_data(part, reinterpret_cast<const char*>(p.data.data()), p.data.size());
                if (!p.fileName.empty()) curl_mime_filename(part, p.fileName.c_str());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, r.mime);
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // name must be given in lower case, without the colon. The colon has to follow it directly, so
    // "Content-Type-X: a" does not match "content-type".
    static bool hasHeader(const std::vector<std::string>& headers, const std::string& name) {
        for (const std::string& h : headers)
            if (h.size() > name.size() && h[name.size()] == ':' && lower(h.substr(0, name.size())) == name) return true;
        return false;
    }

    /** The method, body and headers of a send(). */
    static void setGeneral(Request& r) {
        // Setting post fields makes curl send a POST, so any other method with a body needs its
        // name put back below: a PUT goes out as a POST transfer with CURLOPT_CUSTOMREQUEST "PUT".
        // A GET without a body keeps curl's default, and a HEAD leaves r.body unsent.
        CURL* e = r.easy;
        if (r.method == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (r.method != "GET" || !r.body.empty()) {
            // A body goes as it is: curl's form content type and its 100-continue wait are kept out.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // curl does not copy these bytes, so r.body must stay unchanged until the transfer
            // ends.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
            if (!hasHeader(r.opt.headers, "content-type"))
                r.headerList = curl_slist_append(r.headerList, "Content-Type:");
            r.headerList = curl_slist_append(r.headerList, "Expect:");
        }
        if (r.method != "GET" && r.method != "POST" && r.method != "HEAD")
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        else if (r.method == "GET" && !r.body.empty())
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
    }

    /** After a redirect answer that the request may follow: asks the next address with the same
     *  handle and returns true; otherwise false (the 3xx answer is handed over). */
    bool followRedirect(Request& r, CURLcode code) {
        if (code != CURLE_OK || !r.followRedirects || r.tooLarge) return false;
        long status = 0;
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
        char* next = nullptr;
        // curl gives the target as an absolute address here, even when the Location header was
        // relative.
        if (curl_easy_getinfo(r.easy, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) return false;
        // The string belongs to the easy handle, so it is copied before the handle is used again.
        const std::string to = next;
        if (r.redirectsLeft <= 0) {
            Log::info(cat("HTTP: not following a redirect of ", r.url, ": more than ", HttpOptions::MAX_REDIRECTS));
            return false;
        }
        if (!redirectAllowed(r.currentUrl, to)) {
            Log::info("HTTP: not following a redirect from " + r.currentUrl + " to " + to +
                      " (another host, or from https to http)");
            return false;
        }
        --r.redirectsLeft;
        // A finished handle has to leave the multi handle and be added again to start another
        // transfer. Its other options, headers included, carry over to the next hop.
        curl_multi_remove_handle(multi, r.easy);
        r.currentUrl = to;
        // Drops the body and headers of the redirect answer, so they neither mix with the next
        // response nor count towards its size limit.
        r.resp = HttpResponse{};
        r.errorText[0] = 0;
        curl_easy_setopt(r.easy, CURLOPT_URL, r.currentUrl.c_str());
        return curl_multi_add_handle(multi, r.easy) == CURLM_OK;
    }

    static void finish(Request& r, CURLcode code) {
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &r.resp.status);
        // Tested first because an abort by onBody() reaches curl as a write error, whose text
        // would hide the real cause.
        if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            r.resp.error = cat("the response is larger than ", r.opt.maxResponseBytes, " bytes");
        else if (code != CURLE_OK)
            r.resp.error = r.errorText[0] ? std::string(r.errorText) : std::string(curl_easy_strerror(code));
        else if (r.resp.status < 200 || r.resp.status >= 300)
            r.resp.error = cat("HTTP ", r.resp.status);
        // True when the server gave a whole answer, whatever its status. With keepErrorBody a 404
        // keeps its body, but a transfer that timed out halfway loses what had arrived.
        bool answered = code == CURLE_OK && r.resp.status > 0 && !r.tooLarge;
        if (!r.resp.ok() && !(answered && r.opt.keepErrorBody)) r.resp.body.clear();
    }

    // The worker loop: take over the queues, start new requests, drop cancelled ones, let curl
    // work, pass on what finished, then sleep. Running requests live in active, which only this
    // thread sees. On stop it leaves without reporting the unfinished ones.
    void run() {
        std::map<HttpRequestId, std::unique_ptr<Request>> active;
        for (;;) {
            std::vector<std::unique_ptr<Request>> fresh;
            std::vector<HttpRequestId> dropped;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stop) break;
                // Swapping keeps the lock short, so callers are not held up while curl works.
                fresh.swap(incoming);
                dropped.swap(cancels);
            }
            for (auto& r : fresh) {
                if (!start(*r)) {
                    std::lock_guard<std::mutex> lock(mutex);
                    HttpResponse failed;
                    failed.error = "the request could not be started";
                    finished.emplace_back(r->id, std::move(failed));
                    answered.notify_all();
                    continue;
                }
                HttpRequestId id = r->id;
                active[id] = std::move(r);
            }
            // Runs after the new requests are started, so one submitted and cancelled within the
            // same pass is already in active and is found. An id that has finished is simply
            // skipped.
            for (HttpRequestId id : dropped) {
                auto it = active.find(id);
                if (it == active.end()) continue;
                curl_multi_remove_handle(multi, it->second->easy);
                active.erase(it);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Request* r = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
                // A followed redirect keeps the same Request and id in active, so the caller sees
                // only the last answer.
                if (followRedirect(*r, msg->data.result)) continue;
                finish(*r, msg->data.result);
                // finish() has to come first: the message that holds the result code is invalid
                // once its handle is removed.
                curl_multi_remove_handle(multi, r->easy);
                std::lock_guard<std::mutex> lock(mutex);
                // The response is moved out before the erase below destroys the Request.
                finished.emplace_back(r->id, std::move(r->resp));
                answered.notify_all();
                active.erase(r->id);
            }
            // Sleeps until there is network activity, for at most a second. curl_multi_wakeup()
            // ends the sleep early, so submissions, cancels and shutdown need not wait it out.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, r] : active) curl_multi_remove_handle(multi, r->easy);
    }
};

HttpSystem::HttpSystem() : worker_(std::make_unique<Worker>()) {
    static std::once_flag once;
    // curl's global set-up must precede any other use of it and is done once per process, however
    // many systems are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The multi handle must exist before the thread starts, as run() uses it without a check.
    worker_->multi = curl_multi_init();
    worker_->thread = std::thread([w = worker_.get()] { w->run(); });
}

// The order matters: the worker is told to stop, woken and joined before anything it uses is
// freed, and the multi handle goes last, after its easy handles. Callbacks still waiting are not
// called.
HttpSystem::~HttpSystem() {
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->stop = true;
    }
    curl_multi_wakeup(worker_->multi);
    worker_->thread.join();
    worker_->incoming.clear();
    curl_multi_cleanup(worker_->multi);
}

HttpRequestId HttpSystem::submit(std::unique_ptr<Request> r) {
    HttpRequestId id = r->id = g_nextId++;
    // Recorded before the request is handed over, so an answer always finds its entry unless it
    // was cancelled.
    worker_->waiting[id] = Worker::Waiting{r->owner, std::move(r->done)};
    std::lock_guard<std::mutex> lock(worker_->mutex);
    // A refused request skips the worker but still answers through finished, so its callback runs
    // from update() and not inside the call that submitted it.
    if (!r->refusal.empty()) {
        HttpResponse refused;
        refused.error = r->refusal;
        worker_->finished.emplace_back(id, std::move(refused));
    } else {
        worker_->incoming.push_back(std::move(r));
        curl_multi_wakeup(worker_->multi);
    }
    return id;
}

// Removing the waiting entry is what silences the callback, even if the answer is already in
// finished. Telling the worker only ends the transfer sooner. Unknown or delivered ids do nothing.
void HttpSystem::cancel(HttpRequestId id) {
    if (!worker_->waiting.erase(id)) return;
    std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->cancels.push_back(id);
    curl_multi_wakeup(worker_->multi);
}

// Stays true until update() takes up the answer, and is already false inside the request's own
// callback.
bool HttpSystem::pending(HttpRequestId id) const {
    return worker_->waiting.count(id) > 0;
}

// Blocks until every waiting request has its answer, or returns false when the time runs out. It
// runs no callbacks; update() must still follow. With nothing waiting it returns true at once.
bool HttpSystem::waitForAnswers(double maxSeconds) {
    std::unique_lock<std::mutex> lock(worker_->mutex);
    return worker_->answered.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] {
        size_t ready = 0;
        // Answers to cancelled requests do not count: three finished with one cancelled, and two
        // waiting, gives ready 2, which is enough.
        for (const auto& f : worker_->finished) ready += worker_->waiting.count(f.first);
        return ready >= worker_->waiting.size();
    });
}

void HttpSystem::update() {
    std::vector<std::pair<HttpRequestId, HttpResponse>> ready;
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        // Taken out under the lock but delivered without it, because a callback may submit or
        // cancel, and both lock this mutex.
        ready.swap(worker_->finished);
    }
    for (auto& [id, resp] : ready) {
        auto it = worker_->waiting.find(id);
        if (it == worker_->waiting.end()) continue;  // cancelled
        Worker::Waiting w = std::move(it->second);
        // The entry goes before the callback runs, since a new request made there changes the map.
        worker_->waiting.erase(it);
        // If the owner is gone the answer is dropped without a call.
        if (w.owner.valid() && w.done) w.done(resp);
    }
}

namespace {

HttpRequestId submitRequest(std::unique_ptr<HttpSystem::Request> r) {
    HttpSystem* sys = httpSystem();
    if (!sys) {
        Log::warn("HTTP request to " + r->url + " dropped: no HTTP system is running");
        return 0;
    }
    // An earlier refusal is kept, so the caller gets that reason and not this one.
    if (!Http::allowed(r->url) && r->refusal.empty())
        r->refusal = "the network policy allows only this machine's addresses: " + r->url;
    // Only a plain download follows a redirect: a form or a body is never sent on to another address,
    // and nothing that carries credentials is.
    const bool plainMethod = !r->post && (!r->general || r->method == "GET" || r->method == "HEAD");
    bool credentials = false;
    for (const std::string& h : r->opt.headers) {
        // The name is the text before the colon in lower case, so "Authorization: x" is recognised
        // however it is spelled.
        const std::string name = lower(h.substr(0, h.find(':')));
        credentials = credentials || name == "authorization" || name == "x-amz-security-token";
    }
    r->followRedirects = Http::policy() == NetPolicy::Any && r->opt.followRedirects && plainMethod && !credentials;
    return sys->submit(std::move(r));
}

}  // namespace

// Sets neither post nor general, so start() leaves curl at its default, a plain GET.
HttpRequestId Http::get(const std::string& url, LifeRef owner, HttpCallback done, const HttpOptions& opt) {
    auto r = std::make_unique<HttpSystem::Request>();
    r->url = url;
    r->opt = opt;
    r->owner = std::move(owner);
    r->done = std::move(done);
    return submitRequest(std::move(r));
}

HttpRequestId Http::postForm(const std::string& url, std::vector<HttpFormPart> parts, LifeRef owner, HttpCallback done,
                             const HttpOptions& opt) {
    auto r = std::make_unique<HttpSystem::Request>();
    r->url = url;
    r->post = true;
    r->parts = std::move(parts);
    r->opt = opt;
    r->owner = std::move(owner);
    r->done = std::move(done);
    return submitRequest(std::move(r));
}

HttpRequestId Http::send(HttpRequestParts req, LifeRef owner, HttpCallback done, const HttpOptions& opt) {
    auto r = std::make_unique<HttpSystem::Request>();
    r->url = std::move(req.url);
    r->general = true;
    r->method = req.method.empty() ? std::string("GET") : std::move(req.method);
    r->body = std::move(req.body);
    r->opt = opt;
    // The request's own headers join those from the options, so the checks here and in
    // submitRequest() see both.
    r->opt.headers.insert(r->opt.headers.end(), req.headers.begin(), req.headers.end());
    r->owner = std::move(owner);
    r->done = std::move(done);
    bool token = !r->method.empty();
    // Only the letters A to Z pass, so a lower-case "get" is refused, not converted.
    for (char c : r->method) token = token && c >= 'A' && c <= 'Z';
    if (!token) r->refusal = "not a request method: " + r->method;
    // A line break inside one entry would split it into several header lines on the wire.
    for (const std::string& h : r->opt.headers)
        if (h.find_first_of("\r\n") != std::string::npos) r->refusal = "a request header holds a line break";
    HttpRequestId id = submitRequest(std::move(r));
    return id;
}

void Http::cancel(HttpRequestId id) {
    if (HttpSystem* sys = httpSystem()) sys->cancel(id);
}

bool Http::pending(HttpRequestId id) {
    HttpSystem* sys = httpSystem();
    return sys && sys->pending(id);
}

bool Http::waitForAnswers(double maxSeconds) {
    HttpSystem* sys = httpSystem();
    return !sys || sys->waitForAnswers(maxSeconds);
}

// Expects a lower-case host, with or without brackets for IPv6. Names that merely begin with
// "127." fail at their first letter, and the short form "127.1" fails because it has one dot, not
// three.
bool Http::isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}

void Http::setPolicy(NetPolicy p) {
    g_policy = p;
}
NetPolicy Http::policy() {
    return g_policy;
}

namespace {

/** The lower-case scheme and host of an address; false when it has none. */
bool schemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
    CURLU* u = curl_url();
    if (!u) return false;
    char* h = nullptr;
    char* s = nullptr;
    const bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
                    curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
    if (ok) {
        scheme = lower(s);
        host = lower(h);
    }
    // Either string may still be null when an earlier step failed; curl_free accepts that.
    curl_free(h);
    curl_free(s);
    curl_url_cleanup(u);
    return ok;
}

}  // namespace

// Both addresses must parse and name the same host. Going from http to https is allowed, the
// reverse is not. followRedirect() passes the address asked last, so each hop is judged against
// the one before it.
bool redirectAllowed(const std::string& from, const std::string& to) {
    std::string fromScheme, fromHost, toScheme, toHost;
    if (!schemeAndHost(from, fromScheme, fromHost) || !schemeAndHost(to, toScheme, toHost)) return false;
    if (toScheme != "http" && toScheme != "https") return false;
    if (fromScheme == "https" && toScheme != "https") return false;
    return !fromHost.empty() && fromHost == toHost;
}

// Uses curl's own parser, so the host tested is read by the same rules as the one connected to. An
// address that does not parse, lacks a scheme or is not http or https is refused under either
// policy.
bool Http::allowed(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = false;
    char* host = nullptr;
    char* scheme = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        std::string s = lower(scheme);
        ok = (s == "http" || s == "https") && (g_policy == NetPolicy::Any || isLoopbackHost(lower(host)));
    }
    curl_free(host);
    curl_free(scheme);
    curl_url_cleanup(u);
    return ok;
}

}  // namespace eng
