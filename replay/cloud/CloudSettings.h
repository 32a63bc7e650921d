#pragma once
// Where the cloud replay store lives. Each setting is a stored preference that
// an environment variable of the same meaning overrides; none holds a key, a
// secret or a pool id by default: without an identity pool id the store is
// not set up and nothing is sent. Service addresses must be https, or http to
// this machine (the local test servers).
//
//   setting            preference             environment variable            default
//   identity pool id   CloudIdentityPoolId    TOUCHLINE_CLOUD_POOL_ID          (none)
//   identity service   CloudIdentityURL       TOUCHLINE_CLOUD_IDENTITY_URL
//   https://cognito-identity.us-east-1.amazonaws.com table service      CloudTableURL TOUCHLINE_CLOUD_TABLE_URL
//   https://dynamodb.us-east-1.amazonaws.com object store       CloudBucketURL         TOUCHLINE_CLOUD_BUCKET_URL
//   https://s3.amazonaws.com hot list's host    CloudHotListURL        TOUCHLINE_CLOUD_HOTLIST_URL
//   https://s3.amazonaws.com

#include <string>

/** The cloud store's settings, read when asked. Main thread. */
class CloudSettings {
public:
    /** One setting: its preference, its environment variable and its default. */
    struct Entry {
        const char* pref;
        const char* env;
        const char* fallback;
    };
    static constexpr Entry POOL_ID = {"CloudIdentityPoolId", "TOUCHLINE_CLOUD_POOL_ID", ""};
    static constexpr Entry IDENTITY_URL = {"CloudIdentityURL", "TOUCHLINE_CLOUD_IDENTITY_URL",
                                           "https://cognito-identity.us-east-1.amazonaws.com"};
    static constexpr Entry TABLE_URL = {"CloudTableURL", "TOUCHLINE_CLOUD_TABLE_URL",
                                        "https://dynamodb.us-east-1.amazonaws.com"};
    static constexpr Entry BUCKET_URL = {"CloudBucketURL", "TOUCHLINE_CLOUD_BUCKET_URL", "https://s3.amazonaws.com"};
    static constexpr Entry HOTLIST_URL = {"CloudHotListURL", "TOUCHLINE_CLOUD_HOTLIST_URL", "https://s3.amazonaws.com"};

    /** The environment variable when set and not empty, else the preference when stored and not
     *  empty, else the default. */
    static std::string get(const Entry& e);

    /** Whether text is a pool id: a region name, ":" and a 36-character UUID. */
    static bool validPoolId(const std::string& text);
    /** Whether a service address may be used: https, or http to this machine; no path. */
    static bool usableAddress(const std::string& url);

    /** Whether every setting the store needs is present and usable; explains why not in reason. */
    static bool isSetUp(std::string* reason = nullptr);
};
