/*
 * Turns a service address and a call into an HTTP request, signed when credentials are given, and
 * condenses a failed answer into an error name and a log line. The address is parsed once, in the
 * constructor; if that fails, urlOf() returns an empty string and send() returns 0. The signature
 * and the request are built from the same path, query, headers and body, and they must stay
 * identical or the service will refuse the signature.
 */
#include "engine/net/AwsService.h"

#include "engine/core/Xml.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

std::string lowerAsciiText(std::string s) {
    // The cast to unsigned char is required, as tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/** A service's message, kept short and on one line for the log. */
std::string oneLine(std::string s, size_t max = 300) {
    for (char& c : s)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    // The dots come on top of max, so a cut text is max + 3 characters long.
    if (s.size() > max) s = s.substr(0, max) + "...";
    return s;
}

}  // namespace

std::string AwsEndpoint::base() const {
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

std::string AwsEndpoint::hostHeader() const {
    return host + (port.empty() ? "" : ":" + port);
}

bool AwsEndpoint::loopback() const {
    return Http::isLoopbackHost(host);
}

std::optional<AwsEndpoint> AwsEndpoint::parse(const std::string& url) {
    AwsEndpoint e;
    size_t sep = url.find("://");
    if (sep == std::string::npos) return std::nullopt;
    e.scheme = lowerAsciiText(url.substr(0, sep));
    if (e.scheme != "http" && e.scheme != "https") return std::nullopt;
    std::string authority = url.substr(sep + 3);
    // Removes a single slash only; a second one is caught by the next check.
    if (!authority.empty() && authority.back() == '/') authority.pop_back();
    if (authority.empty() || authority.find_first_of("/?#@ \t\r\n\\") != std::string::npos) return std::nullopt;
    size_t colon = authority.rfind(':');
    size_t bracket = authority.rfind(']');
    // A colon starts a port only after any closing bracket, so "[::1]" has none while "[::1]:8080"
    // has port 8080.
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        e.port = authority.substr(colon + 1);
        authority.resize(colon);
        // At most five characters, all digits, keeps stoi below from throwing or overflowing.
        if (e.port.empty() || e.port.size() > 5) return std::nullopt;
        for (char c : e.port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        int n = std::stoi(e.port);
        if (n <= 0 || n > 65535) return std::nullopt;
        if ((e.scheme == "http" && n == 80) || (e.scheme == "https" && n == 443)) e.port.clear();
    }
    if (authority.empty()) return std::nullopt;
    e.host = lowerAsciiText(authority);
    return e;
}

AwsService::AwsService(const std::string& endpoint, std::string region, std::string service)
    : endpoint_(AwsEndpoint::parse(endpoint)), region_(std::move(region)), service_(std::move(service)) {}

std::string AwsService::urlOf(const Call& call) const {
    if (!endpoint_) return {};
    // Uses the canonical form that the signature covers, so the query on the wire matches it.
    std::string query = SigV4::canonicalQuery(call.query);
    return endpoint_->base() + (call.path.empty() ? "/" : call.path) + (query.empty() ? "" : "?" + query);
}

HttpRequestId AwsService::send(Call call, const AwsCredentials* creds, double now, LifeRef owner, HttpCallback done,
                               HttpOptions opt) const {
    if (!endpoint_) return 0;
    HttpRequestParts req;
    req.method = call.method;
    req.url = urlOf(call);
    SigV4Request sr;
    sr.method = call.method;
    sr.path = call.path.empty() ? "/" : call.path;
    sr.query = call.query;
    sr.headers = call.headers;
    // Added before signing, because SigV4 requires the host to be among the signed headers.
    sr.headers.emplace_back("Host", endpoint_->hostHeader());
    if (creds) {
        sr.payloadHash = SigV4::sha256Hex(call.body.data(), call.body.size());
        SigV4::sign(sr, *creds, region_, service_, now);
    }
    // Copied only after signing, so that whatever sign() put into the headers is sent too.
    for (const auto& [name, value] : sr.headers) req.headers.push_back(name + ": " + value);
    // The body may be moved only now, since the payload hash above had to read it.
    req.body = std::move(call.body);
    // error() finds the service's error name and message in this body.
    opt.keepErrorBody = true;
    opt.followRedirects = false;  // a cloud answer is taken from the address signed, never another
    return Http::send(std::move(req), std::move(owner), std::move(done), opt);
}

AwsError AwsService::error(const HttpResponse& r) {
    AwsError e;
    e.status = r.status;
    std::string message;
    if (!r.body.empty()) {
        nlohmann::json j = nlohmann::json::parse(r.body.begin(), r.body.end(), nullptr, false);
        if (j.is_object()) {
            // Returns the first key that holds a string, so "__type" wins over "code".
            auto text = [&](const char* a, const char* b) {
                for (const char* k : {a, b})
                    if (auto it = j.find(k); it != j.end() && it->is_string()) return it->get<std::string>();
                return std::string();
            };
            e.type = text("__type", "code");
            message = text("message", "Message");
        } else {
            XmlDoc doc;
            if (doc.parse(r.text())) {
                e.type = doc.root().queryText("Error>0>Code>0>_text");
                message = doc.root().queryText("Error>0>Message>0>_text");
            }
        }
    }
    // Keeps what follows the last '#': "prefix#Name" becomes "Name".
    if (size_t hash = e.type.rfind('#'); hash != std::string::npos) e.type = e.type.substr(hash + 1);
    e.type = oneLine(e.type, 100);
    // Parts are joined by colons and empty ones left out: error "E", type "T" and message "M" give
    // "E: T: M".
    e.text = oneLine(r.error.empty() ? std::string("no error") : r.error);
    if (!e.type.empty()) e.text += ": " + e.type;
    if (!message.empty()) e.text += ": " + oneLine(message);
    return e;
}

}  // namespace eng
