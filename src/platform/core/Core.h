#pragma once
// Everything of the engine core in one include, for game code.
#include "core/Component.h"
#include "core/DateTime.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Math.h"
#include "core/Random.h"
#include "core/Routine.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "core/Transform.h"
