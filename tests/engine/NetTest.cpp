// The HTTP client against a local server: results on the main thread with
// their headers, failures of every kind reported as errors, owners that go
// away, cancelling, form uploads, the network policy of tests, and which
// redirects a request follows (two servers on two loopback addresses).
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/AwsService.h"
#include "engine/net/Http.h"
#include "engine/testing/Harness.h"

#include "tests/engine/NetTestServer.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>

using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::runUntilReal;

namespace {

/** A component that only owns requests. */
class NetOwner : public eng::Component {};

// Each byte value from 0 to 255 occurs twice in these 512 bytes. The very first one is zero, so a
// client that handled the body as a C string would deliver nothing, and the line breaks and bytes
// above 127 would show up any text conversion.
std::string binaryBody() {
    std::string s;
    for (int i = 0; i < 512; ++i) s += static_cast<char>(i % 256);
    return s;
}

// The handler is called on the server's connection threads, possibly several at once, so it
// captures nothing and builds each Reply from the request alone.
LocalHttpServer::Handler routes() {
    return [](const nettest::Request& r) {
        // The server leaves the query in the path, so a prefix match is needed for
        // "/hello?ran=0.5" to find this route.
        if (r.path.rfind("/hello", 0) == 0)
            return Reply{200, "hello, pitch", {"X-Kick: 7", "Date: Sun, 01 Jul 2018 12:00:00 GMT"}};
        if (r.path == "/bytes") return Reply{200, binaryBody(), {"Content-Type: application/octet-stream"}};
        if (r.path == "/big") return Reply{200, std::string(5000, 'x')};
        // The 300 ms leave a test time to cancel the request or destroy its owner before the
        // answer comes, yet stay far below the 5 seconds that runUntilReal waits by default.
        if (r.path == "/slow") return Reply{200, "late", {}, false, 300};
        // No answer ever comes from here, so a request to this path ends by the client's own
        // timeout.
        if (r.path == "/hang") return Reply{200, "", {}, true};
        if (r.path == "/upload") return Reply{200, std::to_string(r.body.size())};
        if (r.path.rfind("/object/", 0) == 0)
            return Reply{
                // The answer echoes the method and the number of body bytes received, such as "PUT
                // 2097152", so a test can check from the response alone what reached the server.
                // HEAD is answered without a body, but still with the ETag.
                200, r.method == "HEAD" ? "" : r.method + " " + std::to_string(r.body.size()), {"ETag: \"e1\""}};
        return Reply{404, "no such page"};
    };
}

// The first request checks when, where and with what the callback runs; the second checks that a
// binary body comes through byte for byte.
TEST(Http, GetDeliversBodyAndHeadersOnTheMainThread) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    std::optional<eng::HttpResponse> got;
    std::thread::id deliveredOn;
    eng::HttpRequestId id = eng::Http::get(server.url("/hello?ran=0.5"), {}, [&](const eng::HttpResponse& r) {
        // The response is copied out because the checks run after the callback has returned.
        got = r;
        deliveredOn = std::this_thread::get_id();
    });
    EXPECT_NE(id, 0u);
    // No frame has been stepped since get() returned, so the request must still be pending and the
    // callback must not have run.
    EXPECT_FALSE(got) << "the result never arrives inside the call";
    EXPECT_TRUE(eng::Http::pending(id));
    // This has to be an ASSERT: the lines below dereference got, which is undefined when no result
    // came.
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->text(), "hello, pitch");
    // Header names are looked up without regard to case: the server sent "X-Kick" and "Date", and
    // the test asks for "x-kick" and "DATE".
    EXPECT_EQ(got->header("x-kick"), "7");
    EXPECT_EQ(got->header("DATE"), "Sun, 01 Jul 2018 12:00:00 GMT");
    EXPECT_FALSE(eng::Http::pending(id));
    // The server records a request before it calls the handler, so once the response has arrived
    // the entry is there to read.
    EXPECT_EQ(server.requests().at(0).path, "/hello?ran=0.5");
    EXPECT_EQ(server.requests().at(0).method, "GET");

    // Without this reset got would still hold the first response, runUntilReal would return at
    // once, and the comparison below would look at the wrong body.
    got.reset();
    eng::Http::get(server.url("/bytes"), {}, [&](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    std::string bytes = binaryBody();
    EXPECT_EQ(got->body, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Every way a request can fail ends in an error text and no body.
TEST(Http, FailuresAreReportedAsErrors) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    // A port on which nothing listens is found by starting a server on a free port and letting it
    // go out of scope. Its destructor closes the listening socket, so a later connection to that
    // port is refused.
    int closedPort;
    {
        LocalHttpServer gone(routes());
        closedPort = gone.port();
    }
    eng::HttpOptions quick;
    // The client's timeout must be well below the 5 seconds of runUntilReal, or the wait would
    // give up before the error is reported.
    quick.timeoutSeconds = 0.3f;
    eng::HttpOptions small;
    // The /big route sends 5000 bytes, five times this limit.
    small.maxResponseBytes = 1000;
    struct Case {
        std::string url;
        eng::HttpOptions opt;
        // The status is 0 when no HTTP answer came at all (refused, timed out or forbidden). The
        // oversized answer keeps its 200, so a caller must look at ok() or the error and not at
        // the status alone.
        long status;
        // A piece that the error text must contain. "imed out" leaves off the first letter so that
        // both "Timed out" and "timed out" match.
        std::string fragment;
    };
    const Case cases[] = {
        {server.url("/missing"), {}, 404, "HTTP 404"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/hello", {}, 0, ""},
        {server.url("/hang"), quick, 0, "imed out"},
        {server.url("/big"), small, 200, "larger than 1000 bytes"},
        {"ftp://127.0.0.1/file", {}, 0, "policy"},
    };
    for (const Case& c : cases) {
        std::optional<eng::HttpResponse> got;
        eng::Http::get(
            c.url, {}, [&](const eng::HttpResponse& r) { got = r; }, c.opt);
        // Each request is finished before the next begins, because its callback writes to the got
        // of this pass of the loop.
        ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); })) << c.url;
        EXPECT_FALSE(got->ok()) << c.url;
        EXPECT_NE(got->error.find(c.fragment), std::string::npos) << c.url << ": " << got->error;
        EXPECT_EQ(got->status, c.status) << c.url;
        EXPECT_TRUE(got->body.empty()) << c.url;
    }
}

