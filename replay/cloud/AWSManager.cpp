/*
 * Apart from the plain download of the hot list, cloud operations here are chains of callbacks:
 * withCredentials obtains credentials, a table or bucket client sends one request, and the answer
 * either starts the next step or goes to the caller. An upload is the longest chain: PostObject
 * looks for an existing entry, uploadFile stores the bytes and putEntry writes the row, with
 * credentials requested anew at each step. Failures found before a request is under way are queued
 * with later and delivered by update. awake has to run first, because it fills the settings and
 * configures the clients.
 */
#include "replay/cloud/AWSManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"

#include "core/data/ConfText.h"
#include "replay/cloud/CloudReplayUserData.h"
#include "replay/cloud/CloudSettings.h"
#include "replay/cloud/GoodReplaysConfProxy.h"
#include "services/GMTTimer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

using nlohmann::json;

namespace {

// Formats a number for DynamoDB, which carries numbers as text. Whole values print without
// fraction or exponent, so 1700000000.0 gives "1700000000"; others get 17 significant digits,
// enough to read the same double back, so 0.5 gives "0.5".
std::string numberText(double v) {
    char buf[40];
    // 9e15 lies just below 2^53, so doubles under it hold whole numbers exactly and the cast to
    // long long cannot overflow.
    if (v == std::trunc(v) && std::fabs(v) < 9e15)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    else
        std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

// Trailing slashes of the setting are dropped because HOT_LIST_PATH brings its own leading one; a
// host given with or without them yields the same address.
std::string AWSManager::xmlURL() {
    std::string host = CloudSettings::get(CloudSettings::HOTLIST_URL);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + HOT_LIST_PATH;
}

// NaN, infinities, zero and negative times give 0, and 12.9 gives 12. The finite test comes before
// the cast because converting NaN or infinity to an integer is undefined.
int64_t AWSManager::getNowSeconds(double time) {
    if (!std::isfinite(time) || time <= 0) return 0;
    return static_cast<int64_t>(std::trunc(time));
}

ReplayItem AWSManager::AttributeValueToReplayItem(const json& attributes) {
    ReplayItem item;
    if (!attributes.is_object()) return item;
    // Returns an attribute's text only when both its name and its type tag match. DynamoDB sends
    // numbers as strings too, so {"like": {"N": "7"}} yields "7", while a bare JSON 7 under "N" is
    // passed over like a missing attribute.
    auto typed = [&](const char* name, const char* type) -> std::optional<std::string> {
        auto it = attributes.find(name);
        if (it == attributes.end() || !it->is_object()) return std::nullopt;
        auto v = it->find(type);
        if (v == it->end() || !v->is_string()) return std::nullopt;
        return v->get<std::string>();
    };
    for (auto [name, field] :
         {std::pair{"id", &item.id}, std::pair{"owner", &item.owner}, std::pair{"ownerIcon", &item.ownerIcon},
          std::pair{"title", &item.title}, std::pair{"url", &item.url}, std::pair{"mainKey", &item.mainKey}})
        if (auto s = typed(name, "S")) *field = *s;
    // Two steps can fail here, the lookup and the parse; either one leaves the default in place,
    // so one bad number does not cost the rest of the row.
    if (auto n = typed("time", "N"))
        if (auto v = conftext::parseDouble(*n)) item.time = *v;
    if (auto n = typed("like", "N"))
        if (auto v = conftext::parseInt(*n)) item.like = *v;
    return item;
}

// An instance that does not win the claim returns before any setup. Its setUp_ stays false, so its
// operations fail just as those of a store without settings do.
void AWSManager::awake() {
    primary_ = eng::claimPersistentInstance(this, instance);
    if (!primary_) return;
    IdentityPoolId = CloudSettings::get(CloudSettings::POOL_ID);
    // The reason is kept as well as the result, since later refusals quote it in their warnings.
    setUp_ = CloudSettings::isSetUp(&notSetUpReason_);
    if (!setUp_) {
        eng::Log::info("the cloud replay store is not set up (" + notSetUpReason_ +
                       "): nothing is uploaded, listed or liked");
        return;
    }
    identity_.configure(CloudSettings::get(CloudSettings::IDENTITY_URL), CognitoPoolRegion, IdentityPoolId, this);
    table_ = eng::DynamoClient(CloudSettings::get(CloudSettings::TABLE_URL), DynamoRegion);
    bucket_ = eng::S3Client(CloudSettings::get(CloudSettings::BUCKET_URL), S3Region);
}

// The queue is swapped into a local batch before it runs, because a callback may start another
// operation that calls later, and growing the vector being iterated would invalidate the loop.
// Work queued during a batch is picked up by the next pass, still within this update.
void AWSManager::update() {
    while (!later_.empty()) {
        std::vector<std::function<void()>> due;
        due.swap(later_);
        for (auto& fn : due) fn();
    }
}

void AWSManager::later(std::function<void()> fn) {
    later_.push_back(std::move(fn));
}

// AWS request signatures include the time, and the services reject one too far from their own
// clock, so the network clock is preferred to a device clock that may be set wrong. The fallback
// lets requests go out before the network clock is ready.
double AWSManager::signingNow() {
    if (GMTTimer::isReady()) return GMTTimer::nowServerSeconds();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The common gate of the signed operations: then receives either credentials or null, and callers
// turn null into their own failure answer. operation is held as a bare pointer until the
// credentials arrive, so pass a string literal or something that lives as long. Callers use the
// credentials pointer only inside then.
void AWSManager::withCredentials(const char* operation, CredsThen then) {
    if (!setUp_) {
        eng::Log::warn(std::string(operation) + ": the cloud replay store is not set up (" + notSetUpReason_ + ")");
        // Going through later keeps the promise that no callback runs before the operation has
        // returned to its caller.
        later([then = std::move(then)] { then(nullptr); });
        return;
    }
    identity_.get(signingNow(),
                  [operation, then = std::move(then)](const eng::AwsCredentials* c, const std::string& error) {
                      if (!c) eng::Log::warn(std::string(operation) + ": no cloud credentials: " + error);
                      then(c);
                  });
}

// Builds the two-part key that GetItem and UpdateItem need. With the default mainKeyValue, id
// "1700000000|dev1" gives {"mainKey": {"S": "kick"}, "id": {"S": "1700000000|dev1"}}.
json AWSManager::keyOf(const std::string& id) const {
    return {{"mainKey", {{"S", mainKeyValue}}}, {"id", {{"S", id}}}};
}

// Starts from keyOf so a written row carries the same key that lookups and likes use. A text left
// out here comes back as the field's default in AttributeValueToReplayItem, while time and like
// are written even when zero.
json AWSManager::itemAttributes(const ReplayItem& item) const {
    json row = keyOf(item.id);
    for (auto [name, value] : {std::pair{"title", &item.title}, std::pair{"url", &item.url},
                               std::pair{"owner", &item.owner}, std::pair{"ownerIcon", &item.ownerIcon}})
        if (!value->empty()) row[name] = {{"S", *value}};
    row["time"] = {{"N", numberText(item.time)}};
    row["like"] = {{"N", std::to_string(item.like)}};
    return row;
}

// An answer without an Items array gives an empty list, which callers deliver as a success with no
// entries, not as none. The kept rows stay in the order the table sent them.
std::vector<ReplayItem> AWSManager::rowsOf(const json& answer) {
    std::vector<ReplayItem> list;
    auto items = answer.find("Items");
    if (items == answer.end() || !items->is_array()) return list;
    for (const json& row : *items) {
        ReplayItem item = AttributeValueToReplayItem(row);
        if (item.id.empty() || item.url.empty() || item.mainKey.empty()) continue;
        list.push_back(std::move(item));
    }
    return list;
}

// ---- Upload

void AWSManager::PostObjectWithServerTime(const std::string& deviceID, const std::string& title,
                                          const std::string& owner, const std::string& ownerIcon,
                                          std::vector<uint8_t> data, const std::string& replayName,
                                          BoolCallback callBack) {
    if (!GMTTimer::isReady()) {
        // The entry's time orders everyone's newest list: a device clock never stamps it.
        eng::Log::warn("upload refused: the network clock is not ready");
        later([callBack = std::move(callBack)] { callBack(false); });
        return;
    }
    PostObject(deviceID, title, owner, ownerIcon, std::move(data), replayName, GMTTimer::nowServerSeconds(),
               std::move(callBack));
}

// Time 1700000000.8 and device "dev1" give id and url "1700000000|dev1" and an entry time of
// 1700000000. Two uploads from one device within the same second therefore share a key, and the
// second is refused once the first entry is written.
void AWSManager::PostObject(const std::string& deviceID, const std::string& title, const std::string& owner,
                            const std::string& ownerIcon, std::vector<uint8_t> data, const std::string& replayName,
                            double time, BoolCallback callBack) {
    ReplayItem item;
    item.mainKey = mainKeyValue;
    item.id = std::to_string(getNowSeconds(time)) + "|" + deviceID;
    // The object key is the id itself, so the url stored in the entry is what downloadReplay later
    // expects.
    item.url = item.id;
    item.title = title;
    item.owner = owner;
    item.ownerIcon = ownerIcon;
    item.time = static_cast<double>(getNowSeconds(time));
    item.like = 0;
    // The whole id is tested, not only the device part, because it becomes the object key. This
    // happens before credentials are requested, so an unusable id causes no traffic.
    if (deviceID.empty() || !eng::S3Client::validKey(item.id) || item.id.find('/') != std::string::npos) {
        eng::Log::warn("upload refused: not a usable device id");
        later([callBack = std::move(callBack)] { callBack(false); });
        return;
    }
    // The lambdas are mutable so the file's bytes can be moved from step to step; captures of an
    // ordinary lambda are const and would be copied instead.
    withCredentials(
        "upload", [this, item, data = std::move(data), replayName, callBack](const eng::AwsCredentials* c) mutable {
            if (!c) return callBack(false);
            // An entry under this key already exists: the upload ends before anything is sent.
            json get = {{"TableName", TableName}, {"Key", keyOf(item.id)}, {"ConsistentRead", true}};
            // ConsistentRead makes this lookup see an entry written a moment ago, which DynamoDB's
            // default read may still miss.
            eng::HttpRequestId id = table_.call(
                "GetItem", get, *c, signingNow(), this,
                [this, item, data = std::move(data), replayName, callBack](const eng::DynamoClient::Result& r) mutable {
                    if (!r.ok) {
                        eng::Log::warn("upload: the entry cannot be looked up: " + r.error.text);
                        return callBack(false);
                    }
                    // GetItem also succeeds when the key is absent, simply leaving out "Item", so
                    // the test is on the body and not on r.ok.
                    if (r.body.contains("Item")) {
                        eng::Log::warn("upload refused: an entry " + item.id + " already exists");
                        return callBack(false);
                    }
                    uploadFile(item, std::move(data), replayName, std::move(callBack));
                });
            // A zero id means no request was started, so the failure is queued here. This works
            // because the inner lambda took a copy of callBack, leaving this one usable.
            if (!id) later([callBack] { callBack(false); });
        });
}

// The file goes up before its entry, so an uploaded replay does not appear in the lists until its
// bytes can be downloaded. Swapping the steps would expose entries whose file is missing.
void AWSManager::uploadFile(const ReplayItem& item, std::vector<uint8_t> data, const std::string& replayName,
                            BoolCallback callBack) {
    withCredentials(
        "upload", [this, item, data = std::move(data), replayName, callBack](const eng::AwsCredentials* c) mutable {
            if (!c) return callBack(false);
            const std::string path = eng::S3Client::objectPath(S3BucketName, item.id);
            eng::HttpRequestId id = bucket_.putObject(
                S3BucketName, item.id, std::move(data),
                {{"x-amz-acl", "public-read"}, {"Content-Type", "application/octet-stream"}}, *c, signingNow(), this,
                [this, item, path, replayName, callBack](bool ok, const eng::AwsError& e) {
                    if (!ok) {
                        eng::Log::warn("upload: the replay file was not stored: " + e.text);
                        return callBack(false);
                    }
                    eng::Log::info("\nobject " + item.id + " posted to bucket " + S3BucketName + "  path:" + path);
                    // A failed entry leaves the file in the bucket: removing it needs delete rights no
                    // anonymous player has.
                    putEntry(item, replayName, callBack);
                });
            if (!id) later([callBack] { callBack(false); });
        });
}

// The item is filled by position, so the values must follow ReplayItem's member order, which puts
// url before owner although the parameters have it after time. The empty replay name means no
// local file gets marked as uploaded, and time is written as given, fraction included.
void AWSManager::saveToDB(const std::string& id, const std::string& title, const std::string& owner,
                          const std::string& ownerIcon, double time, const std::string& url, int like,
                          BoolCallback callBack) {
    ReplayItem item{mainKeyValue, id, title, url, owner, ownerIcon, time, like};
    putEntry(item, "", std::move(callBack));
}

void AWSManager::putEntry(const ReplayItem& item, const std::string& replayName, BoolCallback callBack) {
    withCredentials("saveToDB", [this, item, replayName, callBack](const eng::AwsCredentials* c) {
        if (!c) return callBack(false);
        // PutItem normally replaces a row with the same key. The condition makes it fail instead,
        // which covers an entry that appeared between PostObject's lookup and this write.
        json put = {{"TableName", TableName},
                    {"Item", itemAttributes(item)},
                    {"ConditionExpression", "attribute_not_exists(#i)"},
                    {"ExpressionAttributeNames", {{"#i", "id"}}}};
        eng::HttpRequestId id = table_.call(
            "PutItem", put, *c, signingNow(), this, [item, replayName, callBack](const eng::DynamoClient::Result& r) {
                if (!r.ok) {
                    eng::Log::warn("the entry " + item.id + " was not written: " + r.error.text);
                    return callBack(false);
                }
                // The caller is told before the local file is marked, so a callback asking
                // isReplayUploaded still sees the state from before this upload.
                callBack(true);
                if (!replayName.empty()) CloudReplayUserData::addUploadReplay(replayName);
            });
        if (!id) later([callBack] { callBack(false); });
    });
}

// ---- Reading

void AWSManager::getReplays(ListCallback callBack) {
    // Rows are read downwards by id, which begins with the seconds; as text this matches newest
    // first while the seconds have equally many digits. Limit counts rows before rowsOf drops bad
    // ones, so a page can be short or empty although more follow. Wait for the answer before
    // asking for the next page: a second call made earlier sends the same cursor.
    withCredentials("getReplays", [this, callBack](const eng::AwsCredentials* c) {
        if (!c) return callBack(std::nullopt);
        json query = {{"TableName", TableName},
                      {"KeyConditionExpression", "#m = :m"},
                      {"ExpressionAttributeNames", {{"#m", "mainKey"}}},
                      {"ExpressionAttributeValues", {{":m", {{"S", mainKeyValue}}}}},
                      {"ScanIndexForward", false},
                      {"Limit", PAGE_SIZE}};
        if (lastKeyEvaluated.is_object() && !lastKeyEvaluated.empty()) query["ExclusiveStartKey"] = lastKeyEvaluated;
        eng::HttpRequestId id =
            table_.call("Query", query, *c, signingNow(), this, [this, callBack](const eng::DynamoClient::Result& r) {
                if (!r.ok) {
                    eng::Log::warn("getReplays: " + r.error.text);
                    return callBack(std::nullopt);
                }
                auto next = r.body.find("LastEvaluatedKey");
                // DynamoDB omits LastEvaluatedKey at the end of the data. The cursor then becomes
                // empty, and the next call starts again from the newest entry.
                lastKeyEvaluated = next != r.body.end() && next->is_object() ? *next : json::object();
                callBack(rowsOf(r.body));
            });
        if (!id) later([callBack] { callBack(std::nullopt); });
    });
}

void AWSManager::like(const std::string& replayName, BoolCallback done) {
    // Only the table is changed here; remembering that this device liked the replay is left to
    // CloudReplayUserData::addLikedReplay.
    withCredentials("like", [this, replayName, done](const eng::AwsCredentials* c) {
        if (!c) {
            if (done) done(false);
            return;
        }
        // One atomic update, so likes sent at the same moment all count; the condition keeps a
        // like of an entry that is gone from making a new one.
        json update = {{"TableName", TableName},
                       {"Key", keyOf(replayName)},
                       {"UpdateExpression", "ADD #l :one"},
                       {"ConditionExpression", "attribute_exists(#i)"},
                       {"ExpressionAttributeNames", {{"#l", "like"}, {"#i", "id"}}},
                       {"ExpressionAttributeValues", {{":one", {{"N", "1"}}}}}};
        // ADD raises the stored number on the server, 4 to 5, with no read beforehand. The name
        // goes through #l because LIKE is a reserved word in DynamoDB expressions.
        eng::HttpRequestId id = table_.call("UpdateItem", update, *c, signingNow(), this,
                                            [replayName, done](const eng::DynamoClient::Result& r) {
                                                if (r.ok)
                                                    eng::Log::info("like success " + replayName);
                                                else if (r.error.type == "ConditionalCheckFailedException")
                                                    eng::Log::info("like of " + replayName + ": no such entry");
                                                else
                                                    eng::Log::warn("like of " + replayName + ": " + r.error.text);
                                                if (done) done(r.ok);
                                            });
        if (!id && done) later([done] { done(false); });
    });
}

// url is an object key, not a web address. It is checked before any request, and the warning
// quotes at most 80 characters so a bad value cannot flood the log.
void AWSManager::downloadReplay(const std::string& url, BytesCallback callBack) {
    if (!eng::S3Client::validKey(url)) {
        eng::Log::warn("downloadReplay: not an object key: " + url.substr(0, 80));
        later([callBack = std::move(callBack)] { callBack(std::nullopt); });
        return;
    }
    withCredentials("downloadReplay", [this, url, callBack](const eng::AwsCredentials* c) {
        if (!c) return callBack(std::nullopt);
        eng::HttpRequestId id =
            bucket_.getObject(S3BucketName, url, MAX_REPLAY_BYTES, *c, signingNow(), this,
                              [url, callBack](const std::vector<uint8_t>* bytes, const eng::AwsError& e) {
                                  if (!bytes) {
                                      eng::Log::warn("downloadReplay " + url + ": " + e.text);
                                      return callBack(std::nullopt);
                                  }
                                  // The bytes are copied into the optional, so the caller owns its
                                  // data and need not care how long the client keeps its buffer.
                                  callBack(*bytes);
                              });
        if (!id) later([callBack] { callBack(std::nullopt); });
    });
}

void AWSManager::getGoodReplaysFromXML(ListCallback callBack) {
    // This download needs no credentials and so bypasses withCredentials; the test for a store
    // that is not set up has to be made here.
    if (!setUp_) {
        eng::Log::warn("getGoodReplaysFromXML: the cloud replay store is not set up (" + notSetUpReason_ + ")");
        later([callBack = std::move(callBack)] { callBack(std::nullopt); });
        return;
    }
    // A random query keeps caches from answering.
    std::string address = xmlURL() + "?ran=" + std::to_string(eng::Random::cosmetic().range(1, 9999999));
    eng::HttpOptions opt;
    opt.maxResponseBytes = GoodReplaysConfProxy::MAX_BYTES;
    eng::HttpRequestId id = eng::Http::get(
        address, this,
        [callBack](const eng::HttpResponse& r) {
            if (!r.ok()) {
                eng::Log::warn("the hot replays list cannot be downloaded: " + r.error);
                return callBack(std::nullopt);
            }
            callBack(GoodReplaysConfProxy::instance().getReplayByXML(r.text()));
        },
        opt);
    if (!id) later([callBack] { callBack(std::nullopt); });
}

// Limit counts the rows read, before the filter is applied, so a high minLike shortens the answer
// and does not make the scan read further. Only the first page of the scan is ranked.
void AWSManager::getGoodReplays(int minLike, int maxCount, ListCallback callBack) {
    withCredentials("getGoodReplays", [this, minLike, maxCount, callBack](const eng::AwsCredentials* c) {
        if (!c) return callBack(std::nullopt);
        json scan = {{"TableName", TableName},
                     {"Limit", SCAN_LIMIT},
                     {"FilterExpression", "#l >= :min"},
                     {"ExpressionAttributeNames", {{"#l", "like"}}},
                     {"ExpressionAttributeValues", {{":min", {{"N", std::to_string(minLike)}}}}}};
        eng::HttpRequestId id =
            table_.call("Scan", scan, *c, signingNow(), this, [maxCount, callBack](const eng::DynamoClient::Result& r) {
                if (!r.ok) {
                    eng::Log::warn("getGoodReplays: " + r.error.text);
                    return callBack(std::nullopt);
                }
                std::vector<ReplayItem> list = rowsOf(r.body);
                const double nowDay = std::trunc(GMTTimer::nowLocalSeconds() / 86400.0);
                // One day weighs as much as four likes, and a day difference of at most 3 adds
                // 200. With today as day 20000, 10 likes on day 19998 score 10 + 79992 + 200 =
                // 80202, ahead of 100 likes on day 19996 with 100 + 79984 = 80084.
                auto score = [nowDay](const ReplayItem& i) {
                    double day = std::trunc(i.time / 86400.0);
                    return i.like + 4.0 * day + (std::fabs(nowDay - day) < 4.0 ? 200.0 : 0.0);
                };
                // Entries with equal scores keep the order in which the scan returned them.
                std::stable_sort(list.begin(), list.end(),
                                 [&](const ReplayItem& a, const ReplayItem& b) { return score(a) > score(b); });
                // A negative maxCount counts as 0 and gives an empty list. Without the max, -1
                // would convert to a huge size and nothing would be cut.
                if (list.size() > static_cast<size_t>(std::max(0, maxCount)))
                    list.resize(static_cast<size_t>(std::max(0, maxCount)));
                callBack(std::move(list));
            });
        if (!id) later([callBack] { callBack(std::nullopt); });
    });
}

void AWSManager::listObjects() {
    listPage("", 0);
}

// Follows the listing page by page: each answer's token starts the next call, which requests
// credentials again. An empty token means the start of the bucket.
void AWSManager::listPage(const std::string& token, int page) {
    withCredentials("listObjects", [this, token, page](const eng::AwsCredentials* c) {
        if (!c) {
            eng::Log::warn("Got Exception \n");
            return;
        }
        bucket_.listObjectsV2(S3BucketName, token, *c, signingNow(), this,
                              [this, page](const eng::S3Client::ListPage* p, const eng::AwsError& e) {
                                  if (!p) {
                                      eng::Log::warn("Got Exception \n" + e.text);
                                      return;
                                  }
                                  if (page == 0) eng::Log::info("Got Response \nPrinting now \n");
                                  for (const std::string& key : p->keys) eng::Log::info(key + "\n");
                                  // Pages count from 0, so with MAX_LIST_PAGES at 100 the last one
                                  // requested is page 99, even if its answer carries another
                                  // token.
                                  if (!p->nextToken.empty() && page + 1 < MAX_LIST_PAGES)
                                      listPage(p->nextToken, page + 1);
                              });
    });
}
