#pragma once
// Trick points by distance: each trick earns its rate per whole unit of forward travel, the rate
// halves every 100 units, a chain's points accumulate until the chain is banked (trick -1 or the
// bike nearly stopped), and the bank multiplies them by the combo count (at most 11).
struct TrickScoring {
    int lastTrick = -1;
    int trickStratPoint = 0;
    int tempStartPoint = 0;
    int trickToPoint = 0;
    float incScore = 0;
    float distScore = 0;
    float tempScore = 0;
    int temphighCombo = 0;  // the multiplier the next bank uses (0: none)

    // One physics step. Returns the points to add to the ride's score when the chain was banked
    // this step, or -1 when it runs on. clutchWheelie: clutch engaged with the front wheel up.
    int Step(int trickChange, float forwardVelocity, float bodyX, bool clutchWheelie);
    bool Banked(int result) const { return result >= 0; }
};
