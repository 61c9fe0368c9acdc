#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollList;
} // namespace Engine::UI

namespace UI {

// Lets a popup's middle use a window narrower than the 16:9 the screens are laid out
// for. There the canvas follows the window's width, so a panel laid out for 1920 x 1080
// shows at the width's scale between empty bands above and below. The children anchored
// to the popup's middle grow together about it until their joint box spans the width
// (less a margin) or the height left between the bars anchored to the top and bottom
// edges; those bars and the stretched backgrounds stay as laid out.
//
// A window taller than wide is also given height to use:
// - side-by-side columns of the middle (children whose spans across overlap by more
//   than a frame's edge form one) are stacked top to bottom, left column first, so the
//   middle is as narrow as its widest column;
// - a row of cells marked with a PopupRowWrap wraps into as many shorter rows as lets
//   them grow largest;
// - else what is left of the height once the middle fills the width goes to the
//   tallest vertical list of the middle, which shows more rows.
// The wrapped row or the lengthened list gets taller about its middle: the children
// above and below it move apart, and a panel behind it grows with it (its own middle
// children moving out with its edges). A popup that already fills its canvas, and
// every popup on a 16:9 or wider window, is left as it is.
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
    // How much taller the wrapped row or the lengthened list is than laid out, in
    // layout units.
    float Lengthening() const { return _lengthening; }
    // The cells on each row of the wrapped row; 0 when the popup has none.
    int WrapColumns() const { return _wrap ? _columnsShown : 0; }

private:
    struct Inner {
        Engine::Ref<Engine::UI::RectTransform> Rect;
        Engine::Vec2 Position;
    };
    struct Part {
        Engine::Ref<Engine::UI::RectTransform> Rect;
        Engine::Vec2 Position;
        Engine::Vec2 Scale;
        Engine::Vec2 Size;
        // The box about the popup's middle as laid out.
        float Left = 0.0f;
        float Right = 0.0f;
        float Lower = 0.0f;
        float Upper = 0.0f;
        int Column = 0;
        // Children anchored to this part's middle line, which follow its edges when it
        // is lengthened.
        std::vector<Inner> Inners;
        bool Lengthened = false;
    };
    // The cells of the row that wraps, as laid out along one line (in the row's units).
    struct Row {
        std::vector<Inner> Cells; // left to right
        float Pitch = 0.0f;
        float CellWidth = 0.0f;
        float CellHeight = 0.0f;
        Engine::Vec2 Middle;
        int MinColumns = 1;

        int Count() const { return static_cast<int>(Cells.size()); }
        int RowsFor(int columns) const { return (Count() + columns - 1) / columns; }
        float WidthFor(int columns) const { return Pitch * static_cast<float>(columns - 1) + CellWidth; }
        float ExtraHeightFor(int columns) const
        {
            return (CellHeight + Pitch - CellWidth) * static_cast<float>(RowsFor(columns) - 1);
        }
    };
    // How a part follows the growing one.
    enum class Follow { Stay, Up, Down, Grow };
    struct Bounds {
        float HalfWidth = 0.0f;
        float Top = 0.0f;
        float Bottom = 0.0f;
    };
    struct Column {
        float Left = 0.0f;
        float Right = 0.0f;
        float Lower = 0.0f;
        float Upper = 0.0f;
    };

    void FindColumns();
    void FindGrower();
    void FindWrap(const Part& part, int minColumns);
    void Fit(Engine::Vec2 canvas);
    // Fits the middle as laid out, or stacked with each column moved by `shift`, when
    // its joint box reaches `top` above and `bottom` below the popup's middle.
    void FitAs(Engine::Vec2 canvas, bool stacked, const std::vector<Engine::Vec2>& shift, float top, float bottom);
    // The height a window taller than wide leaves above and below the middle grown by
    // `factor`, in layout units: what the list may take.
    float SpareHeight(Engine::Vec2 canvas, float top, float bottom, float factor) const;
    // The joint box of the middle, not stacked, with the row wrapped to `columns`.
    Bounds WrappedBounds(int columns) const;
    Follow FollowOf(const Part& part, Engine::Vec2 by, Engine::Vec2 growerBy) const;
    // Puts every middle child at its laid-out place (moved by its column's shift when
    // stacked), the growing part taller by `lengthening` (the row wrapped to
    // `columns`), grown by `factor`.
    void Place(bool stacked, const std::vector<Engine::Vec2>& shift, float factor, float lengthening, int columns);
    // Makes a part taller by `lengthening` about its middle, its middle-anchored
    // children moving out with its edges.
    static void Lengthen(const Part& part, float lengthening);
    void Wrap(const Part& part, int columns) const;
    static void Restore(const Part& part);

    std::vector<Part> _middle;
    std::vector<Column> _columns;
    // The part that takes the spare height of a tall window, an index into _middle
    // (-1 when none): the wrapping row, else the middle's tallest vertical list.
    int _grower = -1;
    std::optional<Row> _wrap;
    float _halfWidth = 0.0f;
    float _top = 0.0f;
    float _bottom = 0.0f;
    float _topBand = 0.0f;
    float _bottomBand = 0.0f;
    Engine::Vec2 _fittedFor;
    float _factor = 1.0f;
    bool _stacked = false;
    float _lengthening = 0.0f;
    int _columnsShown = 0;
};

} // namespace UI
