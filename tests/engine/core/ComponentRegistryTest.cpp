/*
 * Checks how words from a template file turn into typed values, and how the component registry
 * treats names. The value tests build a TemplateValue with a fixed source position, read it as one
 * type, and compare either the result or the text of the fatal error. FatalMessage turns such an
 * error into a string, which lets the table of wrong values and the registry test search it for
 * the part that matters.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Fatal.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::TemplateValue;

TemplateValue Value(std::vector<std::string> words)
{
    // The fixed file and line are what the error test looks for as "panel.tmpl:7: ".
    return TemplateValue(std::move(words), "panel.tmpl", 7);
}

// The message of the fatal error `action` raises; fails the test when none is raised.
template <typename F> std::string FatalMessage(F&& action)
{
    try {
        action();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    // This records a failure without stopping the test, so the caller goes on with an empty
    // string, in which its own search then fails too. Exceptions of other types pass through.
    ADD_FAILURE() << "expected a fatal error";
    return {};
}

TEST(TemplateValues, ReadTheirTypes)
{
    EXPECT_TRUE(Value({ "true" }).AsBool());
    EXPECT_FALSE(Value({ "false" }).AsBool());
    EXPECT_EQ(Value({ "-12" }).AsInt(), -12);
    EXPECT_FLOAT_EQ(Value({ "0.25" }).AsFloat(), 0.25f);
    EXPECT_EQ(Value({ "Sprites/Ranks/1" }).AsString(), "Sprites/Ranks/1");
    EXPECT_EQ(Value({ "3", "-4.5" }).AsVec2(), (Engine::Vec2 { 3.0f, -4.5f }));
    // The last pair of hex digits is alpha: 80 is 128, hence 128/255.
    EXPECT_EQ(Value({ "#ff000080" }).AsColor(), (Engine::Color { 1.0f, 0.0f, 0.0f, 128.0f / 255.0f }));
    EXPECT_EQ(Value({ "0.54", "0.54", "0.54", "1" }).AsColor(), (Engine::Color { 0.54f, 0.54f, 0.54f, 1.0f }));
}

TEST(TemplateValues, WrongValuesNameFileLineAndExpectation)
{
    // One row: the words to read, the accessor that must reject them, and a part of the message it
    // must give. A number followed by letters, such as 12abc, has to fail as a whole instead of
    // being read as 12.
    struct Case {
        std::vector<std::string> words;
        std::function<void(const TemplateValue&)> read;
        std::string expected;
    };
    const std::vector<Case> cases = {
        { { "yes" }, [](const TemplateValue& v) { v.AsBool(); }, "expected true or false, got 'yes'" },
        { { "1.5" }, [](const TemplateValue& v) { v.AsInt(); }, "expected a whole number, got '1.5'" },
        { { "12abc" }, [](const TemplateValue& v) { v.AsInt(); }, "expected a whole number" },
        { { "fast" }, [](const TemplateValue& v) { v.AsFloat(); }, "expected a number, got 'fast'" },
        { { "1", "2" }, [](const TemplateValue& v) { v.AsFloat(); }, "expected a number, got '1 2'" },
        { { "1" }, [](const TemplateValue& v) { v.AsVec2(); }, "expected two numbers" },
        { { "1", "x" }, [](const TemplateValue& v) { v.AsVec2(); }, "expected two numbers" },
        { { "#ff00" }, [](const TemplateValue& v) { v.AsColor(); }, "expected a colour" },
        { { "#gg0000" }, [](const TemplateValue& v) { v.AsColor(); }, "expected a colour" },
        { { "1", "1", "1" }, [](const TemplateValue& v) { v.AsColor(); }, "expected a colour" },
        { {}, [](const TemplateValue& v) { v.AsString(); }, "expected one word or a quoted string" },
    };
    for (const Case& c : cases) {
        // Value takes its words by value, so the row itself stays unchanged.
        const std::string message = FatalMessage([&] { c.read(Value(c.words)); });
        EXPECT_NE(message.find("panel.tmpl:7: "), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST(ComponentRegistry, RejectsANameRegisteredTwice)
{
    struct Dummy : Engine::Component { };
    Testing::TestWorld world;
    auto& registry = world->GetSystem<Engine::ComponentRegistry>();
    registry.Register<Dummy>("Dummy");
    EXPECT_NE(FatalMessage([&] { registry.Register<Dummy>("Dummy"); }).find("'Dummy' is registered twice"),
        std::string::npos);
    // The rejected second call must leave the first registration in place. ASSERT stops here on
    // null, before the next line dereferences the result.
    ASSERT_NE(registry.Find("Dummy"), nullptr);
    // Dummy declares no properties of its own, so "enabled" has to come with the registration.
    EXPECT_TRUE(registry.Find("Dummy")->Properties.contains("enabled"));
    // A mere prefix of a registered name must not match.
    EXPECT_EQ(registry.Find("Dumm"), nullptr);
}

} // namespace
