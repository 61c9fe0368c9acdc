#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"

#include <vector>

namespace Engine {

class Camera;

// The enabled cameras of a world, in the order they were enabled.
class CameraRegistry final : public System {
public:
    using System::System;

    void Add(Camera& camera);
    void Remove(const Camera& camera);
    Camera* Main() const;
    std::size_t Count() const { return _cameras.size(); }

private:
    std::vector<Camera*> _cameras;
};

} // namespace Engine
