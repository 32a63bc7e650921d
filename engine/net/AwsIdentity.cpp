/*
 * Obtains temporary credentials in two steps, first an identity and then the credentials for it,
 * and hands them to queued callbacks. get() answers from the kept credentials or queues the caller
 * and starts at most one fetch. Each step goes through post(), and success or failure ends in
 * finish(), which empties the queue. A generation number ties every answer to the state it was
 * requested under.
 */
#include "engine/net/AwsIdentity.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {

void AwsIdentity::configure(const std::string& endpoint, const std::string& region, const std::string& poolId,
                            LifeRef owner) {
    service_ = AwsService(endpoint, region, "cognito-identity");
    poolId_ = poolId;
    owner_ = std::move(owner);
    forget();
}

void AwsIdentity::forget() {
    // Makes the handler in post() ignore answers still under way. Callers queued below are
    // discarded without being called.
    ++generation_;
    identityId_.clear();
    creds_.reset();
    fetching_ = false;
    waiting_.clear();
}

void AwsIdentity::get(double now, Done done) {
    // With the 300 second margin, credentials expiring at 1000 are still used at 699 but fetched
    // again at 700.
    if (creds_ && creds_->usableAt(now, RENEW_MARGIN_SECONDS)) {
        done(&*creds_, {});
        return;
    }
    // Queued before any request starts, because post() may fail at once and finish() must already
    // find this caller.
    waiting_.push_back(std::move(done));
    if (fetching_) return;
    fetching_ = true;
    if (!identityId_.empty()) {
        fetchCredentials();
        return;
    }
    nlohmann::json body = {{"IdentityPoolId", poolId_}};
    post("GetId", body.dump(), [this](const HttpResponse& r) {
        // The last argument turns off exceptions: malformed JSON gives a value that is not an
        // object, which the checks below reject.
        nlohmann::json j = nlohmann::json::parse(r.body.begin(), r.body.end(), nullptr, false);
        auto id = j.is_object() ? j.find("IdentityId") : j.end();
        if (!r.ok() || !j.is_object() || id == j.end() || !id->is_string() || id->get<std::string>().empty()) {
            finish(nullptr, "GetId failed: " +
                                (r.ok() ? std::string("the answer holds no identity") : AwsService::error(r).text));
            return;
        }
        identityId_ = id->get<std::string>();
        fetchCredentials();
    });
}

void AwsIdentity::fetchCredentials() {
    ++credentialFetches_;
    nlohmann::json body = {{"IdentityId", identityId_}};
    post("GetCredentialsForIdentity", body.dump(), [this](const HttpResponse& r) {
        if (!r.ok()) {
            AwsError e = AwsService::error(r);
            // An identity the pool no longer knows is asked for again next time.
            if (e.type == "ResourceNotFoundException") identityId_.clear();
            finish(nullptr, "GetCredentialsForIdentity failed: " + e.text);
            return;
        }
        nlohmann::json j = nlohmann::json::parse(r.body.begin(), r.body.end(), nullptr, false);
        const nlohmann::json* c = nullptr;
        if (j.is_object())
            if (auto it = j.find("Credentials"); it != j.end() && it->is_object()) c = &*it;
        // Dereferences c, so it may be called only once c is known to be set.
        auto text = [&](const char* k) {
            auto it = c->find(k);
            return it != c->end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        AwsCredentials got;
        if (c) {
            got.accessKeyId = text("AccessKeyId");
            got.secretKey = text("SecretKey");
            got.sessionToken = text("SessionToken");
            auto exp = c->find("Expiration");
            if (exp != c->end() && exp->is_number()) got.expiration = exp->get<double>();
        }
        // A missing expiration stays 0, which counts as never expiring; an empty session token is
        // accepted too.
        if (!got.valid() || !std::isfinite(got.expiration)) {
            finish(nullptr, "GetCredentialsForIdentity gave no usable credentials");
            return;
        }
        creds_ = std::move(got);
        finish(&*creds_, {});
    });
}

void AwsIdentity::post(const std::string& operation, const std::string& body,
                       std::function<void(const HttpResponse&)> then) {
    AwsService::Call call;
    call.method = "POST";
    call.headers = {{"Content-Type", "application/x-amz-json-1.1"}, {"X-Amz-Target", TARGET_PREFIX + operation}};
    call.body.assign(body.begin(), body.end());
    HttpOptions opt;
    opt.maxResponseBytes = MAX_ANSWER_BYTES;
    const int generation = generation_;
    HttpRequestId id = service_.send(
        std::move(call), nullptr, 0, owner_,
        [this, generation, then = std::move(then)](const HttpResponse& r) {
            // Compares the number captured at sending with the current one, so a late answer
            // cannot touch newer state.
            if (generation == generation_) then(r);
        },
        opt);
    // Without an id the handler never runs, so the waiters must be failed here; otherwise
    // fetching_ would stay true and later callers would queue forever.
    if (!id) finish(nullptr, "the identity service has no usable address");
}

void AwsIdentity::finish(const AwsCredentials* creds, const std::string& error) {
    fetching_ = false;
    std::vector<Done> waiting;
    // Clearing the flag and emptying the queue before the callbacks run lets a callback call get()
    // again without disturbing the loop.
    waiting.swap(waiting_);
    std::optional<AwsCredentials> copy;
    if (creds) copy = *creds;  // a waiter may start a request that replaces the kept credentials
    for (Done& d : waiting) d(copy ? &*copy : nullptr, error);
}

}  // namespace eng
