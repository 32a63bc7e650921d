#pragma once
// AWS Signature Version 4, as pure functions: the canonical request, the
// string to sign, the signing key and the signature, and sign(), which adds
// the signing headers to a request. SHA-256 and HMAC come from libcrypto.
//
// Paths are given as they go on the wire (already percent-encoded once). The
// object store signs that path as it is and carries the payload hash in
// x-amz-content-sha256; every other service encodes the path once more for
// its canonical form ("/%20" signs as "/%2520").

#include "engine/net/AwsCredentials.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/** One request as the signer sees it. */
struct SigV4Request {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    std::string method = "GET";
    std::string path = "/";   ///< as sent, percent-encoded ("/kickdata/86400%7CD")
    Pairs query;              ///< decoded names and values, any order
    Pairs headers;            ///< the headers to sign (Host included), any case and order
    std::string payloadHash;  ///< hex SHA-256 of the body
};

/** The signing functions. */
class SigV4 {
public:
    static constexpr const char* ALGORITHM = "AWS4-HMAC-SHA256";
    /** Hex SHA-256 of no bytes (bodiless requests). */
    static constexpr const char* EMPTY_PAYLOAD_HASH =
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

    static std::string sha256Hex(const void* data, size_t size);
    static std::string sha256Hex(std::string_view text) { return sha256Hex(text.data(), text.size()); }
    static std::array<uint8_t, 32> hmacSha256(std::string_view key, std::string_view data);
    static std::string hex(const uint8_t* data, size_t size);

    /** Percent-encodes every byte but A-Z a-z 0-9 - _ . ~ (and '/' unless encodeSlash), upper-case hex. */
    static std::string uriEncode(std::string_view text, bool encodeSlash);
    /** "20150830T123600Z" of seconds since 1970-01-01 UTC (fractions dropped). */
    static std::string amzDate(double unixSeconds);
    /** The query of the canonical request (and of the address): encoded pairs sorted by name, then value. */
    static std::string canonicalQuery(const SigV4Request::Pairs& query);
    /** Lower-case names sorted and joined with ";". */
    static std::string signedHeaders(const SigV4Request::Pairs& headers);
    /** The canonical request; encodePathAgain for every service but the object store. */
    static std::string canonicalRequest(const SigV4Request& r, bool encodePathAgain);
    /** "20150830/us-east-1/service/aws4_request". */
    static std::string credentialScope(const std::string& amzDate, const std::string& region,
                                       const std::string& service);
    static std::string stringToSign(const std::string& amzDate, const std::string& scope,
                                    const std::string& canonicalRequest);
    static std::array<uint8_t, 32> signingKey(const std::string& secretKey, const std::string& date,
                                              const std::string& region, const std::string& service);
    /** Hex signature of a string to sign. */
    static std::string signature(const std::string& secretKey, const std::string& amzDate, const std::string& region,
                                 const std::string& service, const std::string& stringToSign);

    /** Signs r at unixSeconds: adds X-Amz-Date, X-Amz-Security-Token (temporary credentials) and, for
     *  service "s3", X-Amz-Content-Sha256 to r.headers, then appends the Authorization header. Every
     *  header in r.headers before the call is signed. Returns the Authorization value. */
    static std::string sign(SigV4Request& r, const AwsCredentials& c, const std::string& region,
                            const std::string& service, double unixSeconds);
};

}  // namespace eng
