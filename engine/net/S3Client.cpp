/*
 * Builds the signed requests that upload or download one object or read one page of a bucket's
 * listing. The object calls refuse an unusable key, encode the path once, fill a Call and hand it
 * to service_, whose request number they return. The answer comes back through a lambda that holds
 * the caller's done and turns a failed response into an AwsError. No state is kept between calls,
 * so a whole listing is read by passing one page's nextToken to the next call.
 */
#include "engine/net/S3Client.h"

#include "engine/core/Xml.h"

namespace eng {

// Empty segments pass, so "a//b" and "a/" are valid keys. Only a segment that is exactly one or
// two dots is refused; "..." and "a..b" are not.
bool S3Client::validKey(const std::string& key) {
    if (key.empty() || key.size() > MAX_KEY_BYTES) return false;
    for (char ch : key) {
        // Plain char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative,
        // fall below 0x20 and be refused.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return false;
    }
    size_t start = 0;
    for (;;) {
        size_t end = key.find('/', start);
        std::string seg = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (seg == "." || seg == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string S3Client::objectPath(const std::string& bucket, const std::string& key) {
    return "/" + SigV4::uriEncode(bucket, true) + "/" + SigV4::uriEncode(key, false);
}

HttpRequestId S3Client::putObject(const std::string& bucket, const std::string& key, std::vector<uint8_t> bytes,
                                  SigV4Request::Pairs extraHeaders, const AwsCredentials& creds, double now,
                                  LifeRef owner, PutDone done) const {
    if (!validKey(key)) return 0;
    AwsService::Call c;
    c.method = "PUT";
    c.path = objectPath(bucket, key);
    c.headers = std::move(extraHeaders);
    c.body = std::move(bytes);
    HttpOptions opt;
    // The answer to an upload does not carry the object, so a small bound is enough.
    opt.maxResponseBytes = 64u << 10;
    opt.timeoutSeconds = 60.0f;
    return service_.send(
        std::move(c), &creds, now, std::move(owner),
        [done = std::move(done)](const HttpResponse& r) {
            if (r.ok())
                done(true, {});
            else
                done(false, AwsService::error(r));
        },
        opt);
}

HttpRequestId S3Client::getObject(const std::string& bucket, const std::string& key, size_t maxBytes,
                                  const AwsCredentials& creds, double now, LifeRef owner, GetDone done) const {
    if (!validKey(key)) return 0;
    AwsService::Call c;
    c.path = objectPath(bucket, key);
    HttpOptions opt;
    opt.maxResponseBytes = maxBytes;
    opt.timeoutSeconds = 60.0f;
    return service_.send(
        std::move(c), &creds, now, std::move(owner),
        [done = std::move(done)](const HttpResponse& r) {
            // The pointer leads into the response, so the receiver must use or copy the bytes
            // before done returns. A body over maxBytes arrives here as a failure, with null
            // rather than a cut-off object.
            if (r.ok())
                done(&r.body, {});
            else
                done(nullptr, AwsService::error(r));
        },
        opt);
}

HttpRequestId S3Client::listObjectsV2(const std::string& bucket, const std::string& continuationToken,
                                      const AwsCredentials& creds, double now, LifeRef owner, ListDone done) const {
    AwsService::Call c;
    c.path = "/" + SigV4::uriEncode(bucket, true);
    c.query = {{"list-type", "2"}};
    if (!continuationToken.empty()) c.query.emplace_back("continuation-token", continuationToken);
    HttpOptions opt;
    opt.maxResponseBytes = MAX_LIST_BYTES;
    return service_.send(
        std::move(c), &creds, now, std::move(owner),
        [done = std::move(done)](const HttpResponse& r) {
            if (!r.ok()) {
                done(nullptr, AwsService::error(r));
                return;
            }
            XmlDoc doc;
            std::string err;
            // A 2xx answer can still be something other than a listing, so the root element is
            // checked too; otherwise such an answer would pass for an empty bucket.
            if (!doc.parse(r.text(), &err) || doc.root().query("ListBucketResult").empty()) {
                AwsError e;
                e.status = r.status;
                e.text = "the listing is not a ListBucketResult: " + err;
                done(nullptr, e);
                return;
            }
            // The page lives on this lambda's stack, so the pointer given to done is valid only
            // during that call.
            ListPage page;
            for (const XmlNode& n : doc.root().query("ListBucketResult>0>Contents"))
                page.keys.push_back(n.queryText("Key>0>_text"));
            // The token is read only from a truncated listing, which keeps nextToken empty on the
            // last page and ends the caller's loop.
            if (doc.root().queryText("ListBucketResult>0>IsTruncated>0>_text") == "true")
                page.nextToken = doc.root().queryText("ListBucketResult>0>NextContinuationToken>0>_text");
            done(&page, {});
        },
        opt);
}

}  // namespace eng
