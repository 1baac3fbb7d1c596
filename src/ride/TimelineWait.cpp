/*
 * Takes the place of an earlier holder, survives scene changes, and counts scaled frame time down
 * until the cameras on its object are switched off.
 */
#include "ride/TimelineWait.h"

#include "cameras/VirtualCamera.h"
#include "render/Camera.h"

void TimelineWait::Start() {
    if (current_ && current_.get() != this) engine::GameObject::Destroy(current_->gameObject());
    current_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // A 300-frame timeline gives 300 / 60 = 5 seconds.
    time = animationLength / 60;
}

void TimelineWait::Update() {
    time -= engine::Time::deltaTime();
    if (time > 0) return;
    canMove = true;
    if (auto* cam = GetComponent<engine::cameras::VirtualCamera>()) cam->SetEnabled(false);
    if (auto* cam = GetComponent<engine::render::Camera>()) cam->SetEnabled(false);
    if (engine::SceneManager::GetActiveScene().name().find("Main") != std::string::npos)
        engine::GameObject::Destroy(gameObject());
}
