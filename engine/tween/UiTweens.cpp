// The UI shortcuts of Tweens, apart so the transform tweens need no UI headers.
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {

// Builds an accessor for a plain float member. The lambdas hold a reference to the target, so the
// tween must be made on that same object: its life is what gets checked before each call.
template <typename T> Accessor<float> Field(T& target, float T::*field)
{
    return { [&target, field] { return target.*field; }, [&target, field](float value) { target.*field = value; } };
}

} // namespace

Tween& Tweens::Fade(UI::Graphic& target, float alpha, double duration)
{
    // A member pointer cannot reach the alpha inside Color, so Field does not serve here. Only
    // alpha is written, leaving the other channels to other code.
    Accessor<float> alphaOf { [&target] { return target.Color.a; },
        [&target](float value) { target.Color.a = value; } };
    return Value(target, std::move(alphaOf), alpha, duration);
}

Tween& Tweens::Fade(UI::CanvasGroup& target, float alpha, double duration)
{
    return Value(target, Field(target, &UI::CanvasGroup::Alpha), alpha, duration);
}

Tween& Tweens::ToColor(UI::Graphic& target, Color color, double duration)
{
    // Writes alpha along with the colour, so a Fade running on the same graphic would compete with
    // it.
    Accessor<Color> colorOf { [&target] { return target.Color; }, [&target](Color value) { target.Color = value; } };
    return Value(target, std::move(colorOf), color, duration);
}

Tween& Tweens::Fill(UI::Image& target, float amount, double duration)
{
    // Overshooting eases would leave the range a fill can show.
    Accessor<float> fill { [&target] { return target.FillAmount; },
        [&target](float value) { target.FillAmount = std::clamp(value, 0.0f, 1.0f); } };
    return Value(target, std::move(fill), amount, duration);
}

Tween& Tweens::AnchorMove(UI::RectTransform& target, Vec2 to, double duration)
{
    Accessor<Vec2> position { [&target] { return target.AnchoredPosition; },
        [&target](Vec2 value) { target.AnchoredPosition = value; } };
    return Value(target, std::move(position), to, duration);
}

Tween& Tweens::AnchorMoveX(UI::RectTransform& target, float to, double duration)
{
    // Reads and writes x alone, so y can be changed by something else meanwhile.
    Accessor<float> x { [&target] { return target.AnchoredPosition.x; },
        [&target](float value) { target.AnchoredPosition.x = value; } };
    return Value(target, std::move(x), to, duration);
}

} // namespace Engine