// Three equally slow requests are started and two of them are dropped. The third is started last
// and takes the same 300 ms, so it serves as the clock: when it arrives, the other two have had
// their time to deliver.
TEST(Http, RequestsOfAGoneOwnerOrCancelledDeliverNothing) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    NetOwner* owner = eng::Object::create("owner")->addComponent<NetOwner>();
    int calls = 0;
    eng::Http::get(server.url("/slow"), owner, [&](const eng::HttpResponse&) { ++calls; });
    eng::HttpRequestId cancelled = eng::Http::get(server.url("/slow"), {}, [&](const eng::HttpResponse&) { ++calls; });
    bool later = false;
    eng::Http::get(server.url("/slow"), {}, [&](const eng::HttpResponse&) { later = true; });
    // Destroying the object takes its component, the owner of the first request, with it. That
    // request is never cancelled by its id.
    eng::Object::destroy(&owner->object());
    eng::Http::cancel(cancelled);
    // Cancelling takes effect at once, without a frame in between.
    EXPECT_FALSE(eng::Http::pending(cancelled));
    ASSERT_TRUE(runUntilReal(h, [&] { return later; }));
    // A few more frames give a result that was already queued the chance to show itself before
    // calls is checked.
    h.step(5);
    EXPECT_EQ(calls, 0);
}

