#pragma once
// The local cloud servers that scripts/cloud-servers starts (the object store,
// the table service and our identity stand-in), as the cloud suites use them:
// their addresses from the environment, a reset to an empty bucket and table
// before each test, steering of the identity stand-in, and direct reads and
// writes that check what the game's client did. Every call waits for its
// answer while stepping the harness's frames.

#include "engine/core/Prefs.h"
#include "engine/net/AwsIdentity.h"
#include "engine/net/DynamoClient.h"
#include "engine/net/S3Client.h"
#include "engine/testing/Harness.h"

#include "replay/cloud/CloudSettings.h"
#include "tests/engine/NetTestServer.h"

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace cloudtest {

inline std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

/** Sets an environment variable for one scope (null: unsets it). */
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    const char* name;
    std::optional<std::string> before;
};

/** Whether scripts/cloud-servers' addresses are in the environment. */
inline bool serversListed() {
    return !env(CloudSettings::IDENTITY_URL.env).empty() && !env(CloudSettings::TABLE_URL.env).empty() &&
           !env(CloudSettings::BUCKET_URL.env).empty();
}

inline const char* SKIP_MESSAGE =
    "the local cloud servers are not running: eval \"$(scripts/cloud-servers start)\" first (scripts/test does)";

/** A pool id of the right form, new each time (the identity stand-in takes any). */
inline std::string randomPoolId() {
    std::random_device rd;
    char buf[64];
    std::snprintf(buf, sizeof buf, "us-east-1:%08x-%04x-4%03x-a%03x-%04x%08x", rd(), rd() & 0xffff, rd() & 0xfff,
                  rd() & 0xfff, rd() & 0xffff, rd());
    return buf;
}

inline double utcNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

/** Direct access to the servers. Needs a running harness. */
class Servers {
public:
    static constexpr const char* BUCKET = "kickdata";
    static constexpr const char* TABLE = "kick_replays";

    explicit Servers(eng::test::Harness& h)
        : h_(h),
          table_(env(CloudSettings::TABLE_URL.env), "us-east-1"),
          bucket_(env(CloudSettings::BUCKET_URL.env), "us-east-1") {}

    /** Waits (stepping frames) until done() holds; false after seconds. */
    bool wait(const std::function<bool()>& done, float seconds = 10.0f) {
        return nettest::runUntilReal(h_, done, seconds);
    }

    /** The identity stand-in: POST or GET of a control path; the JSON answer. */
    nlohmann::json control(const std::string& method, const std::string& path, const std::string& body = "") {
        std::optional<eng::HttpResponse> got;
        eng::Http::send(
            {method, env(CloudSettings::IDENTITY_URL.env) + path, std::vector<uint8_t>(body.begin(), body.end()), {}},
            {}, [&](const eng::HttpResponse& r) { got = r; });
        wait([&] { return got.has_value(); });
        return got ? nlohmann::json::parse(got->text(), nullptr, false) : nlohmann::json();
    }
    void setIdentityMode(const std::string& mode) { control("POST", "/control/mode", "{\"mode\":\"" + mode + "\"}"); }
    int credentialRequests() { return control("GET", "/control/stats").value("getCredentials", -1); }
    int identityRequests() { return control("GET", "/control/stats").value("getId", -1); }

    /** Credentials of the identity stand-in for the checks (fetched once). */
    const eng::AwsCredentials& creds() {
        if (!creds_) {
            eng::AwsIdentity id;
            id.configure(env(CloudSettings::IDENTITY_URL.env), "us-east-1", randomPoolId(), {});
            id.get(utcNow(),
                   [&](const eng::AwsCredentials* c, const std::string&) { creds_ = c ? *c : eng::AwsCredentials{}; });
            wait([&] { return creds_.has_value(); });
        }
        return *creds_;
    }

