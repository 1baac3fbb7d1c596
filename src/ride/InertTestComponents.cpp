#include "ride/InertTestComponents.h"

#include "input/Input.h"

void InputManager::Update() {
    // The eighth controller's buttons 1 to 10 and button 1 of any; the answers go nowhere.
    for (int b = 1; b <= 10; ++b) (void)engine::input::Input::GetGamepadButton(b);
    (void)engine::input::Input::GetGamepadButton(1);
}

bool KeyCombo::Check(float now) {
    if (next_ > 0 && now - lastPress_ > kAllowed) next_ = 0;
    if (next_ >= buttons_.size() || keyString.empty()) return false;
    if (keyString == "Action" + buttons_[next_]) {
        lastPress_ = now;
        if (++next_ == buttons_.size()) {
            next_ = 0;
            return true;
        }
    }
    return false;
}
