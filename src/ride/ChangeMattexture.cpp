/*
 * Steps two independent counters, one for the body and one for the rims, and puts the matching
 * picture on the shared material. A null material is skipped, though its counter still moves.
 */
#include "ride/ChangeMattexture.h"

#include "input/Input.h"

namespace {
void Apply(const std::shared_ptr<engine::render::Material>& m, const engine::render::Sprite& t) {
    if (m) m->texture = t;
}
}  // namespace

// The counter itself runs past the end: from 5 it goes to 6, which shows picture 0, and BodyDon
// then brings it back to 5.
void ChangeMattexture::BodyUp() { Apply(mat, textures[static_cast<size_t>(Shown(++i))]); }
void ChangeMattexture::BodyDon() {
    i = Down(i);
    Apply(mat, textures[static_cast<size_t>(Shown(i))]);
}
void ChangeMattexture::RimUp() { Apply(RimMat, Rimtextures[static_cast<size_t>(Shown(++j))]); }
void ChangeMattexture::RimDon() {
    j = Down(j);
    Apply(RimMat, Rimtextures[static_cast<size_t>(Shown(j))]);
}

void ChangeMattexture::Update() {
    // Keyboard shortcuts for trying textures out; players use the buttons.
    if (!engine::Application::isEditor) return;
    using engine::input::Input;
    using engine::input::Key;
    if (Input::GetKeyDown(Key::K)) BodyUp();
    else if (Input::GetKeyDown(Key::L)) BodyDon();
    if (Input::GetKeyDown(Key::O)) RimUp();
    else if (Input::GetKeyDown(Key::P)) RimDon();
}
