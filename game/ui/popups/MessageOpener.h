#pragma once

#include <string>

namespace Engine {
class World;
}

namespace UI {

// The short messages of the game, each one popup reused for every message of its kind.
class MessageOpener {
public:
    // A refusal; fades out.
    static void OpenError(Engine::World& world, const std::string& text);
    // A confirmation; fades out.
    static void OpenConfirm(Engine::World& world, const std::string& text);
    // The saving message; stays until CloseSave (the save's completion).
    static void OpenSave(Engine::World& world, const std::string& text);
    static void CloseSave(Engine::World& world);
};

} // namespace UI
