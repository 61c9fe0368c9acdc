#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/Physics2D.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

using Engine::BoxCollider;
using Engine::GameObject;

// Keeps the set of boxes inside its trigger from the enter and exit events alone. It
// hears nothing while its object is inactive, and a trigger coming back reports its
// boxes afresh, so it starts over when enabled.
class Inside : public Engine::Component, public Engine::ITriggerReceiver {
public:
    std::set<const BoxCollider*> Boxes;
    int BadEvents = 0;

    void OnEnable() override { Boxes.clear(); }

    void OnTriggerEnter(BoxCollider& other) override { BadEvents += Boxes.insert(&other).second ? 0 : 1; }
    void OnTriggerExit(BoxCollider& other) override { BadEvents += Boxes.erase(&other) == 1 ? 0 : 1; }
};

// Random boxes of mixed sizes on four layers, moved (by themselves and with their
// holders), resized, switched off and on, moved between layers and between holders,
// some holders with two boxes, for many steps: after every step, what each trigger's receiver
// believes is inside must equal a brute-force overlap test of every pair.
TEST(SweepConsistency, EventsAlwaysAgreeWithABruteForceOverlapTest)
{
    Testing::TestWorld world;
    auto& physics = world->GetSystem<Engine::Physics2D>();
    physics.GetLayerMatrix().SetCollision(1, 2, false);
    physics.GetLayerMatrix().SetCollision(3, 3, false);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-20.0f, 20.0f);
    std::uniform_real_distribution<float> size(0.0f, 6.0f);
    std::uniform_int_distribution<int> layer(0, 3);
    std::uniform_int_distribution<int> percent(0, 99);

    std::vector<BoxCollider*> boxes; // the ones changed at random
    std::vector<BoxCollider*> everyBox; // and the second boxes, which only ride along
    std::vector<GameObject*> holders;
    for (int i = 0; i < 80; ++i) {
        GameObject& holder = world->CreateObject("Holder");
        holder.GetTransform().SetLocalPosition({ position(random) * 0.2f, 0 });
        holders.push_back(&holder);
        GameObject& object = holder.CreateChild("Box");
        object.SetLayer(layer(random));
        auto& box = object.AddComponent<BoxCollider>();
        box.SetTrigger(i % 3 == 0);
        object.AddComponent<Inside>();
        boxes.push_back(&box);
        everyBox.push_back(&box);
        if (i % 10 == 0) {
            // A second, plain box on the same object.
            auto& second = object.AddComponent<BoxCollider>();
            second.SetSize({ 0.5f, 0.5f });
            everyBox.push_back(&second);
        }
    }
    std::uniform_int_distribution<std::size_t> anyHolder(0, holders.size() - 1);

    for (int step = 0; step < 300; ++step) {
        for (BoxCollider* box : boxes) {
            GameObject& object = box->GetGameObject();
            const int roll = percent(random);
            if (roll < 50) {
                object.GetTransform().SetLocalPosition({ position(random), position(random) * 0.1f });
                box->SetSize({ size(random), size(random) * 0.3f });
            } else if (roll < 55) {
                box->SetEnabled(!box->IsEnabled());
            } else if (roll < 58) {
                object.SetActive(!object.IsActiveSelf());
            } else if (roll < 61) {
                object.SetLayer(layer(random));
            } else if (roll < 63) {
                box->SetTrigger(!box->IsTrigger());
            } else if (roll < 68) {
                object.GetParent()->GetTransform().SetLocalPosition(
                    { position(random) * 0.2f, position(random) * 0.05f });
            } else if (roll < 70) {
                object.SetParent(holders[anyHolder(random)]);
            }
        }
        world.PhysicsStep();

        for (BoxCollider* trigger : boxes) {
            const auto& inside = *trigger->GetGameObject().GetComponent<Inside>();
            ASSERT_EQ(inside.BadEvents, 0) << "an enter for a box inside or an exit for one outside";
            std::set<const BoxCollider*> expected;
            const bool triggerLive = trigger->IsActiveAndEnabled() && trigger->IsTrigger();
            for (BoxCollider* other : everyBox) {
                if (triggerLive && other != trigger && other->IsActiveAndEnabled()
                    && physics.GetLayerMatrix().Sees(
                        trigger->GetGameObject().GetLayer(), other->GetGameObject().GetLayer())
                    && trigger->GetWorldBounds().Overlaps(other->GetWorldBounds())) {
                    expected.insert(other);
                }
            }
            // A receiver on an inactive object hears nothing, so only live ones are compared.
            if (trigger->GetGameObject().IsActiveInHierarchy()) {
                ASSERT_EQ(inside.Boxes, expected) << "step " << step;
            }
        }
    }
}

} // namespace
