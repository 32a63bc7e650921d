// The HTTP client against a local server: results on the main thread with
// their headers, failures of every kind reported as errors, owners that go
// away, cancelling, form uploads, and the network policy of tests.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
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
class Owner : public eng::Component {};

std::string binaryBody() {
    std::string s;
    for (int i = 0; i < 512; ++i) s += static_cast<char>(i % 256);
    return s;
}

LocalHttpServer::Handler routes() {
    return [](const nettest::Request& r) {
        if (r.path.rfind("/hello", 0) == 0) return Reply{200, "hello, pitch", {"X-Kick: 7", "Date: Sun, 01 Jul 2018 12:00:00 GMT"}};
        if (r.path == "/bytes") return Reply{200, binaryBody(), {"Content-Type: application/octet-stream"}};
        if (r.path == "/big") return Reply{200, std::string(5000, 'x')};
        if (r.path == "/slow") return Reply{200, "late", {}, false, 300};
        if (r.path == "/hang") return Reply{200, "", {}, true};
        if (r.path == "/upload") return Reply{200, std::to_string(r.body.size())};
        return Reply{404, "no such page"};
    };
}

TEST(Http, GetDeliversBodyAndHeadersOnTheMainThread) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    std::optional<eng::HttpResponse> got;
    std::thread::id deliveredOn;
    eng::HttpRequestId id = eng::Http::get(server.url("/hello?ran=0.5"), {}, [&](const eng::HttpResponse& r) {
        got = r;
        deliveredOn = std::this_thread::get_id();
    });
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(got) << "the result never arrives inside the call";
    EXPECT_TRUE(eng::Http::pending(id));
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->text(), "hello, pitch");
    EXPECT_EQ(got->header("x-kick"), "7");
    EXPECT_EQ(got->header("DATE"), "Sun, 01 Jul 2018 12:00:00 GMT");
    EXPECT_FALSE(eng::Http::pending(id));
    EXPECT_EQ(server.requests().at(0).path, "/hello?ran=0.5");
    EXPECT_EQ(server.requests().at(0).method, "GET");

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
    int closedPort;
    {
        LocalHttpServer gone(routes());
        closedPort = gone.port();
    }
    eng::HttpOptions quick;
    quick.timeoutSeconds = 0.3f;
    eng::HttpOptions small;
    small.maxResponseBytes = 1000;
    struct Case {
        std::string url;
        eng::HttpOptions opt;
        long status;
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
        eng::Http::get(c.url, {}, [&](const eng::HttpResponse& r) { got = r; }, c.opt);
        ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); })) << c.url;
        EXPECT_FALSE(got->ok()) << c.url;
        EXPECT_NE(got->error.find(c.fragment), std::string::npos) << c.url << ": " << got->error;
        EXPECT_EQ(got->status, c.status) << c.url;
        EXPECT_TRUE(got->body.empty()) << c.url;
    }
}

TEST(Http, RequestsOfAGoneOwnerOrCancelledDeliverNothing) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    Owner* owner = eng::Object::create("owner")->addComponent<Owner>();
    int calls = 0;
    eng::Http::get(server.url("/slow"), owner, [&](const eng::HttpResponse&) { ++calls; });
    eng::HttpRequestId cancelled = eng::Http::get(server.url("/slow"), {}, [&](const eng::HttpResponse&) { ++calls; });
    bool later = false;
    eng::Http::get(server.url("/slow"), {}, [&](const eng::HttpResponse&) { later = true; });
    eng::Object::destroy(&owner->object());
    eng::Http::cancel(cancelled);
    EXPECT_FALSE(eng::Http::pending(cancelled));
    ASSERT_TRUE(runUntilReal(h, [&] { return later; }));
    h.step(5);
    EXPECT_EQ(calls, 0);
}

TEST(Http, PostFormUploadsFieldsAndFiles) {
    eng::test::Harness h;
    LocalHttpServer server(routes());
    std::optional<eng::HttpResponse> got;
    std::vector<uint8_t> replay = {'R', 'P', 0, 1, 2, 255};
    eng::Http::postForm(server.url("/upload"),
                        {eng::HttpFormPart::field("key", "replays/R_1.rp0"),
                         eng::HttpFormPart::file("file", "R_1.rp0", replay)},
                        {}, [&](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    ASSERT_TRUE(got->ok()) << got->error;
    std::vector<nettest::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const nettest::Request& req = requests[0];
    EXPECT_EQ(req.method, "POST");
    EXPECT_NE(req.headers.at("content-type").find("multipart/form-data"), std::string::npos);
    EXPECT_NE(req.body.find("name=\"key\""), std::string::npos);
    EXPECT_NE(req.body.find("replays/R_1.rp0"), std::string::npos);
    EXPECT_NE(req.body.find("filename=\"R_1.rp0\""), std::string::npos);
    EXPECT_NE(req.body.find(std::string(replay.begin(), replay.end())), std::string::npos);
    EXPECT_EQ(got->text(), std::to_string(req.body.size()));
}

TEST(Http, TestsAndHeadlessRunsReachOnlyThisMachine) {
    eng::test::Harness h;
    ASSERT_EQ(eng::Http::policy(), eng::NetPolicy::LoopbackOnly);
    struct Case {
        std::string url;
        bool loopbackOnly, any;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/x", true, true},     {"http://localhost/x", true, true},
        {"http://[::1]:81/", true, true},            {"http://127.1.2.3/", true, true},
        {"https://kick.example.com/a.xml", false, true}, {"http://10.0.0.1/", false, true},
        {"http://127.0.0.1.example.com/", false, true},  {"ftp://127.0.0.1/f", false, false},
        {"file:///etc/passwd", false, false},        {"not a url", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Http::allowed(c.url), c.loopbackOnly) << c.url;
    eng::Http::setPolicy(eng::NetPolicy::Any);
    for (const Case& c : cases) EXPECT_EQ(eng::Http::allowed(c.url), c.any) << c.url;
    eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);

    std::optional<eng::HttpResponse> got;
    eng::Http::get("https://kick.example.com/a.xml", {}, [&](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(runUntilReal(h, [&] { return got.has_value(); }));
    EXPECT_NE(got->error.find("policy"), std::string::npos);
}

TEST(Http, WithoutTheSystemARequestIsRefused) {
    eng::test::Harness::Options o;
    o.installSystems = false;
    eng::test::Harness h(o);
    eng::Log::Capture cap;
    bool called = false;
    EXPECT_EQ(eng::Http::get("http://127.0.0.1/", {}, [&](const eng::HttpResponse&) { called = true; }), 0u);
    h.step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(cap.hasWarning("no HTTP system"));
}

} // namespace
