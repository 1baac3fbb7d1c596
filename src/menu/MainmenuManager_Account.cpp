// The account steps the menu start-up needs: playing as a guest under the device id, and on a
// first start asking the server whether this device had an account before.
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "device/Device.h"
#include "menu/MainmenuManager.h"
#include "store/Preferences.h"

using engine::device::Device;
using engine::store::Preferences;

void MainmenuManager::RegisterLater() {
    myName = Device::InstallId();
    SetShown(lodingprocess, true);
    userName = myName;
    Preferences::Main().SetString("nickName", "Guest");
    StartCoroutine(StartUpSignIn());
    Preferences::Main().SetInt("RegStatus", 1);
}

engine::Routine MainmenuManager::AccessPrevAcnt() {
    auto request = Web::Form(WebURL::check_device, {{"deviceId", Device::InstallId()}});
    co_await request;
    if (request.failed()) {
        engine::log::Info("earlier-account check did not reach the server: {}", request.error());
        co_return;
    }
    Reply reply(request);
    auto showSignInForm = [&] {
        SetShown(loginUI, true);
        SetShown(RegIntro, false);
        SetShown(loginExistingUser, true);
    };
    if (reply.succeeded()) {
        std::string name;
        if (reply.Has("user") && reply.json()["user"].is_object()) {
            const auto& user = reply.json()["user"];
            if (user.contains("UserName") && user["UserName"].is_string()) name = user["UserName"].get<std::string>();
        }
        if (name.empty() || name == "null") {
            StoryPanelSelect();
        } else {
            // The player only has to type the password.
            showSignInForm();
            if (sigInNameText) sigInNameText->SetText(name);
        }
    } else if (reply.resultContains("freshuser")) {
        StoryPanelSelect();
    } else {
        showSignInForm();
    }
}
