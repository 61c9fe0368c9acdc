/*
 * Binds the component classes to the names that templates use, along with the fields and setters a
 * template may fill in. Two helpers cover the popup families that share properties, and the
 * remaining classes are registered directly.
 */
#include "game/ui/popups/PopupComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/popups/DefaultButton.h"
#include "game/ui/popups/HideWhenFullUI.h"
#include "game/ui/popups/ManualCloseMessagePopup.h"
#include "game/ui/popups/NetworkErrorPopup.h"
#include "game/ui/popups/PopupCloseButton.h"
#include "game/ui/popups/PopupHandleCloseAction.h"
#include "game/ui/popups/PopupHaveOpenerHandleCloseAction.h"
#include "game/ui/popups/PopupOpenerButton.h"
#include "game/ui/popups/PopupPossiblyHaveOpener.h"
#include "game/ui/popups/PopupRowWrap.h"
#include "game/ui/popups/QuestionPopup.h"
#include "game/ui/popups/QuitPopup.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/views/ColorChanger.h"
#include "game/ui/views/ImageTabButton.h"
#include "game/ui/views/TabButtonManager.h"

namespace UI {

namespace {

// T must derive from Popup, since both properties point at Popup's own members. Full starts false
// and ClosableByEsc true, so a popup that sets neither leaves the lobby visible and closes on the
// back key.
template <typename T> void RegisterClosable(Engine::ComponentRegistry& registry, std::string name)
{
    registry.Register<T>(std::move(name))
        .Property("full", &Popup::Full)
        .Property("closableByEsc", &Popup::ClosableByEsc);
}

} // namespace

// The strings are the contract with the templates: changing one here breaks the templates that
// still use the old name.
void RegisterPopupComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<ViewMaker>("ViewMaker");

    // full: covers the lobby; closableByEsc: the back key closes it when on top.
    RegisterClosable<Popup>(registry, "Popup");
    RegisterClosable<PopupHandleCloseAction>(registry, "PopupHandleCloseAction");
    RegisterClosable<QuitPopup>(registry, "QuitPopup");
    RegisterClosable<QuestionPopup>(registry, "QuestionPopup");
    // This class and the next answer IsClosable and IsFull with a fixed false, so there is no flag
    // for a template to set.
    registry.Register<NonClosablePopup>("NonClosablePopup");
    registry.Register<NetworkErrorPopup>("NetworkErrorPopup");
    // closeButtons: paths of the buttons that close it, separated by spaces.
    RegisterWithOpener<PopupHaveOpener>(registry, "PopupHaveOpener");
    RegisterWithOpener<PopupPossiblyHaveOpener>(registry, "PopupPossiblyHaveOpener");
    RegisterWithOpener<PopupHaveOpenerHandleCloseAction>(registry, "PopupHaveOpenerHandleCloseAction");
    // Messages report IsFull as false and stay off the stacks, so neither of the closable popups'
    // flags is offered.
    registry.Register<MessagePopup>("MessagePopup");
    registry.Register<ManualCloseMessagePopup>("ManualCloseMessagePopup");

    registry.Register<HideWhenFullUI>("HideWhenFullUI");
    registry.Register<ColorChanger>("ColorChanger");
    registry.Register<PopupCloseButton>("PopupCloseButton");
    registry.Register<DefaultButton>("DefaultButton");
    // PopupContentFit reads minColumns and limits it to between 1 and the number of cells: for a
    // row of four, 0 counts as 1 and 9 counts as 4, which rules out wrapping.
    registry.Register<PopupRowWrap>("PopupRowWrap").Property("minColumns", &PopupRowWrap::MinColumns);
    // popup: the object or member name of the popup it opens.
    registry.Register<PopupOpenerButton>("PopupOpenerButton")
        .Property("popup", &PopupOpenerButton::SetPopupName)
        .Property("option", &PopupOpenerButton::option)
        .Property("onlyOpen", &PopupOpenerButton::onlyOpen)
        .Property("multipleOpener", &PopupOpenerButton::multipleOpener);

    // Only the manager's own flag is set here; the pages belong to the tab buttons registered
    // next.
    registry.Register<TabButtonManager>("TabButtonManager").Property("isFixedOpen", &TabButtonManager::isFixedOpen);
    // page: path of the page below the popup.
    registry.Register<ImageTabButton>("ImageTabButton")
        .Property("page", &TabButton::Page)
        .Property("on", &TabButton::On)
        .Property("onColor", &ImageTabButton::OnColor)
        .Property("offColor", &ImageTabButton::OffColor)
        .Property("labelOnColor", &ImageTabButton::LabelOnColor)
        .Property("labelOffColor", &ImageTabButton::LabelOffColor);
}

} // namespace UI
