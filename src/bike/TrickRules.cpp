/*
 * Holds the scoring rates of the tricks and the tables that turn a button press into the next
 * trick. Choose works only from its arguments and keeps nothing between calls: the answer carries
 * the new trick, what to add to the chain and which flags the caller has to raise or clear.
 */
#include "bike/TrickRules.h"

namespace TrickRules {

std::optional<float> Rate(int trick) {
    // Indexed by trick number; -1 marks a trick without a rate.
    static const float kRates[24] = {1, 4, 5, 3, 12, 15, 30, 20, 25, -1, 45, 54, 13, 30, 10, -1, 27, 12, 35, -1, 3, -1, 1, 40};
    if (trick < 0 || trick > 23 || kRates[trick] < 0) return std::nullopt;
    return kRates[trick];
}

namespace {
// An empty `add` changes the trick without adding to the chain.
Choice Set(int trick, std::optional<int> add) {
    Choice c;
    c.kind = Choice::Kind::Set;
    c.trick = trick;
    c.addToChain = add;
    return c;
}
}  // namespace

Choice Choose(Button button, int t, const Gates& g) {
    // Rows are tried in order and a failed gate falls through to the next. A press that matches no
    // row returns a default Choice, whose kind is Reset: button One on trick 2 with cc = 1 does
    // so, since that row needs cc above 1.
    const int cc = g.chalengeComplete;
    switch (button) {
        case Button::One:
            if (t == 0) return Set(3, 3);
            if (t == 1 && g.runNo > 1) return Set(3, 3);
            if (t == 4 && cc > 0) return Set(5, 5);
            if (t == 7 && cc > 3) {
                auto c = Set(3, 3);
                // This flag marks a trick 3 that was reached from 7. Button Four tests it on trick
                // 3, and button Two clears it when leaving for trick 4.
                c.raiseHighChairToFamingo = true;
                return c;
            }
            if (t == 10 && cc > 18) {
                auto c = Set(11, std::nullopt);
                c.raiseStoppieVariation = true;
                return c;
            }
            if (t == 2 && cc > 1) return Set(12, 12);
            if (t == 3 && g.runNo > 3) return Set(14, 14);
            if (t == 14 && cc > 2) return Set(15, std::nullopt);
            if (t == 15 && cc > 2) return Set(14, std::nullopt);
            return {};
        case Button::Two:
            if (t == -1 && cc > 1 && g.speedFill > 0.2f) {
                auto c = Set(20, std::nullopt);
                c.christPose = true;
                return c;
            }
            if (t == 1 && cc > 15) return Set(17, 17);
            if (t == 0) return Set(2, 2);
            if (t == 2 && g.runNo > 2) return Set(4, 4);
            if (t == 3 && g.runNo > 2) {
                auto c = Set(4, 4);
                c.clearHighChairToFamingo = true;
                return c;
            }
            if (t == 4 && g.runNo > 2) return Set(2, 2);
            if (t == 6 && cc > 14) {
                auto c = Set(10, std::nullopt);
                c.raiseStoppieVariation = true;
                return c;
            }
            if (t == 12 && cc > 12) return Set(13, 13);
            if (t == 15 && cc > 9) return Set(2, 2);
            if (t == 23 && cc > 18) return Set(2, 2);
            return {};
        case Button::Four:
            if (t == -1 && cc > 3 && g.speedFill > 0.1f) return Set(22, std::nullopt);
            if (t == 5 && cc > 3) return Set(7, 7);
            if (t == 0) return Set(1, 1);
            if (t == 2 && cc > 3) return Set(7, 7);
            if (t == 1 && cc > 7) return Set(8, 8);
            if (t == 18 && cc > 18) return Set(23, 23);
            if (t == 3) {
                // The flagged row must come before the plain one: with cc = 7 both gates are open
                // and the flag decides between trick 2 and trick 16. With neither open, trick 3 is
                // kept instead of reset.
                if (g.highChairToFamingo && cc > 5) {
                    auto c = Set(2, 2);
                    c.clearHighChairToFamingo = true;
                    c.raiseCaptianAmerica = true;
                    return c;
                }
                if (cc > 6) return Set(16, 16);
                Choice keep;
                keep.kind = Choice::Kind::Keep;
                keep.trick = 3;
                return keep;
            }
            return {};
    }
    return {};
}

}  // namespace TrickRules
