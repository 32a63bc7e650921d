// Request signing against published vectors: the AWS signing test suite's
// cases, the object store's worked examples (payload hash header, keys encoded
// once) and the earlier suite edition's paths that other services encode twice.
// The vectors live in tests/engine/sigv4/, each file naming its source.
#include "engine/net/AwsSigV4.h"
#include "engine/net/S3Client.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using eng::AwsCredentials;
using eng::SigV4;
using eng::SigV4Request;

namespace {

// A missing file reads as empty text, and with exceptions off the parser answers that, or bad
// JSON, with a discarded value. The expectation below records the failure but does not stop the
// caller, which still gets that value back.
nlohmann::json vectors(const std::string& file) {
    std::ifstream in(std::string(TOUCHLINE_SOURCE_DIR) + "/tests/engine/sigv4/" + file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_TRUE(j.is_object()) << file << " is missing or not JSON";
    return j;
}

// The vectors hold headers and query parameters as lists of two-element arrays rather than as
// objects, so their order and repeated names reach the signer intact.
SigV4Request::Pairs pairs(const nlohmann::json& list) {
    SigV4Request::Pairs out;
    for (const auto& p : list) out.emplace_back(p.at(0).get<std::string>(), p.at(1).get<std::string>());
    return out;
}

SigV4Request requestOf(const nlohmann::json& c) {
    SigV4Request r;
    r.method = c.at("method").get<std::string>();
    r.path = c.at("path").get<std::string>();
    r.query = pairs(c.at("query"));
    r.headers = pairs(c.at("headers"));
    // A case without a body is hashed as the empty string, so the payload hash is set for every
    // request built here.
    r.payloadHash = SigV4::sha256Hex(c.value("body", std::string()));
    return r;
}

/** The Authorization header composed from the signing pieces, for requests that carry their own date headers. */
std::string composedAuthorization(const SigV4Request& r, const nlohmann::json& v, bool encodePathAgain) {
    const std::string date = v.at("amzDate"), region = v.at("region"), service = v.at("service");
    const std::string scope = SigV4::credentialScope(date, region, service);
    // encodePathAgain picks the path rule: false leaves the path as it is sent, true encodes it
    // once more. It has to match the service the vector was made for, or the signature differs.
    const std::string sts = SigV4::stringToSign(date, scope, SigV4::canonicalRequest(r, encodePathAgain));
    return std::string(SigV4::ALGORITHM) + " Credential=" + v.at("accessKeyId").get<std::string>() + "/" + scope +
           ", SignedHeaders=" + SigV4::signedHeaders(r.headers) +
           ", Signature=" + SigV4::signature(v.at("secretKey"), date, region, service, sts);
}

// timegm reads the fields as UTC, where mktime would shift them by the machine's time zone and
// change the signed date. For example, 20150830T123600Z gives 1440938160.
double unixSecondsOf(const std::string& amzDate) {
    std::tm t{};
    strptime(amzDate.c_str(), "%Y%m%dT%H%M%SZ", &t);
    return static_cast<double>(timegm(&t));
}

}  // namespace

TEST(SigV4, PublishedSuiteCasesSignAsExpected) {
    const nlohmann::json v = vectors("aws-sig-v4-test-suite.json");
    // Guards against a shortened vector file, with which the loop would pass after checking little
    // or nothing.
    ASSERT_GE(v["cases"].size(), 20u);
    for (const auto& c : v["cases"]) {
        SCOPED_TRACE(c["name"].get<std::string>());
        SigV4Request r = requestOf(c);
        EXPECT_EQ(composedAuthorization(r, v, true), c["authorization"]);

        // sign() adds the date and the session token itself: the case without them, its token in
        // the credentials, comes out the same.
        SigV4Request bare = r;
        AwsCredentials creds{v["accessKeyId"], v["secretKey"], "", 0};
        // The predicate also copies the token into creds before its header is dropped, so the
        // token has to be read here, before sign() is called. Names are compared exactly, in lower
        // case as the vectors spell them.
        std::erase_if(bare.headers, [&](const auto& h) {
            if (h.first == "x-amz-security-token") creds.sessionToken = h.second;
            return h.first == "x-amz-date" || h.first == "x-amz-security-token";
        });
        EXPECT_EQ(SigV4::sign(bare, creds, v["region"], v["service"], unixSecondsOf(v["amzDate"])), c["authorization"]);
        // sign() changes the request it is given; the object store test below relies on
        // Authorization being the last header when it pops it.
        EXPECT_EQ(bare.headers.back().first, "Authorization");
    }
}

TEST(SigV4, VanillaGetMatchesTheQuotedIntermediates) {
    SigV4Request r;
    r.headers = {{"Host", "example.amazonaws.com"}, {"X-Amz-Date", "20150830T123600Z"}};
    r.payloadHash = SigV4::EMPTY_PAYLOAD_HASH;
    const std::string creq = SigV4::canonicalRequest(r, true);
    // Method and path come from the request's defaults. The empty third line is the empty query,
    // and the blank line after the headers ends their block before the list of signed names.
    EXPECT_EQ(creq, "GET\n/\n\nhost:example.amazonaws.com\nx-amz-date:20150830T123600Z\n\nhost;x-amz-date\n" +
                        std::string(SigV4::EMPTY_PAYLOAD_HASH));
    EXPECT_EQ(SigV4::sha256Hex(creq), "bb579772317eb040ac9ed261061d46c1f17a8133879d6129b6e1c25292927e63");
    // The scope is written out by hand, so this check does not depend on credentialScope().
    const std::string sts = SigV4::stringToSign("20150830T123600Z", "20150830/us-east-1/service/aws4_request", creq);
    EXPECT_EQ(
        SigV4::signature("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", "20150830T123600Z", "us-east-1", "service", sts),
        "5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31");
}

TEST(SigV4, ObjectStoreExamplesCarryThePayloadHashAndSignKeysEncodedOnce) {
    const nlohmann::json v = vectors("s3-signing-examples.json");
    ASSERT_EQ(v["cases"].size(), 4u);
    const AwsCredentials creds{v["accessKeyId"], v["secretKey"], "", 0};
    for (const auto& c : v["cases"]) {
        SCOPED_TRACE(c["name"].get<std::string>());
        SigV4Request r = requestOf(c);
        std::string auth = SigV4::sign(r, creds, v["region"], "s3", unixSecondsOf(v["amzDate"]));
        // r now also holds the headers sign() added. The copy without Authorization is what was
        // signed, because a signature cannot cover the header that carries it.
        SigV4Request signedPart = r;
        signedPart.headers.pop_back();  // the Authorization header sign() appended
        EXPECT_EQ(SigV4::sha256Hex(SigV4::canonicalRequest(signedPart, false)), c["canonicalRequestHash"]);
        // The trailing comma makes the whole list match: without it, a longer list that merely
        // starts with the expected names would pass too.
        EXPECT_NE(auth.find("SignedHeaders=" + c["signedHeaders"].get<std::string>() + ","), std::string::npos) << auth;
        // The signature is the last field and is plain hex, so the last '=' is the one right
        // before it.
        EXPECT_EQ(auth.substr(auth.rfind('=') + 1), c["signature"]);
        bool hashHeader = false;
        for (const auto& [name, value] : r.headers)
            if (name == "X-Amz-Content-Sha256") hashHeader = value == SigV4::sha256Hex(c["body"].get<std::string>());
        EXPECT_TRUE(hashHeader) << "the object store needs the payload hash header";
    }
}

TEST(SigV4, OtherServicesEncodeTheSentPathASecondTime) {
    const nlohmann::json v = vectors("twice-encoded-paths.json");
    for (const auto& c : v["cases"]) {
        SCOPED_TRACE(c["name"].get<std::string>());
        SigV4Request r = requestOf(c);
        // The stages are compared in the order they are computed, so the first mismatch shows
        // where signing went astray: canonical request, string to sign, then the final header.
        EXPECT_EQ(SigV4::canonicalRequest(r, true), c["canonicalRequest"]);
        // The string to sign is optional in a case; without it the final header still covers that
        // stage.
        if (c.contains("stringToSign")) {
            EXPECT_EQ(SigV4::stringToSign(v["amzDate"], SigV4::credentialScope(v["amzDate"], v["region"], v["service"]),
                                          SigV4::canonicalRequest(r, true)),
                      c["stringToSign"]);
        }
        EXPECT_EQ(composedAuthorization(r, v, true), c["authorization"]);
    }
}

TEST(SigV4, ReplayKeysGoIntoThePathEncodedOnce) {
    EXPECT_EQ(eng::S3Client::objectPath("kickdata", "86400|D"), "/kickdata/86400%7CD");
    SigV4Request r;
    r.method = "PUT";
    r.path = eng::S3Client::objectPath("kickdata", "86400|D");
    r.headers = {{"Host", "127.0.0.1:4568"}};
    // Only the added headers matter here, so the returned value is dropped. The path lines checked
    // below do not depend on the date or the keys.
    SigV4::sign(r, AwsCredentials{"S3RVER", "S3RVER", "", 0}, "us-east-1", "s3", 86400.0);
    EXPECT_NE(SigV4::canonicalRequest(r, false).find("\n/kickdata/86400%7CD\n"), std::string::npos);
    // The second pass encodes the '%' of the first as %25: '|' becomes %7C, then %257C. The
    // newlines on both sides pin the complete path line, not just a part of it.
    EXPECT_NE(SigV4::canonicalRequest(r, true).find("\n/kickdata/86400%257CD\n"), std::string::npos)
        << "what a service other than the object store would sign";
}

TEST(SigV4, ObjectKeysThatAnAddressWouldFoldAreRefused) {
    // A dot segment is refused only when it is the whole piece between slashes, at the start,
    // middle or end, so "..a" passes. The last two rows pin the length limit from both sides: 1025
    // bytes fail, 1024 pass.
    const struct {
        std::string key;
        bool ok;
    } cases[] = {
        {"86400|D", true},
        {"1500000000|ab12", true},
        {"a/b c/ሴ", true},
        {"..a", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/../b", false},
        {"a/./b", false},
        {"x/..", false},
        {"line\nbreak", false},
        {std::string(1025, 'k'), false},
        {std::string(1024, 'k'), true},
    };
    // The failure message shows at most 40 bytes of the key, which keeps the long ones readable.
    for (const auto& c : cases) EXPECT_EQ(eng::S3Client::validKey(c.key), c.ok) << c.key.substr(0, 40);
}
