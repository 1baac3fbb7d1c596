// The game server stopped in the middle of a run: the reachability probe notices, the banner
// says so, and a sign-in that cannot reach the server tells the player in the notice box.
#include "GameFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "device/Device.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/SceneList.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "net/ReachabilityProbe.h"
#include "ui/UI.h"

namespace {

class OfflineTest : public OnlineGameTest {
protected:
    std::string Text(const char* object) {
        auto* go = engine::GameObject::Find(object);
        return go ? go->GetComponent<engine::ui::Text>()->text : "<hidden>";
    }
};

TEST_F(OfflineTest, StoppingTheServerMidRunShowsTheOfflineBannerAndTheSignInNotice) {
    engine::net::ReachabilityProbe::Start(engine::device::Settings::Current().serverBaseUrl);
    RegisterGameScenes();
    prefs().SetInt("RegStatus", 1);  // a guest: the start-up signs in under the device id
    engine::SceneManager::LoadScene("Mainmenu");
    ASSERT_TRUE(StepUntil([] { return WebServices::login_status && TimeChecker::isServerReady; }));
    Step(200);
    EXPECT_TRUE(engine::device::Device::InternetReachable());
    EXPECT_EQ(engine::GameObject::Find("Banner"), nullptr) << "error " << analytics_manager::errorCode << " recorded";

    server->Stop();
    ASSERT_TRUE(StepUntil([] { return !engine::device::Device::InternetReachable(); }, 600));
    Step();
    ASSERT_NE(engine::GameObject::Find("Banner"), nullptr) << "the banner is up";
    EXPECT_EQ(analytics_manager::errorCode, 32) << "recorded by the advertisement host";
    EXPECT_EQ(Text("message"), "CHECK INTERNET CONNECTIVITY");
    ASSERT_TRUE(engine::ui::Click("CloseError"));
    Step();
    EXPECT_NE(engine::GameObject::Find("Banner"), nullptr) << "offline, dismissing does not take it away";

    // A sign-in now does not reach the server: the player is told.
    MainmenuManager::Instance->StartCoroutine("Login");
    ASSERT_TRUE(StepUntil([] { return !CheckNotification::notiMsg.empty(); }));
    Step();
    ASSERT_NE(engine::GameObject::Find("NoticeBox"), nullptr);
    EXPECT_EQ(Text("NoticeText"), LocalisationSystem::GetLocalisedString("cant_connect"));
}

}  // namespace