    /** A table operation; the answer. */
    eng::DynamoClient::Result table(const std::string& op, nlohmann::json request) {
        request["TableName"] = TABLE;
        std::optional<eng::DynamoClient::Result> got;
        table_.call(op, request, creds(), utcNow(), {}, [&](const eng::DynamoClient::Result& r) { got = r; });
        wait([&] { return got.has_value(); });
        return got.value_or(eng::DynamoClient::Result{});
    }
    /** The entry of a range key, or null. */
    nlohmann::json item(const std::string& id) {
        auto r =
            table("GetItem", {{"Key", {{"mainKey", {{"S", "kick"}}}, {"id", {{"S", id}}}}}, {"ConsistentRead", true}});
        return r.ok && r.body.contains("Item") ? r.body["Item"] : nlohmann::json();
    }
    /** Every row of the table. */
    std::vector<nlohmann::json> rows() {
        auto r = table("Scan", nlohmann::json::object());
        std::vector<nlohmann::json> out;
        if (r.ok)
            for (auto& row : r.body["Items"]) out.push_back(row);
        return out;
    }
    /** Writes a raw row as it is. */
    bool putRow(const nlohmann::json& row) { return table("PutItem", {{"Item", row}}).ok; }

    /** Object store: put, get, keys. */
    bool putObject(const std::string& key, const std::string& bytes) {
        std::optional<bool> got;
        bucket_.putObject(BUCKET, key, std::vector<uint8_t>(bytes.begin(), bytes.end()), {}, creds(), utcNow(), {},
                          [&](bool ok, const eng::AwsError&) { got = ok; });
        wait([&] { return got.has_value(); });
        if (!got.value_or(false)) return false;
        // s3rver may answer a read that follows a write at once with the object still empty: wait
        // until it reads back whole.
        for (int i = 0; i < 50; ++i) {
            auto back = getObject(key);
            if (back && std::string(back->begin(), back->end()) == bytes) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    std::optional<std::vector<uint8_t>> getObject(const std::string& key) {
        std::optional<std::optional<std::vector<uint8_t>>> got;
        bucket_.getObject(BUCKET, key, 8u << 20, creds(), utcNow(), {},
                          [&](const std::vector<uint8_t>* b, const eng::AwsError&) {
                              got = b ? std::optional<std::vector<uint8_t>>(*b) : std::nullopt;
                          });
        wait([&] { return got.has_value(); });
        return got.value_or(std::nullopt);
    }
    std::vector<std::string> keys() {
        std::vector<std::string> all;
        std::string token;
        do {
            bool done = false;
            bucket_.listObjectsV2(BUCKET, token, creds(), utcNow(), {},
                                  [&](const eng::S3Client::ListPage* p, const eng::AwsError&) {
                                      token.clear();
                                      if (p) {
                                          all.insert(all.end(), p->keys.begin(), p->keys.end());
                                          token = p->nextToken;
                                      }
                                      done = true;
                                  });
            wait([&] { return done; });
        } while (!token.empty());
        return all;
    }

    /** An empty bucket and table, and the identity stand-in back to normal with its counts at 0. */
    void reset() {
        control("POST", "/control/reset");  // a test before may have left it refusing credentials
        creds_.reset();
        for (const std::string& key : keys()) {
            eng::AwsService::Call c;
            c.method = "DELETE";
            c.path = eng::S3Client::objectPath(BUCKET, key);
            bool done = false;
            bucket_.service().send(c, &creds(), utcNow(), {}, [&](const eng::HttpResponse&) { done = true; });
            wait([&] { return done; });
        }
        for (const nlohmann::json& row : rows())
            table("DeleteItem", {{"Key", {{"mainKey", row["mainKey"]}, {"id", row["id"]}}}});
        control("POST", "/control/reset");
    }

private:
    eng::test::Harness& h_;
    eng::DynamoClient table_;
    eng::S3Client bucket_;
    std::optional<eng::AwsCredentials> creds_;
};

}  // namespace cloudtest
