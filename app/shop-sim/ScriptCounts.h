#pragma once
// The kinds a script can count with expect-count: a name and how to count the live objects
// carrying it (a component, or a product item in a kind of place). Add a kind in
// ScriptCounts.cpp.
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace sim {

using CountFunction = int (*)(const engine::World&);

// Null for a name that is not a countable kind.
CountFunction FindCountableKind(std::string_view kind);
// The known names, for messages.
std::string CountableKindNames();

}  // namespace sim
