#pragma once
// The cut scenes' way back to the menu, and the host of the full-screen movies between shots:
// while a movie plays the game holds (time scale 0) and touches do not end it; what comes after
// it runs when it has ended. One stands in every cut scene.
#include <functional>
#include <string>

#include "core/Core.h"
#include "menu/Singleton.h"

class CutSceneManager : public StaticInstance<CutSceneManager> {
public:
    // The introduction has been seen; the menu opens at once, without the loading scene.
    void CutSceneOver();

    // Plays the movie full screen, then runs `then` (on the scene's manager; one is made when the
    // scene has none).
    static void PlayMovie(const std::string& name, std::function<void()> then);

    ENGINE_METHODS(CutSceneManager, ENGINE_METHOD(CutSceneOver))

private:
    engine::Routine Movie(std::string name, std::function<void()> then);
};
