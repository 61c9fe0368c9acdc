/*
 * Reads template files into node trees and builds those trees on game objects. AddSource gives the
 * world's templates a source that loads and parses a file when its name is first asked for, and
 * returns a builder that holds the parsed tree. Parser checks the lines against the component
 * registry and turns property values into appliers, so BuildNode only has to add, apply and
 * recurse. A nested template goes back through Templates, and the builders of one source share a
 * chain of names that stops a template from containing itself. ToText writes a tree back as text.
 */
#include "engine/core/TemplateFile.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

constexpr std::string_view Extension = ".tmpl";
// A new setting also needs a branch in CheckSetting and ApplySettings and a place in AddToNode's
// message. Listed here alone, it would be checked as a string and then ignored by the build.
constexpr const char* NodeSettings[] = { "active", "tag", "layer", "position", "scale", "rotation" };

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// Letters, digits, '_' and '-': a template name is also a file name.
bool IsTemplateName(std::string_view name)
{
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Turns the text of one file into a node tree, one line at a time. Indentation alone decides which
// node or component a line belongs to.
class Parser {
public:
    Parser(std::string file, const ComponentRegistry& registry)
        : _file(std::move(file))
        , _registry(registry)
    {
    }

    template <typename... Args>
    [[noreturn]] void Fail(int line, fmt::format_string<Args...> format, Args&&... args) const
    {
        // The message is formatted first and passed on as an argument, so braces in a word from
        // the file are not read as format fields.
        Fatal("{}:{}: {}", _file, line, fmt::format(format, std::forward<Args>(args)...));
    }

    // Keeps a stack of open lines and attaches each new line to the nearest one with a smaller
    // indent. With 'node A' at indent 0, 'component B' at 2 and a property at 4, a following 'node
    // C' at 2 closes the property and B, and becomes a child of A. The step per level is free;
    // only smaller or larger counts.
    TemplateFile::Node Parse(std::string_view text)
    {
        TemplateFile::Node root;
        bool haveRoot = false;
        // The open lines, outermost first, with strictly growing indents. They are all ancestors
        // of the next line, never closed siblings, so when a Children or Components vector grows
        // and moves its elements, no pointer held here is left dangling.
        std::vector<Open> open;
        int lineNumber = 0;
        // Some editors start UTF-8 files with a byte-order mark.
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // The last line may lack its newline: substr then takes all that is left, and the text
            // is emptied to end the loop.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // Counted before blank and comment lines are skipped, so messages give the line an
            // editor shows.
            ++lineNumber;
            // Files with CRLF line ends would otherwise carry the '\r' into their last word.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            // Blank and comment lines are passed over before the tab check and the stack, so their
            // own indentation is free and they close nothing. A '#' further along a line is
            // ordinary text.
            const std::size_t indent = line.find_first_not_of(" \t");
            if (indent == std::string_view::npos || line[indent] == '#') {
                continue;
            }
            // Only the indentation is held to spaces, since a tab has no fixed width to compare.
            // Between words Split takes tabs as well.
            if (line.substr(0, indent).find('\t') != std::string_view::npos) {
                Fail(lineNumber, "expected spaces for indentation, found a tab");
            }
            // Holds at least one word, as the text starts at a non-blank character and even an
            // empty quoted string gives an empty word. The uses of words[0] below rely on this.
            std::vector<std::string> words = Split(line.substr(indent), lineNumber);
            // An equal indent closes the earlier line too: it is a sibling, not a parent.
            while (!open.empty() && open.back().indent >= indent) {
                open.pop_back();
            }
            // Nothing is open either at the first real line, which may itself be indented, or at a
            // later line no deeper than the root.
            if (open.empty()) {
                if (haveRoot) {
                    Fail(lineNumber, "expected one root node per file; this line is not indented under it");
                }
                if (words[0] != "node" || words.size() != 2) {
                    Fail(lineNumber, "expected the root line 'node <Name>'");
                }
                root.Name = words[1];
                root.Line = lineNumber;
                haveRoot = true;
                open.push_back({ indent, &root, nullptr });
                continue;
            }
            const Open parent = open.back();
            if (parent.component) {
                AddProperty(*parent.component, std::move(words), lineNumber);
                open.push_back({ indent, nullptr, nullptr }); // a property holds nothing
            } else if (parent.node) {
                open.push_back(AddToNode(*parent.node, std::move(words), lineNumber, indent));
            } else {
                // Component properties and node settings are both pushed with neither pointer set,
                // so a line indented under one ends here instead of joining the node or component
                // above it.
                Fail(lineNumber, "expected nothing indented under a property");
            }
        }
        if (!haveRoot) {
            // An empty text has counted no lines, and the message still needs a line to name.
            Fail(std::max(lineNumber, 1), "expected a root line 'node <Name>'");
        }
        return root;
    }

private:
    // One line that can hold more lines: a node or a component. Neither for a property.
    struct Open {
        std::size_t indent;
        TemplateFile::Node* node;
        TemplateFile::ComponentEntry* component;
    };

    // Cuts a line at spaces and tabs; a quoted word may hold both, and may be empty. The line
    // 'text "a b" 3' gives three words: text, a b and 3. The quotes are dropped, so later code
    // can't tell a quoted word from a plain one.
    std::vector<std::string> Split(std::string_view rest, int line) const
    {
        std::vector<std::string> words;
        std::size_t i = 0;
        while (i < rest.size()) {
            if (rest[i] == ' ' || rest[i] == '\t') {
                ++i;
                continue;
            }
            std::string word;
            if (rest[i] == '"') {
                ++i;
                bool closed = false;
                while (i < rest.size()) {
                    const char c = rest[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    if (c == '\\') {
                        // A backslash as the last character leaves the string unclosed, which the
                        // check after the loop reports.
                        if (i >= rest.size()) {
                            break;
                        }
                        const char escaped = rest[i++];
                        if (escaped == 'n') {
                            word += '\n';
                        } else if (escaped == '"' || escaped == '\\') {
                            word += escaped;
                        } else {
                            Fail(line, "expected \\\", \\\\ or \\n after a backslash");
                        }
                        continue;
                    }
                    word += c;
                }
                if (!closed) {
                    Fail(line, "expected a closing quote");
                }
                // Text directly after the closing quote is refused rather than joined to the word
                // or made a word of its own.
                if (i < rest.size() && rest[i] != ' ' && rest[i] != '\t') {
                    Fail(line, "expected a space after a quoted string");
                }
            } else {
                while (i < rest.size() && rest[i] != ' ' && rest[i] != '\t') {
                    if (rest[i] == '"') {
                        Fail(line, "expected a quote only at the start of a word");
                    }
                    word += rest[i++];
                }
            }
            words.push_back(std::move(word));
        }
        return words;
    }

    // Adds one line to the node and returns the entry to push for it: a child node or a component
    // can take further lines, a setting can't.
    Open AddToNode(TemplateFile::Node& node, std::vector<std::string> words, int line, std::size_t indent)
    {
        const std::string& keyword = words[0];
        // The tree under a template line comes from the template it names, so the line can change
        // the made root but not add nodes to it.
        if (!node.Template.empty() && (keyword == "node" || keyword == "template")) {
            Fail(line, "expected settings and components under a template line, got '{}'", keyword);
        }
        if (keyword == "node" || keyword == "template") {
            if (words.size() != 2) {
                Fail(line, "expected '{} <Name>'", keyword);
            }
            if (keyword == "template" && !IsTemplateName(words[1])) {
                Fail(line, "expected a template name of letters, digits, '_' and '-', got '{}'", words[1]);
            }
            TemplateFile::Node& child = node.Children.emplace_back();
            child.Line = line;
            (keyword == "node" ? child.Name : child.Template) = words[1];
            if (keyword == "template") {
                // The name follows the template until a 'name' setting under the line replaces it.
                child.Name = words[1];
            }
            return { indent, &child, nullptr };
        }
        if (keyword == "component") {
            if (words.size() != 2) {
                Fail(line, "expected 'component <Type>'");
            }
            const ComponentRegistry::ComponentType* type = _registry.Find(words[1]);
            if (!type) {
                Fail(line, "unknown component '{}'; expected one of: {}", words[1], JoinNames(_registry.Names()));
            }
            TemplateFile::ComponentEntry& entry = node.Components.emplace_back();
            entry.Type = words[1];
            entry.Line = line;
            // Kept so that BuildNode can add the component without looking its type up again.
            entry.Registered = type;
            return { indent, nullptr, &entry };
        }
        // A 'name' setting is known only under a template line; a plain node has its name on its
        // own line.
        const bool known
            = std::find(std::begin(NodeSettings), std::end(NodeSettings), keyword) != std::end(NodeSettings)
            || (keyword == "name" && !node.Template.empty());
        if (!known) {
            Fail(line,
                "unknown node setting '{}'; expected node, template, component, active, tag, layer, position, "
                "scale, rotation{}",
                keyword, node.Template.empty() ? "" : " or name");
        }
        TemplateFile::Property setting { keyword, { words.begin() + 1, words.end() }, line };
        CheckSetting(setting);
        if (keyword == "name") {
            node.Name = TemplateValue(setting.Words, _file, line).AsString();
        }
        node.Settings.push_back(std::move(setting));
        return { indent, nullptr, nullptr };
    }

    // Reads the value as the type ApplySettings will ask for and drops the result. A bad value
    // therefore stops the parse at its line, not a later build.
    void CheckSetting(const TemplateFile::Property& setting) const
    {
        const TemplateValue value(setting.Words, _file, setting.Line);
        if (setting.Name == "active") {
            value.AsBool();
        } else if (setting.Name == "layer") {
            const int layer = value.AsInt();
            if (layer < 0 || layer > 31) {
                value.Fail("a layer 0..31");
            }
        } else if (setting.Name == "position" || setting.Name == "scale") {
            value.AsVec2();
        } else if (setting.Name == "rotation") {
            value.AsFloat();
        } else {
            // What is left is 'tag' and 'name', as AddToNode has already refused unknown settings.
            value.AsString();
        }
    }

    void AddProperty(TemplateFile::ComponentEntry& component, std::vector<std::string> words, int line)
    {
        const auto& properties = component.Registered->Properties;
        auto it = properties.find(words[0]);
        if (it == properties.end()) {
            std::vector<std::string> names;
            for (const auto& [name, reader] : properties) {
                names.push_back(name);
            }
            Fail(line, "component '{}' has no property '{}'; expected one of: {}", component.Type, words[0],
                names.empty() ? std::string("(none)") : JoinNames(names));
        }
        TemplateFile::Property property { words[0], { words.begin() + 1, words.end() }, line };
        // The property's reader makes the applier now, from the parsed words, and a build only
        // runs it. Appliers and Properties are pushed together, so the same index in both means
        // the same property.
        component.Appliers.push_back(it->second(TemplateValue(property.Words, _file, line)));
        component.Properties.push_back(std::move(property));
    }

    std::string _file;
    const ComponentRegistry& _registry;
};

// Applies the settings in file order, so the later of two equal ones wins. The words are read
// again here; CheckSetting has already read them once as the same types.
void ApplySettings(const TemplateFile::Node& node, GameObject& object, bool isRoot, const std::string& file)
{
    for (const TemplateFile::Property& setting : node.Settings) {
        const TemplateValue value(setting.Words, file, setting.Line);
        if (setting.Name == "name") {
            if (!isRoot) {
                object.SetName(value.AsString());
            }
        } else if (setting.Name == "active") {
            object.SetActive(value.AsBool());
        } else if (setting.Name == "tag") {
            object.SetTag(value.AsString());
        } else if (setting.Name == "layer") {
            object.SetLayer(value.AsInt());
        } else if (setting.Name == "position") {
            object.GetTransform().SetLocalPosition(value.AsVec2());
        } else if (setting.Name == "scale") {
            object.GetTransform().SetLocalScale(value.AsVec2());
        } else if (setting.Name == "rotation") {
            object.GetTransform().SetLocalRotation(value.AsFloat());
        }
    }
}

// Builds a node in three steps: its components, its children by recursion, then its own settings.
// The chain is only read here; the builder made in AddSource adds and removes the names.
void BuildNode(const TemplateFile::Node& node, GameObject& object, bool isRoot, Templates& templates,
    std::vector<std::string>& chain, const std::string& file)
{
    for (const TemplateFile::ComponentEntry& entry : node.Components) {
        Component& component = entry.Registered->Add(object);
        for (const auto& apply : entry.Appliers) {
            apply(component);
        }
    }
    for (const TemplateFile::Node& child : node.Children) {
        if (child.Template.empty()) {
            GameObject& made = object.CreateChild(child.Name);
            BuildNode(child, made, false, templates, chain, file);
            continue;
        }
        // Checked before the nested template is built, as the recursion would not end otherwise.
        // If Room makes Door and Door's file has a line for Room, the chain is Room, Door and the
        // message shows 'Room -> Door -> Room'.
        if (std::find(chain.begin(), chain.end(), child.Template) != chain.end()) {
            std::string path;
            for (const std::string& name : chain) {
                path += name + " -> ";
            }
            Fatal("{}:{}: template '{}' would make itself ({}{})", file, child.Line, child.Template, path,
                child.Template);
        }
        if (!templates.Has(child.Template)) {
            Fatal("{}:{}: unknown template '{}'", file, child.Line, child.Template);
        }
        GameObject& made = object.CreateChild(child.Template);
        // Runs the nested template's whole builder first, so the components and settings of this
        // line come after the template's own and override them.
        templates.Get(child.Template)(made);
        // Components under a template line change the made root's own, or add one.
        for (const TemplateFile::ComponentEntry& entry : child.Components) {
            // A plain node adds a component for each entry, but here one the template already made
            // is reused, so properties not named in this file keep the template's values.
            Component* component = entry.Registered->Get(made);
            if (!component) {
                component = &entry.Registered->Add(made);
            }
            for (const auto& apply : entry.Appliers) {
                apply(*component);
            }
        }
        ApplySettings(child, made, false, file);
    }
    // Settings last, so a node set inactive is still built whole before it sleeps.
    ApplySettings(node, object, isRoot, file);
}

// The reverse of Split: writes a word so that it reads back the same. An empty word or one with a
// blank, quote, backslash or newline is quoted, so a"b becomes "a\"b".
std::string Quote(const std::string& word)
{
    const bool plain = !word.empty() && word.find_first_of(" \t\"\\\n") == std::string::npos;
    if (plain) {
        return word;
    }
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void WriteLine(std::string& out, int depth, const std::string& keyword, const std::vector<std::string>& words)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += Quote(keyword);
    for (const std::string& word : words) {
        out += ' ' + Quote(word);
    }
    out += '\n';
}

// Writes settings, then components, then children, whatever their order in the file was. Order
// within each kind is kept, and BuildNode handles the kinds separately, so the built result is the
// same. Comments and blank lines are not in the tree and are lost.
void WriteNode(std::string& out, const TemplateFile::Node& node, int depth)
{
    if (node.Template.empty()) {
        WriteLine(out, depth, "node", { node.Name });
    } else {
        // Only the template's name goes on the line; a different node name is among the settings
        // and is written with them.
        WriteLine(out, depth, "template", { node.Template });
    }
    for (const TemplateFile::Property& setting : node.Settings) {
        WriteLine(out, depth + 1, setting.Name, setting.Words);
    }
    for (const TemplateFile::ComponentEntry& component : node.Components) {
        WriteLine(out, depth + 1, "component", { component.Type });
        for (const TemplateFile::Property& property : component.Properties) {
            WriteLine(out, depth + 2, property.Name, property.Words);
        }
    }
    for (const TemplateFile::Node& child : node.Children) {
        WriteNode(out, child, depth + 1);
    }
}

} // namespace

