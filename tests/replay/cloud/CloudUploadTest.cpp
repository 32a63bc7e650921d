// The upload dialog of a local replay, opened with the replay screen's upload
// button and filled in by typing, against the local cloud servers: upload is
// off while a field is empty and a blank name turns red, a successful upload
// stores the file and its entry and clears the browser's newest pages, an
// upload waits for the network clock, a failure leaves the dialog usable, a
// file already shared is not sent again, and without the store set up
// nothing is sent anywhere. Suite CloudBrowser holds the servers' lock.
#include "engine/platform/InstallId.h"

#include "CloudBrowserFixture.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/GPlayService.h"

namespace {

const char* LOCAL_FILE = "R_1_5_0_1_2_0.rp0";  // the name ReplayFixture::playRecord plays

}  // namespace

TEST_F(CloudBrowser, UploadStaysOffUntilBothFieldsAreFilledAndABlankNameTurnsRed) {
    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(ReplayManager::instance->paused) << "the replay waits under the dialog";
    EXPECT_FALSE(up->notSetUpLine->activeSelf());
    EXPECT_FALSE(usable(up->uploadBtn));
    const eng::Color normal = up->nameTxt->getComponent<eng::ui::Image>()->color;
    type(up->nameTxt, "Kai");
    EXPECT_FALSE(usable(up->uploadBtn));
    type(up->descTxt, "a curler");
    EXPECT_TRUE(usable(up->uploadBtn));
    erase(up->nameTxt);
    EXPECT_FALSE(usable(up->uploadBtn));

    // Only spaces: the button lights, but the press turns the name red and sends nothing.
    type(up->nameTxt, "   ");
    ASSERT_TRUE(usable(up->uploadBtn));
    tap(up->uploadBtn);
    h.runFor(0.5f);
    EXPECT_EQ(up->nameTxt->getComponent<eng::ui::Image>()->color, UploadReplayView::ERROR_COLOR);
    EXPECT_FALSE(up->busy());
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(servers->keys().empty());

    // The fields take 24 and 100 characters.
    erase(up->nameTxt);
    type(up->nameTxt, std::string(30, 'n'));
    EXPECT_EQ(up->nameTxt->text(), std::string(24, 'n'));
    erase(up->descTxt);
    type(up->descTxt, std::string(120, 'd'));
    EXPECT_EQ(up->descTxt->text(), std::string(100, 'd'));
    GMTTimer::resetNetworkTime();  // this press goes no further than the clock
    tap(up->uploadBtn);
    EXPECT_EQ(up->nameTxt->getComponent<eng::ui::Image>()->color, normal) << "a name takes the red away";
}

TEST_F(CloudBrowser, TheSignedInPlayersNameIsFilledIn) {
    GPlayService::setPlugin(nullptr);  // a fresh local profile
    GPlayService::instance->ConnectService();
    h.step(2);
    ASSERT_TRUE(GPlayService::instance->isReady());
    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    const std::string name = LM::getText("localProfileName");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(up->nameTxt->text(), ReplayCloudRender::shownText(name, UploadReplayView::NAME_CHARS));
    EXPECT_EQ(up->ownerIcon, GPlayService::instance->currentPlayer.pictureUrl);
    EXPECT_FALSE(usable(up->uploadBtn)) << "the description is still empty";
    type(up->descTxt, "a curler");
    EXPECT_TRUE(usable(up->uploadBtn));
    GPlayService::setPlugin(nullptr);
}

TEST_F(CloudBrowser, AnUploadStoresTheFileAndItsEntryAndClearsTheNewestPages) {
    ReplayCloudSession::dic[0] = {cloudtest::entry(1600000000, "x", "o", "t", 0)};
    AWSManager::instance->lastKeyEvaluated = {{"id", {{"S", "1600000000|x"}}}};
    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    eng::Weak<UploadReplayView> dialog(up);
    type(up->nameTxt, "  Keeper Kai ");
    type(up->descTxt, "Off the post and in");
    tap(up->uploadBtn);
    EXPECT_TRUE(up->busy());
    EXPECT_FALSE(usable(up->uploadBtn));
    EXPECT_FALSE(up->nameTxt->interactable || up->descTxt->interactable);
    EXPECT_TRUE(up->loading->activeSelf());

    ASSERT_TRUE(wait([] { return alertSays("uploadSuccess"); }));
    h.runFor(1.0f);
    EXPECT_FALSE(dialog) << "the dialog closed";
    EXPECT_TRUE(ReplayCloudSession::dic.empty());
    EXPECT_TRUE(AWSManager::instance->lastKeyEvaluated.empty());
    std::vector<nlohmann::json> rows = servers->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["owner"]["S"], "Keeper Kai");
    EXPECT_EQ(rows[0]["title"]["S"], "Off the post and in");
    EXPECT_EQ(rows[0]["like"]["N"], "0");
    const std::string key = rows[0]["id"]["S"];
    EXPECT_EQ(key.substr(key.find('|') + 1), eng::InstallId::get()) << "the key names this install";
    auto stored = servers->getObject(key);
    ASSERT_TRUE(stored && ReplayManager::rawData);
    EXPECT_EQ(*stored, *ReplayManager::rawData) << "the local file byte for byte";
    EXPECT_TRUE(CookieForReplay::isReplayUploaded(LOCAL_FILE));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(usable(screen->uploadBtn)) << "the replay screen's button follows the uploaded list";
    dismissAlerts();

    // A file already shared (the dialog was opened before the upload came back): nothing more is sent.
    up = UploadReplayView::create({});
    h.runFor(1.0f);
    type(up->nameTxt, "Kai");
    type(up->descTxt, "again");
    tap(up->uploadBtn);
    EXPECT_TRUE(alertSays("uploadSuccess"));
    EXPECT_FALSE(up->busy());
    h.runFor(1.0f);
    EXPECT_EQ(eng::Object::findObjectOfType<UploadReplayView>(), nullptr);
    EXPECT_EQ(servers->rows().size(), 1u);
    EXPECT_EQ(servers->keys().size(), 1u);
}

