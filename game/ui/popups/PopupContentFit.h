#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace UI {

// Lets a popup's middle use a window narrower than the 16:9 the screens are laid out
// for. There the canvas follows the window's width, so a panel laid out for 1920 x 1080
// shows at the width's scale between empty bands above and below. The children anchored
// to the popup's middle grow together about it until their joint box spans the width
// (less a margin) or the height left between the bars anchored to the top and bottom
// edges; those bars and the stretched backgrounds stay as laid out. On a window taller
// than wide, side-by-side columns of the middle (children whose spans across overlap
// by more than a frame's edge form one) are first stacked top to bottom, left column first, so the middle is as
// narrow as its widest column. A popup that already fills its canvas, and every popup
// on a 16:9 or wider window, is left as it is.
class PopupContentFit final : public Engine::Component {
public:
    static constexpr float Margin = 40.0f;
    static constexpr float MaxFactor = 2.2f;
    // Between stacked columns.
    static constexpr float ColumnGap = 40.0f;
    // How far two side-by-side panels may overlap and still be two columns.
    static constexpr float ColumnOverlap = 40.0f;

    // The growth for content whose joint box reaches `top` above and `bottom` below the
    // middle and `halfWidth` to either side, on a canvas of `canvas` units with the
    // edge bars taking `topBand` and `bottomBand`: at least 1.
    static float FactorFor(
        Engine::Vec2 canvas, float halfWidth, float top, float bottom, float topBand, float bottomBand);

    void Awake() override;
    void LateUpdate() override;
    float Factor() const { return _factor; }
    bool IsStacked() const { return _stacked; }

private:
    struct Part {
        Engine::Ref<Engine::UI::RectTransform> Rect;
        Engine::Vec2 Position;
        Engine::Vec2 Scale;
        // The box about the popup's middle as laid out.
        float Left = 0.0f;
        float Right = 0.0f;
        float Lower = 0.0f;
        float Upper = 0.0f;
        int Column = 0;
    };
    struct Column {
        float Left = 0.0f;
        float Right = 0.0f;
        float Lower = 0.0f;
        float Upper = 0.0f;
    };

    void FindColumns();
    void Fit(Engine::Vec2 canvas);
    void FitSideBySide(Engine::Vec2 canvas);
    // Puts every middle child at its laid-out place (moved by its column's shift when
    // stacked), grown by `factor`.
    void Place(bool stacked, const std::vector<Engine::Vec2>& shift, float factor);

    std::vector<Part> _middle;
    std::vector<Column> _columns;
    float _halfWidth = 0.0f;
    float _top = 0.0f;
    float _bottom = 0.0f;
    float _topBand = 0.0f;
    float _bottomBand = 0.0f;
    Engine::Vec2 _fittedFor;
    float _factor = 1.0f;
    bool _stacked = false;
};

} // namespace UI
