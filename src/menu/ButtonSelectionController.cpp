/*
 * Keeps a selected index and a target scroll position in step, then eases the scroll view towards
 * that target frame by frame. Start collects the buttons and makes the first selection; Update
 * changes the index on a key press.
 */
#include "menu/ButtonSelectionController.h"

#include <algorithm>

#include "input/Input.h"
#include "ui/EventSystem.h"

using engine::input::Input;
using engine::input::Key;

float ButtonSelectionController::VerticalPositionFor(int index, int count) {
    // Also avoids dividing by zero for a count of one. With five buttons, index 1 gives 1 - 1/4 =
    // 0.75.
    if (count < 2) return 1;
    return 1 - static_cast<float>(index) / static_cast<float>(count - 1);
}

void ButtonSelectionController::Start() {
    m_scrollRect = GetComponent<engine::ui::ScrollView>();
    m_buttons.clear();
    for (auto* b : gameObject()->GetComponentsInChildren<engine::ui::Button>(true))
        if (b->gameObject() != gameObject()) m_buttons.emplace_back(b);
    SelectCurrent();
}

void ButtonSelectionController::SelectCurrent() {
    int count = static_cast<int>(m_buttons.size());
    if (count > 0) {
        // Paging past either end stays on the end button; there is no wrap-around.
        m_index = std::clamp(m_index, 0, count - 1);
        if (auto& b = m_buttons[static_cast<size_t>(m_index)]) engine::ui::EventSystem::SetSelectedGameObject(b->gameObject());
    }
    m_verticalPosition = VerticalPositionFor(m_index, count);
}

void ButtonSelectionController::Update() {
    m_up = Input::GetKeyDown(Key::UpArrow);
    m_down = Input::GetKeyDown(Key::DownArrow);
    if (m_up != m_down) {
        m_index += m_up ? -1 : 1;
        SelectCurrent();
    }
    if (!m_scrollRect) return;
    float current = m_scrollRect->verticalNormalizedPosition();
    // A share of the remaining gap, so the scroll slows as it nears the target: 0.02 s at 0.2
    // gives 0.1, moving 0.05 of a 0.5 gap.
    float step = m_lerpTime > 0 ? engine::Time::deltaTime() / m_lerpTime : 1;
    float next = current + (m_verticalPosition - current) * std::clamp(step, 0.0f, 1.0f);
    m_scrollRect->SetVerticalNormalizedPosition(std::clamp(next, 0.0f, 1.0f));
}
