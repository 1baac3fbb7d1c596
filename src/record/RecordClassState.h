#pragma once
// Resets the class-level state of recording and replay (for tests and a fresh start).
void ResetRecordClassState();
