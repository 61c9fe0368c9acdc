#include "game/ui/popups/PopupContentFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace UI {

namespace {

constexpr float ReferenceAspect = 1920.0f / 1080.0f;

bool IsMiddleAnchored(const Engine::UI::RectTransform& rect)
{
    return rect.AnchorMin == Engine::Vec2 { 0.5f, 0.5f } && rect.AnchorMax == Engine::Vec2 { 0.5f, 0.5f };
}

bool IsEdgeBar(const Engine::UI::RectTransform& rect, float edge)
{
    return rect.AnchorMin.y == edge && rect.AnchorMax.y == edge && rect.AnchorMin.x == 0.0f && rect.AnchorMax.x == 1.0f;
}

} // namespace

float PopupContentFit::FactorFor(
    Engine::Vec2 canvas, float halfWidth, float top, float bottom, float topBand, float bottomBand)
{
    if (canvas.x <= 0.0f || canvas.y <= 0.0f || canvas.x / canvas.y >= ReferenceAspect * 0.98f || halfWidth <= 0.0f) {
        return 1.0f;
    }
    float factor = (canvas.x * 0.5f - Margin) / halfWidth;
    if (top > 0.0f) {
        factor = std::min(factor, (canvas.y * 0.5f - topBand - Margin) / top);
    }
    if (bottom > 0.0f) {
        factor = std::min(factor, (canvas.y * 0.5f - bottomBand - Margin) / bottom);
    }
    return std::clamp(factor, 1.0f, MaxFactor);
}

void PopupContentFit::Awake()
{
    Engine::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        auto* rect = self.GetChild(i).GetComponent<Engine::UI::RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const Engine::Vec2 scale = rect->GetTransform().GetLocalScale();
        if (IsEdgeBar(*rect, 1.0f)) {
            _topBand = std::max(_topBand, std::abs(rect->AnchoredPosition.y) + rect->SizeDelta.y * std::abs(scale.y));
            continue;
        }
        if (IsEdgeBar(*rect, 0.0f)) {
            _bottomBand
                = std::max(_bottomBand, std::abs(rect->AnchoredPosition.y) + rect->SizeDelta.y * std::abs(scale.y));
            continue;
        }
        if (!IsMiddleAnchored(*rect)) {
            continue;
        }
        // The box about the popup's middle, through the child's own scale and pivot.
        const float width = rect->SizeDelta.x * std::abs(scale.x);
        const float height = rect->SizeDelta.y * std::abs(scale.y);
        const float left = rect->AnchoredPosition.x - rect->Pivot.x * width;
        const float lower = rect->AnchoredPosition.y - rect->Pivot.y * height;
        _halfWidth = std::max({ _halfWidth, std::abs(left), std::abs(left + width) });
        _top = std::max(_top, lower + height);
        _bottom = std::max(_bottom, -lower);
        _middle.push_back({ rect, rect->AnchoredPosition, scale, left, left + width, lower, lower + height, 0 });
    }
    FindColumns();
}

void PopupContentFit::FindColumns()
{
    std::vector<std::size_t> order(_middle.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(
        order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return _middle[a].Left < _middle[b].Left; });
    for (std::size_t i : order) {
        Part& part = _middle[i];
        // Panels whose frames only touch (an overlap of a frame's edge) stand apart.
        if (_columns.empty() || part.Left >= _columns.back().Right - ColumnOverlap) {
            _columns.push_back({ part.Left, part.Right, part.Lower, part.Upper });
        } else {
            Column& column = _columns.back();
            column.Right = std::max(column.Right, part.Right);
            column.Lower = std::min(column.Lower, part.Lower);
            column.Upper = std::max(column.Upper, part.Upper);
        }
        part.Column = static_cast<int>(_columns.size()) - 1;
    }
}

void PopupContentFit::LateUpdate()
{
    auto* own = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (own == nullptr) {
        return;
    }
    const Engine::Vec2 canvas = own->GetSize();
    if (canvas != _fittedFor) {
        Fit(canvas);
    }
}

void PopupContentFit::FitSideBySide(Engine::Vec2 canvas)
{
    Place(false, {}, FactorFor(canvas, _halfWidth, _top, _bottom, _topBand, _bottomBand));
}

void PopupContentFit::Fit(Engine::Vec2 canvas)
{
    _fittedFor = canvas;
    const bool stacked = _columns.size() > 1 && canvas.y > canvas.x;
    // Where each column moves when stacked: its middle onto the popup's middle line,
    // one below the other, the whole stack centred.
    std::vector<Engine::Vec2> shift(_columns.size());
    float halfWidth = _halfWidth;
    float top = _top;
    float bottom = _bottom;
    if (stacked) {
        float height = ColumnGap * static_cast<float>(_columns.size() - 1);
        halfWidth = 0.0f;
        for (const Column& column : _columns) {
            height += column.Upper - column.Lower;
            halfWidth = std::max(halfWidth, (column.Right - column.Left) * 0.5f);
        }
        float upper = height * 0.5f;
        for (std::size_t c = 0; c < _columns.size(); ++c) {
            const Column& column = _columns[c];
            shift[c] = { -(column.Left + column.Right) * 0.5f, upper - column.Upper };
            upper -= column.Upper - column.Lower + ColumnGap;
        }
        top = height * 0.5f;
        bottom = height * 0.5f;
    }
    if (stacked && top + bottom > canvas.y - _topBand - _bottomBand - 2.0f * Margin) {
        // Too tall to stack on this window: the columns stay side by side.
        return FitSideBySide(canvas);
    }
    Place(stacked, shift, FactorFor(canvas, halfWidth, top, bottom, _topBand, _bottomBand));
}

void PopupContentFit::Place(bool stacked, const std::vector<Engine::Vec2>& shift, float factor)
{
    if (factor == _factor && stacked == _stacked) {
        return;
    }
    _factor = factor;
    _stacked = stacked;
    for (const Part& part : _middle) {
        if (Engine::UI::RectTransform* rect = part.Rect.Get()) {
            const Engine::Vec2 moved
                = stacked ? part.Position + shift[static_cast<std::size_t>(part.Column)] : part.Position;
            rect->AnchoredPosition = moved * factor;
            rect->GetTransform().SetLocalScale(part.Scale * factor);
        }
    }
}

} // namespace UI
