// The error banner, the notice box's close control and the tips box, headless.
#include "GameFixture.h"
#include "device/Device.h"
#include "menu/ErrorMessage.h"
#include "menu/ErrorTable.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"

namespace {

// Builds the overlays without a menu scene and drives them through the statics they watch: the
// error slot, the notice text and the device's network state. A change to a static reaches the
// banner on the next frame, so the tests call Step between setting and checking. Overlay objects
// are looked up by name, and a null result stands for hidden.
class ErrorBannerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Cleared before the overlays are built, so that the new ErrorMessage becomes the single
        // instance and does not remove itself as a later copy.
        ErrorMessage::ResetClassState();
        BuildErrorOverlays();
        Step();
    }
    engine::GameObject* Banner() { return engine::GameObject::Find("Banner"); }
    std::string Message() {
        auto* go = engine::GameObject::Find("message");
        return go ? go->GetComponent<engine::ui::Text>()->text : "<hidden>";
    }
};

TEST_F(ErrorBannerTest, ShowsEveryCodeInCapitalsUntilDismissed) {
    EXPECT_EQ(Banner(), nullptr) << "hidden at start";
    for (int code = 0; code <= 33; ++code) {
        analytics_manager::ErrorLoger(code);
        Step();
        std::string expected = ErrorText(code);
        // The cast to unsigned char is needed because std::toupper is undefined for negative char
        // values.
        for (auto& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Message(), expected) << code;
    }
    // The loop ends on code 33, one past the last code with a text.
    EXPECT_EQ(Message(), "INVALID ERROR CODE");
    analytics_manager::ErrorLoger(15);
    analytics_manager::ErrorLoger(18);
    Step();
    EXPECT_EQ(Message(), "OUT OF CASH") << "two in one frame: the second shows";
    ASSERT_TRUE(engine::ui::Click("CloseError"));
    Step();
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(analytics_manager::errorCode, 18) << "dismissing keeps the record";
    EXPECT_EQ(analytics_manager::errorDetail, "out of cash");
}

TEST_F(ErrorBannerTest, OfflineTheBannerStaysWithItsOwnLine) {
    engine::device::Device::SetInternetReachable(false);
    Step();
    ASSERT_NE(Banner(), nullptr);
    // The offline line keeps its mixed case, unlike the table texts, which are shown in capitals.
    EXPECT_EQ(Message(), "Turn you network connection on.");
    EXPECT_EQ(engine::GameObject::Find("messageBox"), nullptr) << "without the box";
    engine::device::Device::SetInternetReachable(true);
    Step();
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(ErrorBannerTest, LaterCopiesRemoveThemselves) {
    auto* first = ErrorMessage::_instance.get();
    BuildErrorOverlays();
    // Frames have to run before the count, as the copies remove themselves only after they are
    // built.
    Step(2);
    EXPECT_EQ(ErrorMessage::_instance.get(), first);
    EXPECT_EQ(eng().FindObjectsOfType<ErrorMessage>().size(), 1u);
    EXPECT_EQ(eng().FindObjectsOfType<CheckNotificationHolder>().size(), 1u);
}

TEST_F(ErrorBannerTest, NoticeCloseEmptiesTheSlotExceptOnItem) {
    CheckNotification::notiMsg = "cant_connect";
    // The box is reached through its parent's transform, since it may still be inactive at this
    // point.
    auto* box = engine::GameObject::Find("NotificationHolder")->transform()->Find("NoticeBox")->gameObject();
    box->SetActive(true);
    box->GetComponent<DisableNoti>()->DisableObj();
    EXPECT_TRUE(CheckNotification::notiMsg.empty());
    EXPECT_FALSE(box->activeSelf());

    // The object's name makes the difference: the same component on "item" neither empties the
    // slot nor hides its object.
    auto* item = engine::GameObject::Create("item");
    auto* closer = item->AddComponent<DisableNoti>();
    CheckNotification::notiMsg = "x";
    closer->DisableObj();
    EXPECT_EQ(CheckNotification::notiMsg, "x");
    EXPECT_TRUE(item->activeSelf());
}

TEST_F(ErrorBannerTest, TipsCycleFromOne) {
    auto* box = engine::GameObject::Create("Tips");
    for (int i = 0; i < 4; ++i) engine::GameObject::Create("info_" + std::to_string(i), box->transform());
    auto* tips = box->AddComponent<InfoMsgPanel>();
    std::vector<int> shown;
    for (int n = 0; n < 5; ++n) {
        tips->ShowMSg();
        int visible = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (box->transform()->GetChild(i)->gameObject()->activeSelf()) {
                visible = i;
                ++count;
            }
        EXPECT_EQ(count, 1);
        shown.push_back(visible);
    }
    // The first call shows child 1, not 0, and the index wraps after the fourth child: 1, 2, 3, 0,
    // 1.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1}));
}

}  // namespace
