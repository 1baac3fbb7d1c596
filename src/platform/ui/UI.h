#pragma once
// The UI in one include, and the helpers tests and scripted runs use to operate widgets by the
// name of their object.
#include <string_view>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ColorPicker.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutGroup.h"
#include "ui/PointerEvents.h"
#include "ui/WidgetRect.h"
#include "ui/RectMask.h"
#include "ui/ScrollView.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace engine::ui {

// The first widget on an active object of that name, preferring one that can be operated now
// (interactable, on a shown and interactable canvas); null when there is none at all.
Selectable* FindSelectable(std::string_view objectName);

// Clicks the widget as the player would: it becomes the selected object and its click runs
// (a button's listeners, a toggle flips, an input field takes focus...). False, with a log
// line, when there is no such widget or it cannot be operated now.
bool Click(std::string_view objectName);

// Clicks the widget as a tap on its centre would: only when the hit test there finds this very
// widget, so one covered by another canvas or an overlay (a waiting strip, a modal) is not
// pressed, and the log says what covers it. Input timelines click this way.
bool Tap(std::string_view objectName);

// Holds and lets go of an on-screen touch button by name (as a finger would).
bool Press(std::string_view objectName);
void Release(std::string_view objectName);

}  // namespace engine::ui
