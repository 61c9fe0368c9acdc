#pragma once

#include "engine/core/ComponentRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Resources;
class Templates;
class World;

// One template file: a tree of nodes with components, in the indented text format of
// data/templates/README.md. Parsing checks everything it can without building: the
// syntax, the node settings, and every component, property and value against the
// registry; a fault is fatal with "<file>:<line>: " and what was expected.
class TemplateFile {
public:
    struct Property {
        std::string Name;
        std::vector<std::string> Words;
        int Line = 0;
    };
    struct ComponentEntry {
        std::string Type;
        int Line = 0;
        std::vector<Property> Properties;
        std::vector<ComponentRegistry::Applier> Appliers; // one per property, in order
        const ComponentRegistry::ComponentType* Registered = nullptr;
    };
    struct Node {
        // Set for a node that makes another template ("template <Name>").
        std::string Template;
        std::string Name;
        int Line = 0;
        std::vector<Property> Settings; // active, tag, layer, position, scale, rotation (name)
        std::vector<ComponentEntry> Components;
        std::vector<Node> Children;
    };

    static TemplateFile Parse(std::string_view text, std::string file, const ComponentRegistry& registry);
    // "templates/<name>.tmpl" from the resources; fatal when it is missing.
    static TemplateFile Load(const Resources& resources, std::string_view name, const ComponentRegistry& registry);
    static std::string PathFor(std::string_view name);

    // Makes the files under templates/ available to World::Instantiate by name, with
    // the world's ComponentRegistry. Files are parsed on first use.
    static void AddSource(World& world);

    const std::string& GetName() const { return _root.Name; }
    const std::string& GetFile() const { return _file; }
    const Node& GetRoot() const { return _root; }

    // Builds the tree on `root` (which keeps its own name). `chain` holds the templates
    // being built around this one; a template that would make itself again is fatal.
    void Build(GameObject& root, Templates& templates, std::vector<std::string>& chain) const;

    // The file's text in the canonical layout: two spaces per level, one line per
    // setting, component and property; Parse(ToText()) gives the same tree.
    std::string ToText() const;

private:
    TemplateFile() = default;

    std::string _file;
    Node _root;
};

} // namespace Engine
