/*
 * Builds an AWS Signature Version 4 for a request from its text forms. sign() drives the rest: it
 * completes r.headers, turns the request into a canonical text, hashes that into a string to sign,
 * and signs it with a key derived from the secret. Nothing is shared between calls, so what ties
 * the steps together is agreement: the header list, the date and the scope must be the same
 * wherever they appear. Both header steps therefore go through canonicalHeaderMap(), and one
 * timestamp feeds every step.
 */
#include "engine/net/AwsSigV4.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <map>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace eng {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 may be.
std::string lowerAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/** A header value as the canonical form has it: trimmed, runs of blanks made one space. */
std::string tidyValue(const std::string& v) {
    std::string out;
    bool blank = false;
    for (char c : v) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = true;
            continue;
        }
        // A run of blanks is written only when another character follows, so trailing blanks
        // vanish, and the test on out drops leading ones: "  a   b " gives "a b".
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

/** Headers by lower-case name in name order; a repeated name joins its values with ",". */
std::map<std::string, std::string> canonicalHeaderMap(const SigV4Request::Pairs& headers) {
    std::map<std::string, std::string> m;
    for (const auto& [name, value] : headers) {
        std::string key = lowerAscii(tidyValue(name));
        // emplace leaves an existing entry alone, so a repeated name keeps its values in the order
        // they were added: "X-A: 1" then "x-a: 2" gives "1,2".
        auto [it, fresh] = m.emplace(key, tidyValue(value));
        if (!fresh) it->second += "," + tidyValue(value);
    }
    return m;
}

}  // namespace

std::string SigV4::hex(const uint8_t* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out(size * 2, '0');
    for (size_t i = 0; i < size; ++i) {
        out[2 * i] = digits[data[i] >> 4];
        out[2 * i + 1] = digits[data[i] & 15];
    }
    return out;
}

std::string SigV4::sha256Hex(const void* data, size_t size) {
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(static_cast<const unsigned char*>(data), size, digest);
    return hex(digest, sizeof digest);
}

// Lengths are passed explicitly, since a key may be a raw digest that contains zero bytes.
std::array<uint8_t, 32> SigV4::hmacSha256(std::string_view key, std::string_view data) {
    std::array<uint8_t, 32> out{};
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), out.data(), &len);
    return out;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. A '%' is escaped
// too, which is what makes a second pass turn "%7C" into "%257C".
std::string SigV4::uriEncode(std::string_view text, bool encodeSlash) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || (c == '/' && !encodeSlash);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string SigV4::amzDate(double unixSeconds) {
    // floor rounds towards the past even before 1970, where a plain cast would go up: -0.5 becomes
    // -1, not 0.
    std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

std::string SigV4::canonicalQuery(const SigV4Request::Pairs& query) {
    std::vector<std::pair<std::string, std::string>> enc;
    enc.reserve(query.size());
    for (const auto& [k, v] : query) enc.emplace_back(uriEncode(k, true), uriEncode(v, true));
    // Sorting comes after encoding because the two orders differ: "a" sorts before "|" as plain
    // text, but "%7C" sorts before "a".
    std::sort(enc.begin(), enc.end());
    std::string out;
    for (const auto& [k, v] : enc) {
        if (!out.empty()) out += '&';
        out += k + "=" + v;
    }
    return out;
}

std::string SigV4::signedHeaders(const SigV4Request::Pairs& headers) {
    std::string out;
    for (const auto& [name, value] : canonicalHeaderMap(headers)) {
        if (!out.empty()) out += ';';
        out += name;
    }
    return out;
}

// Every header line ends in a newline, so the extra one before the signed names leaves a blank
// line after the header block. An empty query also keeps its own empty line. The payload hash ends
// the text without a newline.
std::string SigV4::canonicalRequest(const SigV4Request& r, bool encodePathAgain) {
    std::string path = r.path.empty() ? std::string("/") : r.path;
    std::string out =
        r.method + "\n" + (encodePathAgain ? uriEncode(path, false) : path) + "\n" + canonicalQuery(r.query) + "\n";
    for (const auto& [name, value] : canonicalHeaderMap(r.headers)) out += name + ":" + value + "\n";
    out += "\n" + signedHeaders(r.headers) + "\n" + r.payloadHash;
    return out;
}

std::string SigV4::credentialScope(const std::string& amzDate, const std::string& region, const std::string& service) {
    return amzDate.substr(0, 8) + "/" + region + "/" + service + "/aws4_request";
}

std::string SigV4::stringToSign(const std::string& amzDate, const std::string& scope,
                                const std::string& canonicalRequest) {
    return std::string(ALGORITHM) + "\n" + amzDate + "\n" + scope + "\n" + sha256Hex(canonicalRequest);
}

// Each HMAC result is the key of the next, so the order of day, region and service is fixed. Only
// the first eight characters of date count, which lets signature() pass the full timestamp; the
// key is the same for a whole UTC day.
std::array<uint8_t, 32> SigV4::signingKey(const std::string& secretKey, const std::string& date,
                                          const std::string& region, const std::string& service) {
    auto view = [](const std::array<uint8_t, 32>& k) {
        return std::string_view(reinterpret_cast<const char*>(k.data()), k.size());
    };
    std::array<uint8_t, 32> kDate = hmacSha256("AWS4" + secretKey, date.substr(0, 8));
    std::array<uint8_t, 32> kRegion = hmacSha256(view(kDate), region);
    std::array<uint8_t, 32> kService = hmacSha256(view(kRegion), service);
    return hmacSha256(view(kService), "aws4_request");
}

std::string SigV4::signature(const std::string& secretKey, const std::string& amzDate, const std::string& region,
                             const std::string& service, const std::string& stringToSign) {
    std::array<uint8_t, 32> key = signingKey(secretKey, amzDate, region, service);
    std::array<uint8_t, 32> sig =
        hmacSha256(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()), stringToSign);
    return hex(sig.data(), sig.size());
}

std::string SigV4::sign(SigV4Request& r, const AwsCredentials& c, const std::string& region, const std::string& service,
                        double unixSeconds) {
    const bool objectStore = service == "s3";
    // An empty hash is taken to mean no body, so a request with a body must have payloadHash set
    // before the call.
    if (r.payloadHash.empty()) r.payloadHash = EMPTY_PAYLOAD_HASH;
    const std::string date = amzDate(unixSeconds);
    r.headers.emplace_back("X-Amz-Date", date);
    if (!c.sessionToken.empty()) r.headers.emplace_back("X-Amz-Security-Token", c.sessionToken);
    if (objectStore) r.headers.emplace_back("X-Amz-Content-Sha256", r.payloadHash);
    const std::string scope = credentialScope(date, region, service);
    // The added headers must all be in r.headers by now, or they would go unsigned. Authorization
    // is appended only afterwards, as it holds the result. Signing the same r twice would add the
    // headers again and sign the old Authorization, so start from a fresh request.
    const std::string sts = stringToSign(date, scope, canonicalRequest(r, !objectStore));
    std::string auth = std::string(ALGORITHM) + " Credential=" + c.accessKeyId + "/" + scope +
                       ", SignedHeaders=" + signedHeaders(r.headers) +
                       ", Signature=" + signature(c.secretKey, date, region, service, sts);
    r.headers.emplace_back("Authorization", auth);
    return auth;
}

}  // namespace eng
