/*
 * Turns a picture's address into a texture: the address is checked before any request, the request
 * carries a size cap and a 15 second timeout, and the decoder is given a largest side.
 */
#include "replay/ui/cloud/CloudPicture.h"

#include "engine/core/Log.h"
#include "engine/net/AwsService.h"
#include "engine/render/Texture.h"

bool CloudPicture::allowedAddress(const std::string& url) {
    size_t sep = url.find("://");
    if (sep == std::string::npos) return false;
    // Only the part up to the path reaches the parser. The 3 skips the separator, and with no path
    // end is npos, so substr takes the whole address.
    size_t end = url.find_first_of("/?#", sep + 3);
    auto e = eng::AwsEndpoint::parse(url.substr(0, end));
    // The characters are looked for in the whole address, since the parser saw only its start.
    if (!e || url.find_first_of(" \t\r\n\\") != std::string::npos) return false;
    if (e->scheme == "https") return true;
    return e->loopback() && eng::Http::policy() == eng::NetPolicy::LoopbackOnly;
}

eng::HttpRequestId CloudPicture::load(const std::string& url, eng::LifeRef owner,
                                      std::function<void(std::shared_ptr<eng::Texture>)> done) {
    if (!allowedAddress(url)) {
        eng::Log::warn("a cloud picture's address is refused (https only): " + url.substr(0, 120));
        return 0;
    }
    eng::HttpOptions opt;
    opt.maxResponseBytes = MAX_BYTES;
    opt.timeoutSeconds = 15.0f;
    return eng::Http::get(
        url, std::move(owner),
        [done = std::move(done)](const eng::HttpResponse& r) {
            if (!r.ok()) {
                eng::Log::warn("a cloud picture cannot be downloaded: " + r.error);
                return done(nullptr);
            }
            done(eng::Texture::loadMemory(r.body.data(), r.body.size(), "a cloud picture", MAX_SIDE));
        },
        opt);
}
