#pragma once
// Keyboard paging through a scrolling list of buttons: the up and down arrows select the
// previous or next button and the list scrolls smoothly to keep it in view.
#include <vector>

#include "core/Core.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

class ButtonSelectionController : public engine::Component {
public:
    float m_lerpTime = 0.2f;  // scene setting: seconds to close the gap
    engine::Handle<engine::ui::ScrollView> m_scrollRect;
    std::vector<engine::Handle<engine::ui::Button>> m_buttons;
    int m_index = 0;
    float m_verticalPosition = 1;  // 1 top, 0 bottom
    bool m_up = false;
    bool m_down = false;

    void Start() override;
    void Update() override;

    // The scroll position that shows button `index` of `count`; a list of one stays at the top.
    static float VerticalPositionFor(int index, int count);

private:
    void SelectCurrent();
};
