#pragma once
// The services that live for the whole run: the server clock, the analytics manager, the error
// banner, the notice holder and the interstitial advertisement host. Every scene that may come first brings them; a copy that arrives
// with a later scene removes itself.
void BuildPersistentServices();
