#pragma once
// Finding scene objects below a root by name, inactive ones included, in depth-first pre-order
// (an object before its children, children in their order).
#include <string_view>
#include <vector>

#include "core/Core.h"

// The first object of that name in the subtree (the root itself included); null if none.
engine::GameObject* getChildObject(engine::GameObject* root, std::string_view withName);
// Every object of that name in the subtree.
std::vector<engine::GameObject*> getAllChildObject(engine::GameObject* root, std::string_view withName);
// Shows every object named activeChildName in the subtree and hides every direct child of parent
// whose name is neither that nor the parent's own; deeper objects of other names are left alone.
void switchChildObjects(engine::GameObject* parantObject, std::string_view activeChildName);
