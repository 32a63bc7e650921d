/*
 * Wraps one table operation in a JSON POST whose X-Amz-Target header names it, hands it to
 * AwsService::send, and turns the HTTP answer into a Result for the caller's callback.
 */
#include "engine/net/DynamoClient.h"

namespace eng {

HttpRequestId DynamoClient::call(const std::string& operation, const nlohmann::json& request,
                                 const AwsCredentials& creds, double now, LifeRef owner, Done done) const {
    AwsService::Call c;
    c.method = "POST";
    c.headers = {{"Content-Type", "application/x-amz-json-1.0"}, {"X-Amz-Target", TARGET_PREFIX + operation}};
    std::string body = request.dump();
    c.body.assign(body.begin(), body.end());
    HttpOptions opt;
    opt.maxResponseBytes = MAX_ANSWER_BYTES;
    return service_.send(
        std::move(c), &creds, now, std::move(owner),
        [done = std::move(done)](const HttpResponse& r) {
            Result res;
            if (r.ok()) {
                // With exceptions turned off, malformed JSON parses to a discarded value, so the
                // is_object() test rejects it along with arrays and bare numbers.
                res.body = nlohmann::json::parse(r.body.begin(), r.body.end(), nullptr, false);
                res.ok = res.body.is_object();
                if (!res.ok) res.error.text = "the answer is not a JSON object";
            } else {
                res.error = AwsService::error(r);
            }
            done(res);
        },
        opt);
}

}  // namespace eng
