/*
 * Finds template builders by name. Has and Get share Lookup, which tries the known builders first
 * and then asks the sources, so even Has can load a template.
 */
#include "engine/core/Templates.h"

#include "engine/core/Fatal.h"

namespace Engine {

void Templates::Register(std::string name, Builder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

void Templates::AddSource(Source source)
{
    _sources.push_back(std::move(source));
}

const Templates::Builder* Templates::Lookup(std::string_view name)
{
    const std::string key(name);
    if (auto it = _builders.find(key); it != _builders.end()) {
        return &it->second;
    }
    for (const auto& source : _sources) {
        if (auto found = source(name)) {
            // Stored under its name, so a source is asked once per template found; misses are
            // asked again. Later insertions don't move the elements of an unordered_map, so the
            // pointer holds while nested templates are added.
            return &(_builders[key] = std::move(*found));
        }
    }
    return nullptr;
}

bool Templates::Has(std::string_view name)
{
    return Lookup(name) != nullptr;
}

const Templates::Builder& Templates::Get(std::string_view name)
{
    if (const Builder* builder = Lookup(name)) {
        return *builder;
    }
    Fatal("unknown template '{}'", name);
}

} // namespace Engine
