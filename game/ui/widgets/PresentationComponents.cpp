/*
 * Fills the component registry with the presentation components, tying each template name to a C++
 * type and each property name to a member. A property is bound either to a field, which takes the
 * value directly, or to a setter, which can convert or store it elsewhere. The strings are what
 * templates refer to, so renaming a class or field here does not require a new string, but
 * changing a string breaks the templates that use it.
 */
#include "game/ui/widgets/PresentationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/language/FontAssetHolder.h"
#include "game/ui/language/LanguagePopup.h"
#include "game/ui/language/LanguageSetterWithMaterial.h"
#include "game/ui/language/LanguageSettingView.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/sound/ButtonSoundInvoker.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/sound/SoundSettingView.h"
#include "game/ui/widgets/BackgroundManager.h"
#include "game/ui/widgets/BackgroundMover.h"
#include "game/ui/widgets/BackgroundSetter.h"
#include "game/ui/widgets/CameraBackdrop.h"
#include "game/ui/widgets/CameraDrag.h"
#include "game/ui/widgets/EffectButton.h"
#include "game/ui/widgets/ImageSetSlider.h"
#include "game/ui/widgets/ImageSetter.h"
#include "game/ui/widgets/OrientationLayout.h"
#include "game/ui/widgets/PortraitPlacement.h"
#include "game/ui/widgets/ResolutionSetter.h"
#include "game/ui/widgets/SpriteSetSlider.h"
#include "game/ui/widgets/UIAnimator.h"

namespace UI {

void RegisterPresentationComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<ObjectPool>("ObjectPool");

    registry.Register<SoundManager>("SoundManager");
    registry.Register<ButtonSoundInvoker>("ButtonSoundInvoker").Property("isSpecial", &ButtonSoundInvoker::isSpecial);
    registry.Register<SoundSettingView>("SoundSettingView").Property("isSfx", &SoundSettingView::isSfx);

    // The property names min and max differ from their fields, minPath and maxPath. The background
    // speed goes through a setter, while the drag speed is written straight to its field.
    registry.Register<CameraDrag>("CameraDrag")
        .Property("min", &CameraDrag::minPath)
        .Property("max", &CameraDrag::maxPath)
        .Property("backgroundMoveSpeed", &CameraDrag::SetBackgroundMoveSpeed)
        .Property("cameraDragSpeed", &CameraDrag::cameraDragSpeed);
    registry.Register<BackgroundMover>("BackgroundMover").Property("layer", &BackgroundMover::layer);
    registry.Register<BackgroundManager>("BackgroundManager");
    registry.Register<BackgroundReturner>("BackgroundReturner");
    registry.Register<CameraBackdrop>("CameraBackdrop").Property("color", &CameraBackdrop::color);
    // The sprites are handed over through a setter, not a field.
    registry.Register<BackgroundSetter>("BackgroundSetter").Property("sprites", &BackgroundSetter::SetSprites);

    // Both sounds go through setters because templates give them by name, and the setters turn the
    // name into an EffectSound. The other three are plain fields, whose defaults in the class hold
    // when a template leaves them out.
    registry.Register<EffectButton>("EffectButton")
        .Property("punchDuration", &EffectButton::punchDuration)
        .Property("punchScale", &EffectButton::punchScale)
        .Property("shrinkScale", &EffectButton::shrinkScale)
        .Property("onClickSound", &EffectButton::SetOnClickSound)
        .Property("onDisableClickSound", &EffectButton::SetOnDisableClickSound);
    // The two sliders share the ISlider interface but need different components beside them: an
    // Image for this one, a SpriteRenderer for the next. Neither takes properties; their values
    // come from code through the interface.
    registry.Register<ImageSetSlider>("ImageSetSlider");
    registry.Register<SpriteSetSlider>("SpriteSetSlider");
    registry.Register<ImageSetter>("ImageSetter");
    // Needs an Animator on the same object, and is fatal without one when it is shown or hidden.
    registry.Register<UIAnimator>("UIAnimator");
    // Needs a CanvasScaler on the same object, which it looks up in Awake.
    registry.Register<ResolutionSetter>("ResolutionSetter");
    // portraitSize: the least box, in canvas units, the portrait layout is made for; none
    // keeps the box as it is.
    registry.Register<OrientationLayout>("OrientationLayout")
        .Property("portraitSize", &OrientationLayout::PortraitSize);
    // Each property given replaces the landscape one while the window is taller than
    // wide; parent: a path below the OrientationLayout's node to move the node to.
    registry.Register<PortraitPlacement>("PortraitPlacement")
        .Property("anchorMin", &PortraitPlacement::SetAnchorMin)
        .Property("anchorMax", &PortraitPlacement::SetAnchorMax)
        .Property("pivot", &PortraitPlacement::SetPivot)
        .Property("anchoredPosition", &PortraitPlacement::SetAnchoredPosition)
        .Property("sizeDelta", &PortraitPlacement::SetSizeDelta)
        .Property("scale", &PortraitPlacement::SetScale)
        .Property("parent", &PortraitPlacement::SetParentPath);

    registry.Register<FontAssetHolder>("FontAssetHolder")
        .Property("koreanFont", &FontAssetHolder::koreanFont)
        .Property("englishFont", &FontAssetHolder::englishFont)
        .Property("koreanDamageFont", &FontAssetHolder::koreanDamageFont)
        .Property("englishDamageFont", &FontAssetHolder::englishDamageFont);
    registry.Register<LanguageSetter>("LanguageSetter").Property("textId", &LanguageSetter::textId);
    // textId is a member of LanguageSetter, and is listed again here for this component's own
    // registration. The material type is written as a name and looked up in the table given, which
    // holds a single entry; a further type needs its own entry to be usable by name.
    registry.Register<LanguageSetterWithMaterial>("LanguageSetterWithMaterial")
        .Property("textId", &LanguageSetter::textId)
        .Property("materialType", &LanguageSetterWithMaterial::materialType,
            { { "OutlineAndUnderlay", TextMaterialType::OutlineAndUnderlay } });
    // Both properties are members of PopupHaveOpener, bound here under the popup's own name.
    registry.Register<LanguagePopup>("LanguagePopup")
        .Property("full", &PopupHaveOpener::Full)
        .Property("closeButtons", &PopupHaveOpener::CloseButtons);
    registry.Register<LanguageSettingView>("LanguageSettingView");
}

} // namespace UI