TEST(Http, PostFormUploadsFieldsAndFiles) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    std::optional<eng::HttpResponse> got;
    // The zero and the 255 in the file's content would expose any step that treats an upload as
    // text.
    std::vector<uint8_t> replay = {'R', 'P', 0, 1, 2, 255};
    eng::Http::postForm(
        server.url("/upload"),
        {eng::HttpFormPart::field("key", "replays/R_1.rp0"), eng::HttpFormPart::file("file", "R_1.rp0", replay)}, {},
        [&](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    ASSERT_TRUE(got->ok()) << got->error;
    std::vector<nettest::Request> requests = server.requests();
    // The size is asserted first because the next line takes element 0. The vector is a copy made
    // by the server, so the reference into it stays valid for the rest of the test.
    ASSERT_EQ(requests.size(), 1u);
    const nettest::Request& req = requests[0];
    EXPECT_EQ(req.method, "POST");
    EXPECT_NE(req.headers.at("content-type").find("multipart/form-data"), std::string::npos);
    EXPECT_NE(req.body.find("name=\"key\""), std::string::npos);
    EXPECT_NE(req.body.find("replays/R_1.rp0"), std::string::npos);
    EXPECT_NE(req.body.find("filename=\"R_1.rp0\""), std::string::npos);
    // Building the string from iterators keeps the zero byte, so the search is for all six bytes
    // and not just for "RP".
    EXPECT_NE(req.body.find(std::string(replay.begin(), replay.end())), std::string::npos);
    // The route answers with the size of the body it received, so this compares the count that
    // came back with the whole multipart body, boundaries and part headers included.
    EXPECT_EQ(got->text(), std::to_string(req.body.size()));
}

// The general request: any method, a raw body sent as it is (no content type or 100-continue wait
// of curl's own), the caller's headers, the answer's headers, and an error body kept on request.
TEST(Http, SendCarriesMethodBodyAndHeaders) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    // 2u << 20 is 2,097,152 bytes, so the first case expects the answer "PUT 2097152".
    std::string big(2u << 20, 'r');  // past the size at which curl would wait for a 100 Continue
    struct Case {
        std::string method, body;
        std::vector<std::string> headers;
        std::string answer;
    };
    // The answers follow from the /object/ route: the JSON text is 12 characters long, hence "POST
    // 12", and requests without a body report 0. The Host line of the GET case shows that a
    // caller's header replaces the one that the client would derive from the URL.
    const Case cases[] = {
        {"PUT", big, {"x-amz-acl: public-read"}, "PUT " + std::to_string(big.size())},
        {"POST",
         "{\"Limit\":10}",
         {"Content-Type: application/x-amz-json-1.0", "X-Amz-Target: DynamoDB_20120810.Query"},
         "POST 12"},
        {"PUT", "", {}, "PUT 0"},
        {"GET", "", {"Host: 127.0.0.1:9"}, "GET 0"},
        {"DELETE", "", {}, "DELETE 0"},
        {"HEAD", "", {}, ""},
    };
    for (const Case& c : cases) {
        std::optional<eng::HttpResponse> got;
        // "%7C" is an already escaped character. A client that escaped the path again would send
        // "%257C", and the path check below would fail.
        eng::HttpRequestParts req{c.method, server.url("/object/86400%7CD"),
                                  std::vector<uint8_t>(c.body.begin(), c.body.end()), c.headers};
        eng::Http::send(req, {}, [&](const eng::HttpResponse& r) { got = r; });
        // The wait is twice the default, to leave room for the large upload.
        ASSERT_TRUE(runUntilReal(
            h, [&] { return got.has_value(); }, 10.0f))
            << c.method;
        ASSERT_TRUE(got->ok()) << c.method << ": " << got->error;
        EXPECT_EQ(got->text(), c.answer) << c.method;
        EXPECT_EQ(got->header("etag"), "\"e1\"") << c.method;
        // The requests run one after the other, so the last one recorded belongs to this case.
        const nettest::Request seen = server.requests().back();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.path, "/object/86400%7CD") << "the path goes as it was given";
        EXPECT_EQ(seen.body.size(), c.body.size()) << c.method;
        // An Expect header is how curl announces that it waits for a 100 Continue, which this
        // server never sends.
        EXPECT_EQ(seen.headers.count("expect"), 0u) << c.method;
        // Remembers whether the case brought its own content type; if it did not, the server must
        // not have seen one.
        bool typed = false;
        for (const std::string& hd : c.headers) {
            std::string name = hd.substr(0, hd.find(':'));
            // The value begins two characters after the colon's position, past the colon and one
            // space: "x-amz-acl: public-read" gives "public-read". The headers of the cases must
            // keep to that form.
            std::string value = hd.substr(hd.find(':') + 2);
            // The server stores header names in lower case, so the name is lowered before the
            // lookup. The cast to unsigned char is needed because std::tolower is undefined for
            // negative values.
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // Counting first turns a missing header into a failed comparison; at() alone would
            // throw and end the test.
            EXPECT_EQ(seen.headers.count(name) ? seen.headers.at(name) : "", value) << c.method << " " << name;
            typed = typed || name == "content-type";
        }
        if (!typed) {
            EXPECT_EQ(seen.headers.count("content-type"), 0u) << c.method << ": no content type of curl's own";
        }
    }

    std::optional<eng::HttpResponse> got;
    eng::HttpOptions keep;
    // By default the body of a failed request is dropped, as the "/missing" case of
    // FailuresAreReportedAsErrors shows; this option keeps the text while ok() stays false.
    keep.keepErrorBody = true;
    eng::Http::send(
        {"POST", server.url("/missing"), {}, {}}, {}, [&](const eng::HttpResponse& r) { got = r; }, keep);
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 404);
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->text(), "no such page") << "the service's explanation of an error is kept when asked for";
}

