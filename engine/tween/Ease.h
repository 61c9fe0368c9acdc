#pragma once

namespace Engine {

// Easing curves: each maps the linear progress of a tween, 0..1, to the share of the
// way from start to end. Every curve gives 0 at 0 and 1 at 1; Back and Elastic leave
// that range in between (overshoot), the others stay inside it.
// Keep the order: after Linear, each family lists in, out, in-out.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// `t` outside 0..1 is clamped first.
float Evaluate(Ease ease, float t);

} // namespace Engine
