/*
 * Ends a cut-scene shot by hiding it and then either switching the following objects at once or
 * playing a movie and going on in its callback. The callbacks hold a Handle and test it, because
 * the component may be gone when the movie ends. The introduction finishes through a delayed
 * endVoice, which records the progress and returns to the menu. Scene changes put the target in
 * scnName and load the Loading scene.
 */
#include "ride/ShotsAnimationEvents.h"

#include "menu/MainmenuManager.h"
#include "ride/CutSceneManager.h"
#include "store/Preferences.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ShotsAnimationEvents::ShowNext() {
    Show(nextShot, true);
    Show(extra, true);
    Show(prvextra, false);
}

void ShotsAnimationEvents::AnimationEnd() {
    transform()->root()->gameObject()->SetActive(false);
    ShowNext();
}

void ShotsAnimationEvents::AnimationEndWithVideo() {
    transform()->root()->gameObject()->SetActive(false);
    engine::Handle<ShotsAnimationEvents> self(this);
    CutSceneManager::PlayMovie("tobran_entry.mp4", [self] {
        if (self) self->ShowNext();
    });
}

void ShotsAnimationEvents::AnimationEndWithIntro() {
    gameObject()->SetActive(false);
    engine::Handle<ShotsAnimationEvents> self(this);
    CutSceneManager::PlayMovie("intro_clip.mp4", [self] {
        if (!self) return;
        Show(self->voice, true);
        // Scheduled by name: it runs although this shot is hidden.
        self->Invoke("endVoice", 5);
    });
}

void ShotsAnimationEvents::endVoice() {
    // Set in both places: the static is what the running game reads, the preference is the stored
    // copy.
    MainmenuManager::storyStart = 2;
    engine::store::Preferences::Main().SetInt("storyStart", 2);
    toMainMenu();
}

void ShotsAnimationEvents::toMainMenu() {
    MainmenuManager::scnName = "Mainmenu";
    engine::SceneManager::LoadScene("Loading");
}

void ShotsAnimationEvents::AnimationEnd2() {
    const bool conversation = engine::SceneManager::GetActiveScene().name().find("verrin_conv") != std::string::npos;
    gameObject()->SetActive(false);
    if (conversation) Show(nextShot, true);
    Show(extra, true);
    Show(prvextra, false);
}

void ShotsAnimationEvents::ToGarage() {
    engine::store::Preferences::Main().SetInt("toGarage", 1);
    MainmenuManager::scnName = "Garage";
    engine::SceneManager::LoadScene("Loading");
}
