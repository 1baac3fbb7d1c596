/*
 * Keeps the last marker, its score and the bike template at class level, which lets the static
 * Reset work without a marker instance.
 */
#include "bike/Checkpoint.h"

#include "audio/AudioSource.h"
#include "bike/Motorcycle_Controller.h"
#include "physics/Collider.h"
#include "render/ShapeRenderer.h"

void Checkpoint::Start() {
    audioSource = GetComponent<engine::audio::AudioSource>();
    moto = bike;
}

void Checkpoint::OnTriggerEnter(engine::physics::Collider* other) {
    // Only the current last marker is ignored, so passing A, B and then A again records A a second
    // time, with the score of that moment.
    if (!other || lastPoint.get() == gameObject() || other->tag() != tagToCheck) return;
    lastPoint = gameObject();
    if (objectToChangeColor) objectToChangeColor->SetColor(activatedColor);
    if (audioSource) audioSource->Play();
    scoreAtLastPoint = Motorcycle_Controller::score;
}

void Checkpoint::Reset() {
    // Before a marker is passed no bike is made, yet the score still goes back to
    // scoreAtLastPoint, which starts at 0.
    if (lastPoint && moto)
        engine::GameObject::Instantiate(moto.get(), lastPoint->transform()->position(), engine::Quaternion::identity());
    Motorcycle_Controller::score = scoreAtLastPoint;
}
