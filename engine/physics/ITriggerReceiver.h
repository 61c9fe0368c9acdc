#pragma once

namespace Engine {

class BoxCollider;

// Implemented by components that want the trigger events of the box colliders on their
// own object. Only receivers that are enabled and active when the event is delivered
// hear it. `other` is alive for the whole call (destruction waits for the frame's safe
// point); keep a Ref, not the reference, to use it later.
class ITriggerReceiver {
public:
    virtual void OnTriggerEnter(BoxCollider& other) = 0;
    virtual void OnTriggerExit(BoxCollider& other) = 0;

protected:
    ~ITriggerReceiver() = default;
};

} // namespace Engine