TemplateFile TemplateFile::Parse(std::string_view text, std::string file, const ComponentRegistry& registry)
{
    TemplateFile parsed;
    // The parser gets its own copy of the file name, so the move below has to come after this.
    parsed._root = Parser(file, registry).Parse(text);
    parsed._file = std::move(file);
    return parsed;
}

std::string TemplateFile::PathFor(std::string_view name)
{
    return "templates/" + std::string(name) + std::string(Extension);
}

TemplateFile TemplateFile::Load(const Resources& resources, std::string_view name, const ComponentRegistry& registry)
{
    const std::string path = PathFor(name);
    TemplateFile parsed = Parse(resources.ReadText(path), path, registry);
    // The chain holds GetName() while BuildNode searches it for the name on the template line. The
    // cycle check works only if the two are equal, as this makes sure.
    if (parsed.GetName() != name) {
        Fatal("{}:{}: expected the root node to be named '{}' like its file, got '{}'", path, parsed._root.Line, name,
            parsed.GetName());
    }
    return parsed;
}

void TemplateFile::Build(GameObject& root, Templates& templates, std::vector<std::string>& chain) const
{
    BuildNode(_root, root, true, templates, chain, _file);
}

std::string TemplateFile::ToText() const
{
    std::string out;
    WriteNode(out, _root, 0);
    return out;
}

