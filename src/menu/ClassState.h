#pragma once
// Class-level game state outlives scene loads by design; tests start each case from the values
// at process start with this.
void ResetAllClassState();
