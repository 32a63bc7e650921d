#pragma once
// The object store, path-style ("/bucket/key" under the service's address):
// signed PUT and GET of one object and ListObjectsV2 pages. Keys are encoded
// once in the path, as the object store signs them.

#include "engine/net/AwsService.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/** An object store at an address. */
class S3Client {
public:
    /** Largest listing page read, bytes. */
    static constexpr size_t MAX_LIST_BYTES = 1u << 20;
    /** Longest key the store takes, bytes. */
    static constexpr size_t MAX_KEY_BYTES = 1024;

    /** One page of a listing. */
    struct ListPage {
        std::vector<std::string> keys;
        std::string nextToken;  ///< continuation token; empty on the last page
    };
    using PutDone = std::function<void(bool ok, const AwsError& error)>;
    using GetDone = std::function<void(const std::vector<uint8_t>* bytes, const AwsError& error)>;
    using ListDone = std::function<void(const ListPage* page, const AwsError& error)>;

    S3Client() = default;
    S3Client(const std::string& endpoint, const std::string& region) : service_(endpoint, region, "s3") {}

    bool usable() const { return service_.usable(); }
    const AwsService& service() const { return service_; }

    /** Whether key can be sent as it is: 1 to 1024 bytes, no control characters, no "." or ".."
     *  segment (which an address would fold away, reaching another object). */
    static bool validKey(const std::string& key);
    /** "/bucket/" and the key encoded once ('/' kept). */
    static std::string objectPath(const std::string& bucket, const std::string& key);

    /** PUT of bytes under key; extraHeaders (x-amz-acl, Content-Type, ...) are signed too. Returns 0
     *  (done never called) when it cannot be sent, also for a key validKey refuses. */
    HttpRequestId putObject(const std::string& bucket, const std::string& key, std::vector<uint8_t> bytes,
                            SigV4Request::Pairs extraHeaders, const AwsCredentials& creds, double now, LifeRef owner,
                            PutDone done) const;
    /** GET of key; an object larger than maxBytes fails. */
    HttpRequestId getObject(const std::string& bucket, const std::string& key, size_t maxBytes,
                            const AwsCredentials& creds, double now, LifeRef owner, GetDone done) const;
    /** One ListObjectsV2 page from continuationToken (empty: the first). */
    HttpRequestId listObjectsV2(const std::string& bucket, const std::string& continuationToken,
                                const AwsCredentials& creds, double now, LifeRef owner, ListDone done) const;

private:
    AwsService service_;
};

}  // namespace eng
