/*
 * Checks that component lookup by type returns the right components in the order they were added.
 * The fixture fills one object with a mix of base, derived and unrelated types, and the test
 * queries it through ForEachComponent, GetComponents and GetComponent. Names tell components of
 * the same type apart.
 */
#include "engine/core/GameObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lookups of a final type compare type keys; of any other type they cast. Both must
// give what a cast would give.
class Marker : public Engine::Component {
public:
    std::string Name;
};

// Both final and derived: a lookup of Marker must find it too, although its exact type differs.
class SpecialMarker final : public Marker { };

class Plain final : public Engine::Component {
public:
    std::string Name;
};

// Also final, but unrelated to Plain, so a lookup of Plain must pass it over.
class OtherPlain final : public Engine::Component { };

// Collects names in visiting order; T needs a Name member, which OtherPlain lacks.
template <typename T> std::vector<std::string> NamesOf(const Engine::GameObject& object)
{
    std::vector<std::string> names;
    object.ForEachComponent<T>([&](const T& found) { names.push_back(found.Name); });
    return names;
}

using Names = std::vector<std::string>;

class ComponentLookup : public ::testing::Test {
protected:
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Holder");

    template <typename T> T& Add(const std::string& name)
    {
        T& added = object.AddComponent<T>();
        added.Name = name;
        return added;
    }
};

TEST_F(ComponentLookup, FinalAndOtherTypesAreFoundExactlyAsACastFindsThem)
{
    Add<Marker>("base");
    object.AddComponent<OtherPlain>();
    Add<Plain>("plain1");
    Add<SpecialMarker>("special");
    // Added after a component of another type, so the order is checked across a gap.
    Add<Plain>("plain2");

    EXPECT_EQ(NamesOf<Plain>(object), (Names { "plain1", "plain2" })) << "a final type: its own only, in order";
    EXPECT_EQ(NamesOf<Marker>(object), (Names { "base", "special" })) << "a base type takes in what derives from it";
    EXPECT_EQ(NamesOf<SpecialMarker>(object), (Names { "special" })) << "a final derived type, not its base";
    EXPECT_EQ(object.GetComponents<Plain>().size(), 2U);
    EXPECT_EQ(object.GetComponent<Plain>()->Name, "plain1");
    EXPECT_EQ(object.GetComponent<SpecialMarker>()->Name, "special");
    EXPECT_NE(object.GetComponent<OtherPlain>(), nullptr);
    // Every component matches the base type, so the first one added is returned, which is the
    // Marker "base".
    EXPECT_EQ(object.GetComponent<Engine::Component>(), object.GetComponent<Marker>());
}

} // namespace
