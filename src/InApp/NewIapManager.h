#pragma once
// Two components the store panel carries without any work of their own.
#include "core/Core.h"

class NewIapManager : public engine::Component {};

class new_iap_manager : public engine::Component {};
