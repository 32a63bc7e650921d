#pragma once
// Anonymous credentials from an identity pool: GetId for the pool, then
// GetCredentialsForIdentity, over the identity service's unsigned JSON API.
// The identity and the credentials are kept in memory for the run and fetched
// again shortly before the credentials expire; requests waiting meanwhile
// share one fetch.

#include "engine/net/AwsService.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/** The credentials of one identity pool, kept and renewed. Main thread. */
class AwsIdentity {
public:
    /** Seconds before expiry at which kept credentials are fetched again. */
    static constexpr double RENEW_MARGIN_SECONDS = 300.0;
    /** Largest answer read from the identity service, bytes. */
    static constexpr size_t MAX_ANSWER_BYTES = 64u << 10;
    static constexpr const char* TARGET_PREFIX = "AWSCognitoIdentityService.";

    /** Credentials (null on failure) and, on failure, a line for the log. */
    using Done = std::function<void(const AwsCredentials* creds, const std::string& error)>;

    AwsIdentity() = default;
    /** endpoint: the identity service's address; poolId: "region:uuid"; owner: answers for a gone
     *  owner are dropped. Drops what was kept. */
    void configure(const std::string& endpoint, const std::string& region, const std::string& poolId, LifeRef owner);

    /** Calls done with credentials good at now for RENEW_MARGIN_SECONDS more: at once with the kept
     *  ones, else after a fetch (which is used even if already past its expiry, so a wrong clock
     *  cannot loop). Never calls done when the owner is gone. */
    void get(double now, Done done);
    /** Drops the identity and the credentials. */
    void forget();

    bool fetching() const { return fetching_; }
    /** GetCredentialsForIdentity requests sent so far (tests, debug panel). */
    int credentialFetches() const { return credentialFetches_; }

private:
    void post(const std::string& operation, const std::string& body, std::function<void(const HttpResponse&)> then);
    void fetchCredentials();
    void finish(const AwsCredentials* creds, const std::string& error);

    AwsService service_;
    std::string poolId_;
    LifeRef owner_;
    std::string identityId_;
    std::optional<AwsCredentials> creds_;
    std::vector<Done> waiting_;
    bool fetching_ = false;
    int generation_ = 0;  ///< answers of an earlier configure or forget are dropped
    int credentialFetches_ = 0;
};

}  // namespace eng
