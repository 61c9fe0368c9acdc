#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;

// Templates (prefabs): node trees made by name. A template is either registered in
// code or found by a source (the data-file loader); World::Instantiate makes one,
// and the made object carries the template's name, which pools rely on.
class Templates {
public:
    using Builder = std::function<void(GameObject&)>;
    using Source = std::function<std::optional<Builder>(std::string_view name)>;

    void Register(std::string name, Builder builder);
    // Sources are asked in order, after the code templates; what they find is cached.
    void AddSource(Source source);

    bool Has(std::string_view name);
    // Fatal (naming the template) when no template has the name.
    const Builder& Get(std::string_view name);

private:
    const Builder* Lookup(std::string_view name);

    std::unordered_map<std::string, Builder> _builders;
    std::vector<Source> _sources;
};

} // namespace Engine
