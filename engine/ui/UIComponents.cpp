/*
 * Binds the names used in template files to UI component types and their members. Each Register
 * call names a type, and the Property calls chained on it name either a field or a setter; enum
 * properties also list a name for each value a template may choose. The strings are a contract
 * with the templates: changing one here means changing the files that use it.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

// Adds the properties that Image and Text share through Graphic. T must derive from Graphic, and
// the returned binding lets the caller go on chaining T's own properties.
template <typename T> ComponentRegistry::Binding<T> RegisterGraphic(ComponentRegistry& registry, std::string name)
{
    auto binding = registry.Register<T>(std::move(name));
    binding.Property("color", &Graphic::Color).Property("raycastTarget", &Graphic::RaycastTarget);
    return binding;
}

} // namespace

void RegisterComponents(ComponentRegistry& registry)
{
    // On a slider's fill box, anchors given here last only until the slider next updates its fill,
    // which writes both of them.
    registry.Register<RectTransform>("RectTransform")
        .Property("anchorMin", &RectTransform::AnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax)
        .Property("pivot", &RectTransform::Pivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta);

    registry.Register<Canvas>("Canvas")
        .Property("sortingOrder", &Canvas::SortingOrder)
        .Property("overrideSorting", &Canvas::OverrideSorting);

    registry.Register<CanvasScaler>("CanvasScaler")
        .Property("mode", &CanvasScaler::Mode,
            { { "ConstantPixelSize", ScaleMode::ConstantPixelSize },
                { "ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize } })
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution)
        .Property("matchByAspect", &CanvasScaler::MatchByAspect)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::ScaleFactor);

    registry.Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::Alpha)
        .Property("interactable", &CanvasGroup::Interactable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups);

    // fillAmount and greyScale go through setters, so a template write runs the same code as a
    // call; the other properties name fields.
    RegisterGraphic<Image>(registry, "Image")
        .Property("sprite", &Image::Sprite)
        .Property("fill", &Image::Fill,
            { { "Horizontal", FillMethod::Horizontal }, { "Vertical", FillMethod::Vertical },
                { "Radial", FillMethod::Radial } })
        .Property("fillAmount", &Image::SetFillAmount)
        .Property("preserveAspect", &Image::PreserveAspect)
        .Property("greyScale", &Image::SetGreyScale);

    // The text property goes through SetText, so colour tags in a template are parsed and the runs
    // stay in step with the string. raycastTarget starts false here, because the Text constructor
    // turns it off.
    RegisterGraphic<Text>(registry, "Text")
        .Property("text", &Text::SetText)
        .Property("fontSize", &Text::FontSize)
        .Property("horizontal", &Text::Horizontal,
            { { "Left", HorizontalAlignment::Left }, { "Center", HorizontalAlignment::Center },
                { "Right", HorizontalAlignment::Right } })
        .Property("vertical", &Text::Vertical,
            { { "Top", VerticalAlignment::Top }, { "Middle", VerticalAlignment::Middle },
                { "Bottom", VerticalAlignment::Bottom } })
        .Property("wrap", &Text::Wrap)
        .Property("style", &Text::Style);

    registry.Register<Button>("Button")
        .Property("interactable", &Button::SetInteractable)
        .Property("transition", &Button::Transition,
            { { "None", ButtonTransition::None }, { "ColorTint", ButtonTransition::ColorTint } })
        .Property("normalColor", &Button::NormalColor)
        .Property("pressedColor", &Button::PressedColor)
        .Property("disabledColor", &Button::DisabledColor);

    // value is constrained to the range held at the moment it is set, and raises no event: with
    // maxValue 10 already in place 7 stays 7, but against the default 0..1 it becomes 1. fillRect
    // holds a path, not a reference; Awake resolves it, so it must be set before the slider wakes.
    registry.Register<Slider>("Slider")
        .Property("minValue", &Slider::MinValue)
        .Property("maxValue", &Slider::MaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers)
        .Property("interactable", &Slider::Interactable)
        .Property("direction", &Slider::Direction,
            { { "LeftToRight", SliderDirection::LeftToRight }, { "RightToLeft", SliderDirection::RightToLeft },
                { "BottomToTop", SliderDirection::BottomToTop }, { "TopToBottom", SliderDirection::TopToBottom } })
        .Property("value", &Slider::SetValueWithoutNotify)
        .Property("fillRect", &Slider::FillRectPath);

    // Item count, factory and binder have no property; code supplies them through ReplaceData,
    // SetFactory and SetBinder. cellTemplate counts only while no factory is set.
    registry.Register<ScrollList>("ScrollList")
        .Property("axis", &ScrollList::Axis,
            { { "Horizontal", ScrollAxis::Horizontal }, { "Vertical", ScrollAxis::Vertical } })
        .Property("itemSize", &ScrollList::ItemSize)
        .Property("spacing", &ScrollList::Spacing)
        .Property("cellTemplate", &ScrollList::CellTemplate);

    registry.Register<RectMask>("RectMask");

    // Playing has no property of its own, so playOnEnable is how a template starts the sweep
    // without code calling Play.
    registry.Register<ShineEffect>("ShineEffect")
        .Property("duration", &ShineEffect::Duration)
        .Property("interval", &ShineEffect::Interval)
        .Property("playOnEnable", &ShineEffect::PlayOnEnable);
}

} // namespace Engine::UI
