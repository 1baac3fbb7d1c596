#pragma once
// The free-reward popups of the main menu. The menu start-up arms the beginner bonus and enables
// the timed free-cash and free-coupon offers; what they offer comes with the rewarded ads.
#include "core/Core.h"

class BeginnerFreeCash : public engine::Component {
public:
    static inline bool rewardable = false;
    static inline int freeCash = 500;
    static void ResetClassState() {
        rewardable = false;
        freeCash = 500;
    }
};

// Created disabled in the menu; enabled at the end of the menu start-up.
class RandomCoinGenerator : public engine::Component {
public:
    static inline int freeCash = 0;
    static void ResetClassState() { freeCash = 0; }
};

class RandomCoupenGenerator : public engine::Component {};
