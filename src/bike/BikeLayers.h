#pragma once
// The object layers of the bikes and riders, named in one place that every scene with a bike
// shares. Bike parts live on "Motorcycle", the rider's bodies on "Ragdoll".
namespace BikeLayers {

inline constexpr int Motorcycle = 8;
inline constexpr int Ragdoll = 9;

// Names the two layers (idempotent; the names are process-wide).
void Register();
// The rules of a ride before any crash: a bike's parts pass through one another, and the rider
// passes through the bike. (The crash lets rider and bike collide again.)
void ApplyRideCollisionRules();

}  // namespace BikeLayers
