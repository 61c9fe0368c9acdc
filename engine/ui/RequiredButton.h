#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Button;

// The button at `path` under `root`; a template without it is fatal, naming both.
Button& RequiredButton(GameObject& root, std::string_view path);

} // namespace Engine::UI
