#pragma once
// The shop's cleanliness: its dirt patches, the mop with its home, and the trash can.
namespace engine {
class GameObject;
}

namespace content {

// Fills the environment's dirt patches and trash can and adds the mop and the managers.
void BuildCleanliness(engine::GameObject& environment);

}  // namespace content
