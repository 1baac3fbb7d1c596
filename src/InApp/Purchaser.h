#pragma once
// The store's purchase routing. The menu reads whether a purchase is still being recorded with
// the game server before it lets the player leave the store.
#include "core/Core.h"

class Purchaser : public engine::Component {
public:
    static inline bool sendToServer = false;
    static void ResetClassState() { sendToServer = false; }
};