TEST_F(CloudBrowser, AnUploadWaitsForTheClockAndAFailureLeavesTheDialogUsable) {
    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    type(up->nameTxt, "Kai");
    type(up->descTxt, "a curler");

    GMTTimer::resetNetworkTime();
    tap(up->uploadBtn);
    h.step(2);
    ConnectInternetView* prompt = eng::Object::findObjectOfType<ConnectInternetView>();
    ASSERT_NE(prompt, nullptr) << "no network time: the connection prompt";
    EXPECT_FALSE(up->busy());
    EXPECT_EQ(eng::Object::findObjectOfType<UploadReplayView>(), up) << "the dialog stays";
    eng::Object::destroy(&prompt->object());
    h.step(2);

    GMTTimer::setNetworkTime(cloudtest::utcNow());
    servers->setIdentityMode("foreign");  // a key pair the object store refuses
    tap(up->uploadBtn);
    EXPECT_TRUE(up->busy());
    ASSERT_TRUE(wait([] { return alertSays("uploadReplayFail"); }));
    EXPECT_FALSE(up->busy());
    EXPECT_TRUE(usable(up->uploadBtn));
    EXPECT_TRUE(up->nameTxt->interactable && up->descTxt->interactable);
    EXPECT_FALSE(up->loading->activeSelf());
    EXPECT_TRUE(servers->rows().empty());
    EXPECT_TRUE(servers->keys().empty());
    EXPECT_FALSE(CookieForReplay::isReplayUploaded(LOCAL_FILE));
}

TEST_F(CloudBrowser, AnUploadAnsweredAfterTheDialogClosedShowsNothing) {
    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    type(up->nameTxt, "Kai");
    type(up->descTxt, "a curler");
    ReplayCloudSession::dic[0] = {cloudtest::entry(1600000000, "x", "o", "t", 0)};
    tap(up->uploadBtn);
    ASSERT_TRUE(up->busy());
    tap(up->object().find("Panel/closeBtn"));
    ASSERT_TRUE(wait([&] { return servers->rows().size() == 1; }));
    h.runFor(1.0f);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(eng::Object::findObjectOfType<UploadReplayView>(), nullptr);
    EXPECT_TRUE(ReplayCloudSession::dic.empty()) << "the newest pages miss the upload all the same";
}

TEST_F(CloudBrowser, WithoutTheStoreSetUpNothingIsSentAnywhere) {
    eng::Object::destroy(&AWSManager::instance->object());
    h.step(2);
    eng::Prefs::deleteKey(CloudSettings::POOL_ID.pref);
    eng::Object::create("AWSManager")->addComponent<AWSManager>();
    ASSERT_FALSE(AWSManager::instance->isSetUp());

    // The browser's line says sharing isn't set up, and that alone: no load was tried, so no alert of a
    // failed one, on either tab or page button.
    ReplayCloudView* v = open();
    EXPECT_TRUE(v->notSetUpLine->activeSelf());
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(rows(*v).empty());
    tap(v->hotReplayBtn);
    settle(*v);
    EXPECT_TRUE(alerts().empty());
    tap(v->newReplayBtn);
    settle(*v);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(v->nextBtn->interactable);
    EXPECT_FALSE(v->prevBtn->interactable);
    eng::Object::destroy(&v->object());
    h.step(2);

    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->notSetUpLine->activeSelf());
    type(up->nameTxt, "Kai");
    type(up->descTxt, "a curler");
    tap(up->uploadBtn);
    ASSERT_TRUE(wait([] { return alertSays("uploadReplayFail"); }));
    EXPECT_FALSE(up->busy());
    EXPECT_EQ(servers->identityRequests(), 0);
    EXPECT_TRUE(servers->rows().empty());
    EXPECT_TRUE(servers->keys().empty());
}

TEST_F(CloudBrowser, TheBackKeyClosesTheDialogAndOnlyTheDialog) {
    UploadReplayView* up = openDialog();
    ASSERT_NE(up, nullptr);
    h.key(eng::Key::Escape);
    h.runFor(1.0f);
    EXPECT_EQ(eng::Object::findObjectOfType<UploadReplayView>(), nullptr);
    ASSERT_TRUE(screen) << "the replay screen under the dialog stays";
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_TRUE(usable(screen->uploadBtn)) << "nothing was uploaded";

    // The screen takes the back key again once the dialog is gone.
    h.key(eng::Key::Escape);
    EXPECT_TRUE(wait([&] { return !screen; }, 3));
}