// Outside text that would change the request itself never goes out.
TEST(Http, SendRefusesHeaderLineBreaksAndOddMethods) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    // Both a full CR LF and a bare LF inside a header value are refused, and so is a method that
    // carries a path and a line break of its own. Lower-case "get" is refused too, so callers must
    // pass methods in capitals.
    const eng::HttpRequestParts cases[] = {
        {"GET", server.url("/object/a"), {}, {"X-Title: one\r\nX-Injected: two"}},
        {"GET", server.url("/object/a"), {}, {"X-Title: one\nHost: elsewhere"}},
        {"GET /other HTTP/1.1\r\n", server.url("/object/a"), {}, {}},
        {"get", server.url("/object/a"), {}, {}},
    };
    for (const eng::HttpRequestParts& c : cases) {
        std::optional<eng::HttpResponse> got;
        eng::Http::send(c, {}, [&](const eng::HttpResponse& r) { got = r; });
        ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
        EXPECT_FALSE(got->ok()) << c.method;
    }
    // An error alone could also come from an answer of the server. That it recorded nothing shows
    // that the requests were refused before they were sent.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST(Http, TestsAndHeadlessRunsReachOnlyThisMachine) {
    eng::test::Harness h;
    // The table below starts from this policy, and under any other its first column would be
    // wrong, so the test stops here if the harness did not leave it in force.
    ASSERT_EQ(eng::Http::policy(), eng::NetPolicy::LoopbackOnly);
    struct Case {
        std::string url;
        // The expected answer of allowed() under each of the two policies.
        bool loopbackOnly, any;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/x", true, true},
        {"http://localhost/x", true, true},
        {"http://[::1]:81/", true, true},
        {"http://127.1.2.3/", true, true},
        {"https://kick.example.com/a.xml", false, true},
        {"http://10.0.0.1/", false, true},
        {"http://127.0.0.1.example.com/", false, true},
        {"ftp://127.0.0.1/f", false, false},
        {"file:///etc/passwd", false, false},
        {"not a url", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Http::allowed(c.url), c.loopbackOnly) << c.url;
    eng::Http::setPolicy(eng::NetPolicy::Any);
    for (const Case& c : cases) EXPECT_EQ(eng::Http::allowed(c.url), c.any) << c.url;
    // The policy must be back before the request below, which would otherwise be allowed to leave
    // the machine.
    eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);

    std::optional<eng::HttpResponse> got;
    // A refusal by policy takes the same path as other failures: the callback gets a response
    // whose error names the policy.
    eng::Http::get("https://kick.example.com/a.xml", {}, [&](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    EXPECT_NE(got->error.find("policy"), std::string::npos);
}

TEST(Http, WithoutTheSystemARequestIsRefused) {
    eng::test::Harness::Options o;
    // Without the engine's systems there is nothing to run a request or deliver its result.
    o.installSystems = false;
    eng::test::Harness h(o);
    // The capture must exist before the call so that the warning falls within it.
    eng::Log::Capture cap;
    bool called = false;
    // Here the refusal is told by the id 0 and a logged warning, not through the callback, so a
    // caller that waits for its callback must check the id first.
    EXPECT_EQ(eng::Http::get("http://127.0.0.1/", {}, [&](const eng::HttpResponse&) { called = true; }), 0u);
    h.step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(cap.hasWarning("no HTTP system"));
}

// ---------------------------------------------------------------- redirects

TEST(HttpRedirect, OnlyToTheSameHostAndNeverFromHttpsToHttp) {
    // The host must match as a whole but without regard to case, and the port may differ:
    // KICK.example.com:8080 passes, while kick.example.com.evil.example fails although it begins
    // with the same name. The scheme may go from http to https but not back.
    struct Case {
        const char *from, *to;
        bool allowed;
    } cases[] = {
        {"http://kick.example.com/a", "http://kick.example.com/b", true},
        {"http://kick.example.com/a", "https://kick.example.com/b", true},  // an upgrade
        {"http://kick.example.com/a", "http://KICK.example.com:8080/b", true},
        {"https://kick.example.com/a", "https://kick.example.com/b", true},
        {"https://kick.example.com/a", "http://kick.example.com/b", false},  // no downgrade
        {"https://kick.example.com/a", "https://evil.example.com/b", false},
        {"http://127.0.0.1:80/a", "http://127.0.0.2:80/a", false},
        {"http://kick.example.com/a", "http://kick.example.com.evil.example/a", false},
        {"http://kick.example.com/a", "ftp://kick.example.com/a", false},
        {"http://kick.example.com/a", "file:///etc/passwd", false},
        {"http://kick.example.com/a", "not an address", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::redirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

/** Two servers, on 127.0.0.1 and 127.0.0.2, under the game's own network policy. */
class HttpRedirects : public ::testing::Test {
protected:
    // Under the loopback policy no redirect is followed at all, so these tests need the wider one.
    // SetUp runs after the fixture's members are built, so it has the last word over the harness.
    void SetUp() override { eng::Http::setPolicy(eng::NetPolicy::Any); }
    // The other tests expect the loopback policy, so it is put back even when a check has failed.
    void TearDown() override { eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly); }

    // Runs on the connection threads of server a. It covers a redirect to the other host, a
    // relative one, an absolute one to the same host and one that leads back to itself. Only the
    // port and host of the servers are read here, and these are fixed once they are built.
    Reply routeA(const nettest::Request& r) {
        if (r.path == "/to-other") return Reply{302, "", {"Location: " + b.url("/replay")}};
        if (r.path == "/to-same") return Reply{302, "", {"Location: /final"}};
        if (r.path == "/see-other") return Reply{303, "", {"Location: " + a.url("/final")}};
        if (r.path == "/loop") return Reply{302, "", {"Location: /loop"}};
        if (r.path == "/final") return Reply{200, "A final"};
        return Reply{404, "?"};
    }

    // Waits until the callback has filled got, which must be the same variable that the request's
    // callback writes to. On a timeout the failure is recorded and an empty response is returned,
    // so the caller's checks still run without touching an empty optional.
    eng::HttpResponse await(eng::HttpRequestId id, std::optional<eng::HttpResponse>& got) {
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
        return got.value_or(eng::HttpResponse{});
    }

    eng::test::Harness h;
    // The handler may use b although it is declared later, because no request is sent before the
    // whole fixture is built.
    LocalHttpServer a{[this](const nettest::Request& r) { return routeA(r); }, "127.0.0.1"};
    LocalHttpServer b{[](const nettest::Request&) { return Reply{200, "B replay"}; }, "127.0.0.2"};
};

TEST_F(HttpRedirects, ASignedRequestFollowsNoneAndTheOtherHostSeesNothing) {
    eng::AwsCredentials creds{"AKIDEXAMPLE", "secret", "session-token-xyz", 0};
    const std::string base = "http://127.0.0.1:" + std::to_string(a.port());
    eng::AwsService store(base, "us-east-1", "s3");
    for (const char* path : {"/to-other", "/to-same"}) {
        // The server's count runs on across both passes, so each pass compares with the count
        // before its own request.
        const int before = a.requestCount();
        eng::AwsService::Call call;
        call.path = path;
        std::optional<eng::HttpResponse> got;
        const eng::HttpResponse r =
            await(store.send(call, &creds, 1.75e9, {}, [&](const eng::HttpResponse& x) { got = x; }), got);
        EXPECT_EQ(r.status, 302) << path << ": the redirect is handed over, not followed";
        EXPECT_FALSE(r.ok()) << path;
        // For "/to-same" this is the telling check: had the client followed, server a would have
        // seen a second request for "/final".
        EXPECT_EQ(a.requestCount(), before + 1) << path;
        // Without this the test could pass for an unsigned request and say nothing about
        // credentials.
        EXPECT_EQ(a.requests().back().headers.count("x-amz-security-token"), 1u) << "it was a signed request";
    }
    EXPECT_EQ(b.requestCount(), 0) << "the token never went to the other host";
}

TEST_F(HttpRedirects, AnUnsignedDownloadFollowsToTheSameHostOnly) {
    struct Case {
        const char* name;
        // Each case holds a function that starts its request, so plain downloads and form posts
        // can share one table and one loop.
        std::function<eng::HttpRequestId(eng::HttpCallback)> send;
        long status;
        std::string body;
        // Counts the first request too: "/to-same" followed by "/final" makes 2, and a redirect
        // that is not followed makes 1.
        int requestsToA;
    };
    // Returns a starter for a GET with the given headers. Path and headers are captured by copy
    // because the starter is called after this function has returned.
    auto get = [this](const std::string& path, std::vector<std::string> headers = {}) {
        return [this, path, headers](eng::HttpCallback cb) {
            eng::HttpOptions o;
            o.headers = headers;
            return eng::Http::get(a.url(path), {}, std::move(cb), o);
        };
    };
    // An Authorization or session token header stops the following even to the same host, and so
    // does posting a form. The loop is followed MAX_REDIRECTS times after the first request, and
    // then the last 302 is handed over as the result.
    const Case cases[] = {
        {"same host", get("/to-same"), 200, "A final", 2},
        {"303 on the same host", get("/see-other"), 200, "A final", 2},
        {"other host", get("/to-other"), 302, "", 1},
        {"with credentials", get("/to-same", {"Authorization: Bearer x"}), 302, "", 1},
        {"with a session token", get("/to-same", {"X-Amz-Security-Token: t"}), 302, "", 1},
        {"a form",
         [this](eng::HttpCallback cb) {
             return eng::Http::postForm(a.url("/to-same"), {eng::HttpFormPart::field("k", "v")}, {}, std::move(cb));
         },
         302, "", 1},
        {"a loop", get("/loop"), 302, "", 1 + eng::HttpOptions::MAX_REDIRECTS},
    };
    for (const Case& c : cases) {
        // Only the difference matters, since the server keeps the requests of the earlier cases.
        const int before = a.requestCount();
        std::optional<eng::HttpResponse> got;
        const eng::HttpResponse r = await(c.send([&](const eng::HttpResponse& x) { got = x; }), got);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.text(), c.body) << c.name;
        EXPECT_EQ(a.requestCount() - before, c.requestsToA) << c.name;
    }
    // One check after all the cases is enough, because b's count never goes down.
    EXPECT_EQ(b.requestCount(), 0);

    // Tests and headless runs follow none, not even to the same host.
    eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);
    std::optional<eng::HttpResponse> got;
    EXPECT_EQ(await(get("/to-same")([&](const eng::HttpResponse& x) { got = x; }), got).status, 302);
}

}  // namespace
