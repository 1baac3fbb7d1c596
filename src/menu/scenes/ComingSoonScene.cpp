/*
 * Builds a placeholder scene on demand: a camera, a title, a note and a back button. The button
 * and the back key both end in BackToMenu::Back, so the two ways out cannot differ.
 */
#include "menu/scenes/ComingSoonScene.h"

#include "menu/MainmenuManager.h"
#include "menu/scenes/MenuWidgets.h"
#include "render/Camera.h"

namespace {

// The way back: through "Loading" to the menu, as every scene hands over.
class BackToMenu : public engine::Component {
public:
    void Back() {
        MainmenuManager::scnName = "Mainmenu";
        engine::SceneManager::LoadScene("Loading");
    }
    void Update() override {
        if (engine::input::Input::backKeyDown()) Back();
    }
    ENGINE_METHODS(BackToMenu, ENGINE_METHOD(Back))
};

}  // namespace

engine::SceneBuilder ComingSoonScene(std::string objectName, const char* titleKey) {
    // The builder runs after this function has returned, so the name is captured as a copy. For
    // titleKey only the pointer is copied; its text must outlive the builder, as a string literal
    // does.
    return [objectName, titleKey](engine::Scene&) {
        using namespace menuui;
        auto* root = engine::GameObject::Create(objectName);
        auto* back = root->AddComponent<BackToMenu>();
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::render::Camera>();
        cam->backgroundColor = {0.055f, 0.065f, 0.105f, 1};
        auto* canvas = engine::ui::CreateCanvas("ComingSoonCanvas");
        KeyLabel("Title", canvas->transform(), {{900, 80}, {0, 80}}, titleKey, 56, Theme::accent);
        ComingSoon(canvas->transform(), {{900, 60}, {0, 0}});
        KeyButton("BackButton", canvas->transform(), {{260, 80}, {0, -120}}, LocKey("menu_back"), Theme::cardLight,
                  back, "Back");
    };
}
