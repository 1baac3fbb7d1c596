/*
 * Turns the bike's travel into points for the running trick chain. distScore holds finished
 * segments, and tempScore adds the current one, which is the rate times the distance from
 * tempStartPoint. Step has to run once per physics step, because segments close and banks happen
 * inside it.
 */
#include "bike/TrickScoring.h"

#include <cmath>

#include "bike/TrickRules.h"

int TrickScoring::Step(int trickChange, float forwardVelocity, float bodyX, bool clutchWheelie) {
    int banked = -1;
    if (trickChange != -1 && forwardVelocity > 2) {
        // Tricks 20 and 22 start a new segment every step: they earn their rate per step.
        if (lastTrick != trickChange || trickChange == 20 || trickChange == 22) {
            lastTrick = trickChange;
            // Starting one unit back credits a unit at once: bodyX 50.4 gives start 49 and end 50.
            trickStratPoint = tempStartPoint = static_cast<int>(bodyX - 1);
            distScore = tempScore;
            if (auto rate = TrickRules::Rate(trickChange)) incScore = *rate;
        }
    } else {
        if (temphighCombo > 0) {
            // Applied to the whole chain: 120 points at combo 3 bank 360.
            tempScore *= static_cast<float>(TrickRules::ComboMultiplier(temphighCombo));
            temphighCombo = 0;
        }
        banked = static_cast<int>(tempScore);
        incScore = tempScore = distScore = 0;
    }
    trickToPoint = static_cast<int>(bodyX);
    if (tempStartPoint != 0 && (trickToPoint - tempStartPoint) % 100 == 0) {
        distScore = tempScore;
        incScore *= 0.5f;
        // A segment from 49 closes at 149 and restarts from 148 at half the rate.
        tempStartPoint = trickToPoint - 1;
    }
    if (trickChange == 22 && forwardVelocity > 10)
        tempScore = distScore + incScore * static_cast<float>(trickToPoint - tempStartPoint);
    if (clutchWheelie) {
        if (incScore < 1) incScore = 1;
        float d = tempScore < 100 ? 1000.0f : 10000.0f;
        distScore = std::fabs(distScore + 2 * tempScore / d);
    }
    tempScore = distScore + std::fabs(incScore * static_cast<float>(trickToPoint - tempStartPoint));
    return banked;
}
