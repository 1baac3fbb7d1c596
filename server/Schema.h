#pragma once
// The database schema as an ordered list of steps. A database records how many steps it has
// applied (PRAGMA user_version); opening it applies the rest. To change the schema, append a step
// (CREATE TABLE for a new group's data, ALTER TABLE ... ADD COLUMN for a new counter); never edit
// a step that has shipped, or databases created by it will differ from new ones.
#include <string_view>
#include <vector>

namespace gameserver {

const std::vector<std::string_view>& SchemaSteps();

}  // namespace gameserver
