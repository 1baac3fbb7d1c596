#pragma once
// Puts the class-level state of the ride's components (bike controller, triggers, checkpoints,
// scrape counter, safe mode, music index, camera registry) back to its values at process start.
void ResetRideClassState();
