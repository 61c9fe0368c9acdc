/*
 * Builds small UI scenes in a test world and drives them with a simulated pointer. Tests lay out
 * canvases, boxes and buttons in canvas units with y up, then press, move and release at canvas
 * points; each pointer helper converts the point and runs a frame, so its effect can be checked
 * right after the call. Buttons made here write their events to one shared log, which keeps them
 * in the order they were raised.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {

// A 1920 x 1080 screen with unscaled canvases, so canvas units are pixels and only
// the y axis flips between the two.
class UiFixture : public ::testing::Test {
protected:
    // The height must agree with the 1080 in Screen(), or pointer points land at the wrong y.
    UiFixture() { Events().SetScreen({ 1920, 1080 }); }

    Engine::UI::EventSystem& Events() { return world->GetSystem<Engine::UI::EventSystem>(); }
    Engine::Input& Input() { return world->GetInput(); }

    Engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        Engine::GameObject& object = world->CreateObject(name);
        object.AddComponent<Engine::UI::RectTransform>();
        object.AddComponent<Engine::UI::Canvas>().SortingOrder = sortingOrder;
        return object;
    }

    // A child box by its bottom-left corner in the parent's box and its size.
    static Engine::GameObject& Box(
        Engine::GameObject& parent, const std::string& name, Engine::Vec2 corner, Engine::Vec2 size)
    {
        Engine::GameObject& child = parent.CreateChild(name);
        auto& rect = child.AddComponent<Engine::UI::RectTransform>();
        // With anchors and pivot all at the parent's bottom-left, AnchoredPosition is the child's
        // own corner and SizeDelta its full size: corner (100, 100) and size (200, 20) on a canvas
        // cover x 100 to 300, y 100 to 120.
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = { 0.0f, 0.0f };
        rect.AnchoredPosition = corner;
        rect.SizeDelta = size;
        return child;
    }

    Engine::UI::Button& MakeButton(
        Engine::GameObject& parent, const std::string& name, Engine::Vec2 corner, Engine::Vec2 size)
    {
        Engine::GameObject& object = Box(parent, name, corner, size);
        object.AddComponent<Engine::UI::Image>();
        auto& button = object.AddComponent<Engine::UI::Button>();
        // The name is captured by copy because the callbacks outlive the caller's string.
        button.OnPress.Add([this, name] { log.push_back(name + " down"); });
        button.OnRelease.Add([this, name] { log.push_back(name + " up"); });
        button.OnClick.Add([this, name] { log.push_back(name + " click"); });
        button.OnDisabledClick.Add([this, name] { log.push_back(name + " disabled"); });
        return button;
    }

    // Canvas point to screen pixels for the unscaled 1080-high canvas.
    static Engine::Vec2 Screen(Engine::Vec2 canvas) { return { canvas.x, 1080.0f - canvas.y }; }

    void Press(Engine::Vec2 canvas)
    {
        Input().PressPointer(Screen(canvas));
        world.Frames(1);
    }
    void MoveTo(Engine::Vec2 canvas)
    {
        Input().MovePointer(Screen(canvas));
        world.Frames(1);
    }
    void Release(Engine::Vec2 canvas)
    {
        Input().ReleasePointer(Screen(canvas));
        world.Frames(1);
    }
    // Press and release fall in separate frames, so a tap advances the world by two.
    void Tap(Engine::Vec2 canvas)
    {
        Press(canvas);
        Release(canvas);
    }

    TestWorld world;
    std::vector<std::string> log;
};

} // namespace Testing
