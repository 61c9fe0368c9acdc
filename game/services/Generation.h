#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Services {

// The generation of an owner's requests. Raising it makes every answer still under way
// stale: Guard's wrapper then drops the answer instead of applying it. An answer that
// arrives after the owner is gone is dropped the same way.
class Generation {
public:
    void Raise() { ++*_value; }
    std::uint64_t Current() const { return *_value; }

    // `apply` wrapped to run only while the generation is still the one of this call.
    template <typename Apply> auto Guard(Apply apply) const
    {
        return [weak = std::weak_ptr<std::uint64_t>(_value), made = *_value, apply = std::move(apply)](
                   auto&&... args) mutable {
            const auto value = weak.lock();
            if (value && *value == made) {
                apply(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<std::uint64_t> _value = std::make_shared<std::uint64_t>(0);
};

} // namespace Services
