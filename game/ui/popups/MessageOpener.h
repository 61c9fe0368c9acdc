#pragma once

#include <functional>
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
    // A question with yes and no that stays until answered. `onYes` runs once, after it
    // has closed, if the player answers yes; never when the player says no, closes it or
    // a newer question takes its place. It outlives the caller, so it should hold
    // nothing the caller owns.
    static void OpenConfirm(Engine::World& world, const std::string& text, std::function<void()> onYes);
    // The saving message; stays until CloseSave (the save's completion).
    static void OpenSave(Engine::World& world, const std::string& text);
    static void CloseSave(Engine::World& world);
};

} // namespace UI
