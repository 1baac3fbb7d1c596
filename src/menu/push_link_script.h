#pragma once
// The main menu's push-message and dynamic-link component.
#include "core/Core.h"

class push_link_script : public engine::Component {
public:
    // Uploads the push registration token once signed in; filled in with the push messages.
    void sent_tocken() {}
};
