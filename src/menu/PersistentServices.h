#pragma once
// The services that live for the whole run: the server clock, the analytics manager, the error
// banner, the notice holder and the interstitial advertisement host. Every scene that may come
// first calls this; it builds those not alive yet.
void BuildPersistentServices();