void TemplateFile::AddSource(World& world)
{
    // The templates being built right now, outermost first, shared by every file of
    // this source so a cycle through several files is caught.
    auto chain = std::make_shared<std::vector<std::string>>();
    // The source and its builders keep this pointer, so the world must stay at its address for as
    // long as they can be called.
    World* owner = &world;
    world.GetTemplates().AddSource([owner, chain](std::string_view name) -> std::optional<Templates::Builder> {
        // An empty result lets Templates ask its next source. The name is checked first, so only a
        // bare file name is made into a path.
        if (!IsTemplateName(name) || !owner->GetResources().Exists(PathFor(name))) {
            return std::nullopt;
        }
        // Shared because std::function needs a callable it can copy, and copies of the builder
        // then use one parsed tree. Templates caches the builder, so a later change to the file
        // isn't seen.
        auto file = std::make_shared<const TemplateFile>(
            Load(owner->GetResources(), name, owner->GetSystem<ComponentRegistry>()));
        return [owner, chain, file](GameObject& root) {
            chain->push_back(file->GetName());
            // Takes the name off on every way out of the scope, an exception included. A name left
            // behind would make a later use of the template look like a cycle; with it gone,
            // siblings may use the same template.
            struct Pop {
                std::vector<std::string>& chain;
                ~Pop() { chain.pop_back(); }
            } pop { *chain };
            file->Build(root, owner->GetTemplates(), *chain);
        };
    });
}

} // namespace Engine
