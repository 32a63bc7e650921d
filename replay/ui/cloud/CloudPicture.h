#pragma once
// Downloads of the pictures other players name in their cloud entries (the
// owner's picture of a row). The address is input from strangers, so only
// https is fetched (http only to this machine, under the tests' network
// policy), at most 256 KiB, and only a PNG of at most 512 x 512 pixels is
// decoded.

#include "engine/core/Handle.h"
#include "engine/net/Http.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Texture;
}

/** The checked picture download. Main thread. */
class CloudPicture {
public:
    /** Largest picture downloaded, bytes. */
    static constexpr size_t MAX_BYTES = 256u << 10;
    /** Widest and tallest picture decoded, pixels. */
    static constexpr int MAX_SIDE = 512;

    /** Whether an address may be fetched: https, or http to this machine while the network policy
     *  is the tests' loopback-only one. */
    static bool allowedAddress(const std::string& url);

    /** Fetches and decodes the picture; done gets the texture, or null when the download or the
     *  picture is refused. A refused address sends nothing, returns 0 and never calls done; a gone
     *  owner gets nothing. */
    static eng::HttpRequestId load(const std::string& url, eng::LifeRef owner,
                                   std::function<void(std::shared_ptr<eng::Texture>)> done);
};
