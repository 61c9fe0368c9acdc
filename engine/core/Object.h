#pragma once

#include <memory>

namespace Engine {

// Base of everything that can be destroyed while others still point at it (objects,
// components). A `Ref` taken from it reads as null once it is gone, so tweens,
// followers and callbacks never touch a dead object.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return _life; }

private:
    std::shared_ptr<void> _life = std::make_shared<char>(0);
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(T* target)
        : _target(target)
        , _life(target ? target->LifeToken() : std::weak_ptr<void> {})
    {
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace Engine
