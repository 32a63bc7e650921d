#pragma once
// The table service's JSON 1.0 API: one signed POST per operation
// ("DynamoDB_20120810.PutItem", Query, GetItem, UpdateItem, Scan, ...), the
// request and the answer as JSON.

#include "engine/net/AwsService.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/** A table service at an address. */
class DynamoClient {
public:
    /** Largest answer read, bytes (a page of the table is far smaller). */
    static constexpr size_t MAX_ANSWER_BYTES = 4u << 20;
    static constexpr const char* TARGET_PREFIX = "DynamoDB_20120810.";

    /** One answer: the JSON body on success, the error otherwise. */
    struct Result {
        bool ok = false;
        nlohmann::json body;  ///< an object on success
        AwsError error;
    };
    using Done = std::function<void(const Result&)>;

    DynamoClient() = default;
    DynamoClient(const std::string& endpoint, const std::string& region) : service_(endpoint, region, "dynamodb") {}

    bool usable() const { return service_.usable(); }
    /** Sends operation with request signed by creds at now. Returns 0 (done never called) when it
     *  cannot be sent. */
    HttpRequestId call(const std::string& operation, const nlohmann::json& request, const AwsCredentials& creds,
                       double now, LifeRef owner, Done done) const;

private:
    AwsService service_;
};

}  // namespace eng
