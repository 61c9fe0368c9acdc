#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// The words of one property line of a template file, after the property's name, with
// the place they came from for error messages.
class TemplateValue {
public:
    TemplateValue(std::vector<std::string> words, std::string file, int line);

    const std::vector<std::string>& Words() const { return _words; }
    const std::string& File() const { return _file; }
    int Line() const { return _line; }

    // Each reads the whole value or fails naming the file, the line and what was
    // expected.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    Vec2 AsVec2() const;
    // "#rrggbb", "#rrggbbaa" or four numbers 0..1.
    Engine::Color AsColor() const;

    template <typename V> V As() const;

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    float FloatAt(std::size_t index, std::string_view expected) const;

    std::vector<std::string> _words;
    std::string _file;
    int _line;
};

// Maps the component names used in template files to the C++ components and their
// properties. Every component has the property "enabled". Each engine module registers its own
// (Engine::UI::RegisterComponents); the game adds its components the same way. One per world:
// World::GetSystem<ComponentRegistry>().
class ComponentRegistry : public System {
public:
    // Sets one parsed property value on a component.
    using Applier = std::function<void(Component&)>;
    // Reads a property value (failing on a bad one) into its applier.
    using PropertyReader = std::function<Applier(const TemplateValue&)>;

    struct ComponentType {
        std::string Name;
        std::function<Component&(GameObject&)> Add;
        // The object's first component of this type; null when it has none.
        std::function<Component*(GameObject&)> Get;
        std::map<std::string, PropertyReader, std::less<>> Properties;
    };

    template <typename T> class Binding {
    public:
        explicit Binding(ComponentType& type)
            : _type(type)
        {
        }

        // A public field of a supported type: bool, int, float, std::string, Vec2, Color.
        template <typename V, typename C>
        requires std::is_base_of_v<C, T> Binding& Property(std::string name, V C::*field)
        {
            return Add(std::move(name), [field](const TemplateValue& value) -> Applier {
                V parsed = value.As<V>();
                return [field, parsed](Component& c) { static_cast<T&>(c).*field = parsed; };
            });
        }

        // A setter taking one value of a supported type.
        template <typename V, typename C>
        requires std::is_base_of_v<C, T> Binding& Property(std::string name, void (C::*setter)(V))
        {
            using Plain = std::remove_cvref_t<V>;
            return Add(std::move(name), [setter](const TemplateValue& value) -> Applier {
                Plain parsed = value.As<Plain>();
                return [setter, parsed](Component& c) { (static_cast<T&>(c).*setter)(parsed); };
            });
        }

        // An enumeration field, written in files by the names given here.
        template <typename E, typename C>
        requires std::is_enum_v<E> && std::is_base_of_v<C, T> Binding& Property(
            std::string name, E C::*field, std::initializer_list<std::pair<const char*, E>> names)
        {
            std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
            return Add(std::move(name), [field, table](const TemplateValue& value) -> Applier {
                const std::string word = value.AsString();
                for (const auto& entry : table) {
                    if (entry.first == word) {
                        const E member = entry.second;
                        return [field, member](Component& c) { static_cast<T&>(c).*field = member; };
                    }
                }
                std::string expected = "one of";
                for (const auto& entry : table) {
                    expected += " " + entry.first;
                }
                value.Fail(expected);
            });
        }

    private:
        Binding& Add(std::string name, PropertyReader reader);

        ComponentType& _type;
    };

    explicit ComponentRegistry(World& world)
        : System(world)
    {
    }

    // Fatal when the name is taken.
    template <typename T> Binding<T> Register(std::string name);

    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    ComponentType& Insert(
        std::string name, std::function<Component&(GameObject&)> add, std::function<Component*(GameObject&)> get);

    std::map<std::string, ComponentType, std::less<>> _types;
};

template <> inline bool TemplateValue::As<bool>() const
{
    return AsBool();
}
template <> inline int TemplateValue::As<int>() const
{
    return AsInt();
}
template <> inline float TemplateValue::As<float>() const
{
    return AsFloat();
}
template <> inline std::string TemplateValue::As<std::string>() const
{
    return AsString();
}
template <> inline Vec2 TemplateValue::As<Vec2>() const
{
    return AsVec2();
}
template <> inline Color TemplateValue::As<Color>() const
{
    return AsColor();
}

void FailDuplicateProperty(std::string_view component, std::string_view property);

template <typename T>
ComponentRegistry::Binding<T>& ComponentRegistry::Binding<T>::Add(std::string name, PropertyReader reader)
{
    if (!_type.Properties.emplace(name, std::move(reader)).second) {
        FailDuplicateProperty(_type.Name, name);
    }
    return *this;
}

template <typename T> ComponentRegistry::Binding<T> ComponentRegistry::Register(std::string name)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    return Binding<T>(Insert(
        std::move(name), [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
        [](GameObject& object) -> Component* { return object.GetComponent<T>(); }));
}

} // namespace Engine
