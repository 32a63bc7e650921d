#pragma once
// The cloud replay store: the one component that talks to the cloud. Replay
// files go to an object-store bucket, one ReplayItem entry per file to a
// table, and anonymous credentials for both come from an identity pool; the
// hot replays list is a plain download from the bucket's public address.
//
// Every operation returns at once and reports once, later, on the main thread
// through its callback (false or none on failure); nothing is reported after
// the component is gone. Without the settings (CloudSettings) the store is
// not set up: operations send nothing and fail.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/net/AwsIdentity.h"
#include "engine/net/DynamoClient.h"
#include "engine/net/S3Client.h"

#include "replay/cloud/ReplayItem.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

/** The persistent cloud store service (in every scene, like the other services). */
class AWSManager : public eng::Component {
public:
    static inline eng::Weak<AWSManager> instance;

    /** Region of the identity pool, of the table and of the bucket. */
    static constexpr const char* REGION = "us-east-1";
    /** Most entries one newest page holds. */
    static constexpr int PAGE_SIZE = 10;
    /** Rows one ranked scan reads at most. */
    static constexpr int SCAN_LIMIT = 9999;
    /** Largest replay file downloaded, bytes (a whole attempt is far smaller). */
    static constexpr size_t MAX_REPLAY_BYTES = 4u << 20;
    /** The hot replays list under the hot list's host. */
    static constexpr const char* HOT_LIST_PATH = "/kickdata/good_replays.xml";
    /** Pages one listing of the bucket follows at most. */
    static constexpr int MAX_LIST_PAGES = 100;

    using BoolCallback = std::function<void(bool)>;
    using ListCallback = std::function<void(std::optional<std::vector<ReplayItem>>)>;
    using BytesCallback = std::function<void(std::optional<std::vector<uint8_t>>)>;

    // The store's settings, set when the component wakes.
    std::string IdentityPoolId;  ///< the identity pool ("region:uuid"), a setting; empty when none
    std::string CognitoPoolRegion = REGION;
    std::string DynamoRegion = REGION;
    std::string S3Region = REGION;
    std::string TableName = "kick_replays";
    std::string S3BucketName = "kickdata";
    std::string mainKeyValue = "kick";  ///< the one hash-key value of every entry

    /** The paging cursor of the newest entries (attribute name -> attribute value); empty at the
     *  start and once the table is read to its end. */
    nlohmann::json lastKeyEvaluated = nlohmann::json::object();

    /** The hot replays list's address: the hot list's host and HOT_LIST_PATH. */
    static std::string xmlURL();
    /** Whole seconds since 1970-01-01 of time (seconds), the fraction dropped. */
    static int64_t getNowSeconds(double time);
    /** One table row (attribute name -> {"S": text} or {"N": number}) as an entry; a missing or
     *  malformed attribute leaves its field at its default. */
    static ReplayItem AttributeValueToReplayItem(const nlohmann::json& attributes);

    /** Whether the settings name a usable store. */
    bool isSetUp() const { return setUp_; }

    /** Uploads a replay file stamped with the network clock's time (refused while the clock is not
     *  ready): PostObject at GMTTimer::nowServerSeconds(). */
    void PostObjectWithServerTime(const std::string& deviceID, const std::string& title, const std::string& owner,
                                  const std::string& ownerIcon, std::vector<uint8_t> data,
                                  const std::string& replayName, BoolCallback callBack);
    /** Uploads the file under "<whole seconds of time>|<deviceID>" (public-read) and writes its
     *  entry (like 0); true only when both succeed, and then replayName (the local file) is marked
     *  uploaded. An entry already under that key ends it with false before anything is sent, and the
     *  entry is written only where none exists, so nobody's entry is replaced. */
    void PostObject(const std::string& deviceID, const std::string& title, const std::string& owner,
                    const std::string& ownerIcon, std::vector<uint8_t> data, const std::string& replayName, double time,
                    BoolCallback callBack);
    /** Writes one whole entry (mainKey = mainKeyValue) where no entry of that id exists. */
    void saveToDB(const std::string& id, const std::string& title, const std::string& owner,
                  const std::string& ownerIcon, double time, const std::string& url, int like, BoolCallback callBack);
    /** The next page of newest entries (0 to 10, rows without id, url or mainKey dropped), moving
     *  the cursor; none on failure, the cursor staying where it was. */
    void getReplays(ListCallback callBack);
    /** Adds one like to the entry of that range key, in one atomic update; an entry that does not
     *  exist is left alone. done (optional) tells whether a like was counted. */
    void like(const std::string& replayName, BoolCallback done = {});
    /** The bytes of the file under url (object key); none on failure or past MAX_REPLAY_BYTES. */
    void downloadReplay(const std::string& url, BytesCallback callBack);
    /** The hot replays list, ranked (GoodReplaysConfProxy); none on failure. */
    void getGoodReplaysFromXML(ListCallback callBack);
    /** A ranked scan of the table: rows with at least minLike likes, by like + 4 x day + 200 within
     *  4 days of today, the first maxCount. No screen uses it. */
    void getGoodReplays(int minLike, int maxCount, ListCallback callBack);
    /** Writes every object key of the bucket to the log. */
    void listObjects();

    /** The credentials' source (tests, debug panel). */
    const eng::AwsIdentity& identity() const { return identity_; }

    void awake() override;
    void update() override;

private:
    using CredsThen = std::function<void(const eng::AwsCredentials*)>;
    /** Runs then with credentials, or with null (logged) when there are none. */
    void withCredentials(const char* operation, CredsThen then);
    /** Runs fn in the next update: failures found before anything is sent still answer later. */
    void later(std::function<void()> fn);
    /** The signing time: the network clock once it is ready, else this machine's. */
    static double signingNow();
    /** The table row of an entry; empty texts are left out. */
    nlohmann::json itemAttributes(const ReplayItem& item) const;
    nlohmann::json keyOf(const std::string& id) const;
    void putEntry(const ReplayItem& item, const std::string& replayName, BoolCallback callBack);
    void uploadFile(const ReplayItem& item, std::vector<uint8_t> data, const std::string& replayName,
                    BoolCallback callBack);
    void listPage(const std::string& token, int page);
    /** Converts rows, dropping those without id, url or mainKey. */
    static std::vector<ReplayItem> rowsOf(const nlohmann::json& answer);

    bool primary_ = false;
    bool setUp_ = false;
    std::string notSetUpReason_;
    eng::AwsIdentity identity_;
    eng::DynamoClient table_;
    eng::S3Client bucket_;
    std::vector<std::function<void()>> later_;
};
