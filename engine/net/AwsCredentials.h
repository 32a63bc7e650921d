#pragma once
// Temporary credentials of the cloud services, as an identity service hands
// them out. They live in memory only: never stored, never logged.

#include <string>

namespace eng {

/** An access key pair with its session token and expiry. */
struct AwsCredentials {
    std::string accessKeyId;
    std::string secretKey;     ///< signs requests; never sent, stored or logged
    std::string sessionToken;  ///< sent (and signed) as X-Amz-Security-Token; empty for long-term keys
    double expiration = 0;     ///< seconds since 1970-01-01 UTC; 0 when they do not expire

    bool valid() const { return !accessKeyId.empty() && !secretKey.empty(); }
    /** Whether they are still good at now for at least margin more seconds. */
    bool usableAt(double now, double margin) const { return valid() && (expiration <= 0 || now + margin < expiration); }
};

}  // namespace eng
