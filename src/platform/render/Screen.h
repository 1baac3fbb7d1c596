#pragma once
// Size of the picture the game draws, in pixels. The window keeps it current; headless runs
// keep the default 1280 x 720 so layouts and hit tests match a window of that size.
namespace engine::render {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine::render
