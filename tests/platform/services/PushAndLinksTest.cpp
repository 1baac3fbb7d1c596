/*
 * Checks that push tokens, messages and links wait until somebody listens and then go out during a
 * frame, not inside the call that connects. ApplyLocalPlayEvents feeds in command line events and
 * returns an empty string, or an error that names the flag at fault; other tests reach the local
 * push service through a cast. A Connection has to be kept in a variable, since destroying it ends
 * the listening.
 */
#include "platform/services/ServicesFixture.h"
#include "services/LocalPlay.h"
#include "services/LocalPushMessaging.h"

using namespace engine;
using namespace engine::services;

namespace {

using PushAndLinksTest = ServicesTest;

TEST_F(PushAndLinksTest, EveryListenerHearsTheTokenOnceFromTheNextFrame) {
    std::vector<std::string> first, second;
    Connection a = hub().push().tokenReceived.Connect([&](const std::string& t) { first.push_back(t); });
    EXPECT_TRUE(first.empty()) << "not inside the call";
    Step();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "local-push-" + device::Device::InstallId());

    // A menu that opens later still gets it; the first listener does not hear it again.
    Connection b = hub().push().tokenReceived.Connect([&](const std::string& t) { second.push_back(t); });
    // Three frames give an unwanted repeat time to show up.
    Step(3);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second, first);
}

TEST_F(PushAndLinksTest, CommandLineMessageAndLinksWaitForAListener) {
    LocalPlayEvents ev;
    // Split at the first equals sign only, so note=a=b becomes the key note with the value a=b.
    ev.push = {"sceneToOpen=EventPanelOpen", "note=a=b"};
    ev.links = {"https://links.kestrine.example/PROMO1", "https://links.kestrine.example/PROMO2"};
    ASSERT_EQ(ApplyLocalPlayEvents(ev), "");
    Step(5);  // nobody listens yet: nothing is lost

    std::vector<PushMessage> messages;
    std::vector<std::string> links;
    Connection m = hub().push().messageReceived.Connect([&](const PushMessage& msg) { messages.push_back(msg); });
    Connection l = hub().links().linkReceived.Connect([&](const std::string& url) { links.push_back(url); });
    Step();
    ASSERT_EQ(messages.size(), 1u);
    using Data = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(messages[0].data, (Data{{"sceneToOpen", "EventPanelOpen"}, {"note", "a=b"}}));
    EXPECT_EQ(links, (std::vector<std::string>{"https://links.kestrine.example/PROMO1", "https://links.kestrine.example/PROMO2"}));
    Step(2);
    EXPECT_EQ(messages.size(), 1u) << "delivered once";
}

TEST_F(PushAndLinksTest, ADroppedConnectionHearsNothing) {
    // The cast reaches the local implementation behind the hub's interface; the check after it
    // ends the test if the hub holds another kind.
    auto* push = dynamic_cast<LocalPushMessaging*>(&hub().push());
    ASSERT_TRUE(push);
    int heard = 0;
    {
        Connection c = push->messageReceived.Connect([&](const PushMessage&) { ++heard; });
    }
    // With nobody connected the message would simply keep waiting, and a count of zero would prove
    // nothing. This listener makes sure that delivery takes place.
    Connection keep = push->messageReceived.Connect([](const PushMessage&) {});
    push->Deliver(PushMessage{{{"k", "v"}}});
    Step();
    EXPECT_EQ(heard, 0);
}

TEST_F(PushAndLinksTest, TopicsAndDependencyCheck) {
    auto* push = dynamic_cast<LocalPushMessaging*>(&hub().push());
    ASSERT_TRUE(push);
    push->SubscribeToTopic("/topics/common");
    // A repeated subscription leaves a single entry in the list.
    push->SubscribeToTopic("/topics/common");
    EXPECT_EQ(push->topics(), std::vector<std::string>{"/topics/common"});
    std::optional<DependencyStatus> status;
    push->CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status);
    Step();
    EXPECT_EQ(status, DependencyStatus::Available);
}

TEST_F(PushAndLinksTest, MalformedCommandLineValuesAreRefusedWhole) {
    // The fields are push, links and purchase, in that order. The third case pairs a well-formed
    // message and link with a bad purchase value: its link must not come out later.
    const std::pair<LocalPlayEvents, const char*> cases[] = {
        {{{"sceneToOpen"}, {}, ""}, "--push"},
        {{{"=value"}, {}, ""}, "--push"},
        {{{"a=1"}, {"https://x/y"}, "maybe"}, "--purchase"},
    };
    for (const auto& [ev, flag] : cases) {
        std::string error = ApplyLocalPlayEvents(ev);
        EXPECT_NE(error.find(flag), std::string::npos) << error;
    }
    std::vector<std::string> links;
    Connection l = hub().links().linkReceived.Connect([&](const std::string& url) { links.push_back(url); });
    Step();
    EXPECT_TRUE(links.empty()) << "nothing of a refused command line is delivered";
}

}  // namespace
