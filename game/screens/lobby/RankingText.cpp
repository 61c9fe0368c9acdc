/*
 * Shows the saved rank as text while the view is enabled: WhenEnabled draws it and attaches to the
 * records, and a Rank report draws it again.
 */
#include "game/screens/lobby/RankingText.h"

#include "engine/ui/Text.h"
#include "game/save/UserDB.h"
#include "game/ui/widgets/RequiredComponent.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int HighestShownRank = 9999;

} // namespace

std::string RankingText::RankText(int rank)
{
    if (rank <= 0) {
        return "-";
    }
    // The limit itself is still shown exactly: 9999 gives "#9999", 10000 gives "#9999+".
    if (rank > HighestShownRank) {
        return fmt::format("#{}+", HighestShownRank);
    }
    return fmt::format("#{}", rank);
}

void RankingText::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    Show();
    // The flag keeps a repeated enable from attaching twice.
    if (!_attached) {
        Save::UserDB::Record().Get().Attach(*this);
        _attached = true;
    }
}

void RankingText::WhenDisabled()
{
    View::WhenDisabled();
    if (_attached && Save::UserDB::IsLoaded()) {
        Save::UserDB::Record().Get().Detach(*this);
    }
    _attached = false;
}

void RankingText::OnDestroy()
{
    // After an ordinary disable _attached is already false, so this second pass detaches nothing.
    WhenDisabled();
}

void RankingText::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Rank) {
        Show();
    }
}

void RankingText::Show()
{
    UI::RequiredComponent<Engine::UI::Text>(*this, "a text").SetText(RankText(Save::UserDB::Record().GetRank()));
}

} // namespace Screens
