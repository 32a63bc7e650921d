#pragma once
// One cloud service at an address (identity, table or object store): builds
// the address of a request, signs it with SigV4 when credentials are given and
// sends it through Http::send, so it follows the HTTP client's rules (results
// on the main thread, nothing for a gone owner, time and size limits, the
// loopback policy). Also reads the services' error answers.

#include "engine/net/AwsCredentials.h"
#include "engine/net/AwsSigV4.h"
#include "engine/net/Http.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

/** A service's address: "https://host[:port]" (no path, no user). */
struct AwsEndpoint {
    std::string scheme;  ///< "http" or "https"
    std::string host;    ///< lower case, brackets kept for IPv6
    std::string port;    ///< empty for the scheme's own
    /** "scheme://host[:port]". */
    std::string base() const;
    /** The Host header: host, and ":port" when not the scheme's own. */
    std::string hostHeader() const;
    /** Whether host is this machine (127.0.0.0/8, [::1], localhost). */
    bool loopback() const;
    /** Parses an address with an optional trailing "/"; none for anything else (a path, a query,
     *  user information, another scheme, a bad port). */
    static std::optional<AwsEndpoint> parse(const std::string& url);
};

/** What a service answered, read. */
struct AwsError {
    long status = 0;   ///< HTTP status; 0 when no answer came
    std::string type;  ///< the service's error name ("ConditionalCheckFailedException"); empty when none
    std::string text;  ///< a line for the log: status, name and message, or the transport's error
};

/** One service: endpoint, region and signing name. */
class AwsService {
public:
    AwsService() = default;
    AwsService(const std::string& endpoint, std::string region, std::string service);

    /** One request of the service. */
    struct Call {
        std::string method = "GET";
        std::string path = "/";       ///< percent-encoded as it goes on the wire
        SigV4Request::Pairs query;    ///< decoded
        SigV4Request::Pairs headers;  ///< signed with the request
        std::vector<uint8_t> body;
    };

    bool usable() const { return endpoint_.has_value(); }
    const std::optional<AwsEndpoint>& endpoint() const { return endpoint_; }
    const std::string& region() const { return region_; }
    const std::string& service() const { return service_; }

    /** Sends call; signed at now (seconds since 1970-01-01 UTC) with creds, unsigned without. The
     *  answer's body is kept on errors too (see error()). Returns 0 when it cannot be sent (no
     *  endpoint, no HTTP system): done is then never called. */
    HttpRequestId send(Call call, const AwsCredentials* creds, double now, LifeRef owner, HttpCallback done,
                       HttpOptions opt = {}) const;

    /** The address a call goes to (base, path and canonical query). */
    std::string urlOf(const Call& call) const;

    /** Reads a failed answer: JSON {"__type", "message"} or XML <Error><Code/><Message/></Error>. */
    static AwsError error(const HttpResponse& r);

private:
    std::optional<AwsEndpoint> endpoint_;
    std::string region_;
    std::string service_;
};

}  // namespace eng
