/*
 * Checks the save backup list in the settings popup, from real saves on disk to a restore.
 * SaveThreeTimes produces three backups with different gold and score, OpenList shows them, and
 * choosing one raises the question popup, where No must leave all as it was and Yes must put the
 * backup in place and ask for a restart. The restart is counted instead of carried out, so the
 * test can inspect the state first and restart the game itself. A separate suite checks that the
 * backup row does not cover its neighbours at three window sizes.
 */
#include "game/screens/settings/SaveBackupView.h"

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/language/AppRestarter.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/QuestionPopup.h"
#include "support/TestGame.h"

#include <date/date.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

// Stands in for the real restart and counts the requests. The counter is held by reference because
// ownership of the restarter passes to AppRestart, leaving the fixture with just the number.
class CountingRestarter : public UI::IAppRestarter {
public:
    explicit CountingRestarter(int& count)
        : _count(count)
    {
    }
    void RestartGame() override { ++_count; }

private:
    int& _count;
};

TEST(SaveBackupView, TimesShowAtTheClocksOffsetToTheMinute)
{
    // At +9 h, 23:30 on the 25th becomes 08:30 on the 26th, so the date has to move along with the
    // time. The 59 seconds are cut off, not rounded up to 23:31, and a missing offset leaves the
    // time in UTC.
    const std::chrono::sys_seconds at = date::sys_days(date::year(2026) / 12 / 25) + 23h + 30min + 59s;
    EXPECT_EQ(Screens::SaveBackupView::LocalTimeText(at, 9h), "2026-12-26 08:30");
    EXPECT_EQ(Screens::SaveBackupView::LocalTimeText(at, -5h), "2026-12-25 18:30");
    EXPECT_EQ(Screens::SaveBackupView::LocalTimeText(at, std::nullopt), "2026-12-25 23:30");
}

class SaveBackupScreen : public testing::Test {
protected:
    SaveBackupScreen()
    {
        Saves().SetGuestData();
        _game->Instantiate("ViewMaker");
        // Installed before any test can press Yes, so a restore never reaches another restarter.
        _game->GetSystem<UI::AppRestart>().Install(std::make_unique<CountingRestarter>(_restarts));
    }

    static Save::SaveRepository& Saves() { return Save::SaveRepository::Instance(); }

    // Three saves: gold 10, 20, 30 and score 100, 200, 300.
    void SaveThreeTimes()
    {
        // Gold and score grow by a fixed amount before each save, so every backup can be told
        // apart by its content alone.
        for (int i = 0; i < 3; ++i) {
            Save::UserDB::Currency().AddGold(10);
            Save::UserDB::Level().AddScore(100);
            ASSERT_TRUE(Saves().SaveImmediate(true));
            // The save's answer hands its backup to the writer in turn.
            _game.State().GetWriter().Finish();
            _game.State().GetWriter().Finish();
        }
        // The assertions here end this helper, not the calling test, which goes on after a
        // failure.
        ASSERT_EQ(Saves().Backups().List().size(), 3U);
    }

    // The popup is closed and shown again, so a second call lists the backups that exist by then.
    Screens::SaveBackupView& OpenList()
    {
        UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Setting);
        popup->Close();
        popup->SetOn(true);
        Engine::GameObject& view = popup->GetGameObject().FindRequired("SaveBackups");
        Press(view.FindRequired("ButtonOpen"));
        return *view.GetComponent<Screens::SaveBackupView>();
    }

    UI::QuestionPopup& Question()
    {
        return *UI::PopupPool::Instance(_game.World()).GetPopup<UI::QuestionPopup>(UI::PopupType::Question);
    }

    // Checking IsInteractable first matters because raising OnClick directly could otherwise act
    // on a button the player cannot use. The function returns void, as googletest's ASSERT macros
    // require.
    static void Press(Engine::GameObject& object)
    {
        auto* button = object.GetComponent<Engine::UI::Button>();
        ASSERT_TRUE(button->IsInteractable()) << object.GetName();
        button->OnClick.Raise();
    }
    static std::string TextOf(Engine::GameObject& entry, std::string_view path)
    {
        return entry.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }

    Testing::TestGame _game;
    int _restarts = 0;
};

TEST_F(SaveBackupScreen, TheListShowsEachBackupNewestFirstWithWhatItHolds)
{
    // Opened before anything is saved: the list must still appear, with its empty text in place of
    // entries.
    Screens::SaveBackupView& empty = OpenList();
    EXPECT_TRUE(empty.IsListShown());
    EXPECT_TRUE(empty.Entries().empty());
    EXPECT_TRUE(empty.GetList().FindRequired("TextEmpty").IsActiveSelf());

    SaveThreeTimes();
    const auto listed = Saves().Backups().List();
    // The middle backup, the one with score 200, is overwritten with bytes that do not decode. Its
    // file stays in the folder, so it must still be listed.
    ASSERT_TRUE(Engine::WriteFileAtomically(Saves().Backups().Folder() / listed[1].Name, "damaged") == std::nullopt);
    Screens::SaveBackupView& view = OpenList();
    EXPECT_FALSE(view.GetList().FindRequired("TextEmpty").IsActiveSelf());
    ASSERT_EQ(view.Entries().size(), 3U);
    const auto offset = _game.State().GetClock().GetNow().Offset;
    // Between the saves just gold and score were added, so one level serves for both readable
    // entries.
    const int level = Save::UserDB::Level().GetLevel();
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::GameObject& entry = *view.Entries()[i].Get();
        // The time is expected even on the damaged entry, so it cannot depend on decoding the
        // backup.
        EXPECT_EQ(TextOf(entry, "TextWhen"), Screens::SaveBackupView::LocalTimeText(listed[i].SavedAt, offset));
    }
    EXPECT_EQ(TextOf(*view.Entries()[0].Get(), "TextState"), "Lv. " + std::to_string(level) + " · 점수 300");
    EXPECT_EQ(TextOf(*view.Entries()[2].Get(), "TextState"), "Lv. " + std::to_string(level) + " · 점수 100");
    EXPECT_EQ(TextOf(*view.Entries()[1].Get(), "TextState"), "읽을 수 없는 백업이에요.");
    EXPECT_FALSE(view.Entries()[1].Get()->GetComponent<Engine::UI::Button>()->IsInteractable())
        << "a backup that does not decode cannot be chosen";

    Press(view.GetList().FindRequired("ButtonClose"));
    EXPECT_FALSE(view.IsListShown());
}

TEST_F(SaveBackupScreen, NoChangesNothingAndYesRestoresTheBackupAndRestarts)
{
    SaveThreeTimes();
    const auto listed = Saves().Backups().List();
    // The save file's bytes are kept so that No can be shown to leave the file itself untouched.
    const std::string saved = Engine::ReadFile(Saves().FilePath()).value_or("");
    Screens::SaveBackupView& view = OpenList();

    // Entry 2 is the oldest backup, with gold 10 and score 100, while the current save holds 30
    // and 300. A restore that did nothing would therefore show in the numbers at the end.
    Press(*view.Entries()[2].Get());
    ASSERT_TRUE(Question().IsOn());
    const std::string when
        = Screens::SaveBackupView::LocalTimeText(listed[2].SavedAt, _game.State().GetClock().GetNow().Offset);
    EXPECT_NE(Question().GetQuestion().find(when), std::string::npos) << Question().GetQuestion();
    Press(Question().GetGameObject().FindRequired("ButtonNo"));
    EXPECT_FALSE(Question().IsOn());
    EXPECT_EQ(_restarts, 0);
    // Saving must still be allowed after No, since play goes on with the state in memory.
    EXPECT_TRUE(Saves().ShouldSave());
    EXPECT_EQ(Engine::ReadFile(Saves().FilePath()).value_or(""), saved);
    EXPECT_EQ(Saves().Backups().List().size(), 3U);

    Press(*view.Entries()[2].Get());
    Press(Question().GetGameObject().FindRequired("ButtonYes"));
    EXPECT_FALSE(Question().IsOn());
    EXPECT_EQ(_restarts, 1);
    // Memory still holds gold 30 at this point; a save on quitting would write it over the backup
    // just restored.
    EXPECT_FALSE(Saves().ShouldSaveOnQuit()) << "the state in memory must not replace the restored file";

    // The restart drops the state in memory, and setting the guest data again brings back what the
    // file holds, so 10 and 100 can come from the restored backup alone.
    _game.Restart();
    Saves().SetGuestData();
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), 10);
    EXPECT_EQ(Save::UserDB::Level().GetScore(), 100);
}

struct PageWindow {
    const char* name;
    int width;
    int height;
};

// WithParamInterface adds the parameter without a second testing::Test base, which
// SaveBackupScreen already brings in.
class SaveBackupRowLayout : public SaveBackupScreen, public testing::WithParamInterface<PageWindow> { };

// The row is one panel of the page among the others: however the page stacks and grows
// them on this window, it lands on none of them (the sign-in row above it above all).
TEST_P(SaveBackupRowLayout, TheRowOverlapsNoOtherRowOfThePage)
{
    // The window is sized before the popup opens, and two frames then let the page settle before
    // its boxes are measured.
    _game->GetSystem<Engine::UI::EventSystem>().SetScreen({ GetParam().width, GetParam().height });
    UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Setting);
    popup->SetOn(true);
    _game.Frames(2);
    Engine::GameObject& page = popup->GetGameObject();
    const Engine::UI::Rect row
        = page.FindRequired("SaveBackups").GetComponent<Engine::UI::RectTransform>()->GetCanvasRect();
    int others = 0;
    for (std::size_t i = 0; i < page.GetChildCount(); ++i) {
        Engine::GameObject& other = page.GetChild(i);
        const auto* rect = other.GetComponent<Engine::UI::RectTransform>();
        // Compares the row with the page's visible direct children anchored at its centre.
        // Children anchored otherwise, such as ones stretched across the page, are left out, as
        // they may lie behind the row by design.
        if (other.GetName() == "SaveBackups" || !other.IsActiveSelf() || rect == nullptr
            || rect->AnchorMin != Engine::Vec2 { 0.5f, 0.5f } || rect->AnchorMax != Engine::Vec2 { 0.5f, 0.5f }) {
            continue;
        }
        ++others;
        const Engine::UI::Rect box = rect->GetCanvasRect();
        // Two boxes are apart when a gap separates them along at least one axis. Touching edges
        // count as apart: a row ending at x = 100 and a box starting at 100 pass, while a box
        // starting at 99 would need a gap in y.
        const bool apart
            = row.Max.x <= box.Min.x || box.Max.x <= row.Min.x || row.Max.y <= box.Min.y || box.Max.y <= row.Min.y;
        EXPECT_TRUE(apart) << "the save backups row "
                           << fmt::format("({},{})-({},{})", row.Min.x, row.Min.y, row.Max.x, row.Max.y) << " lands on "
                           << other.GetName()
                           << fmt::format(" ({},{})-({},{})", box.Min.x, box.Min.y, box.Max.x, box.Max.y);
    }
    // Guards against an empty pass: if the filter above skipped all children, the loop would check
    // nothing and still succeed.
    EXPECT_GT(others, 5) << "the page's rows were not found";
    EXPECT_NE(page.Find("Account"), nullptr) << "the sign-in row is gone";
}

// Covers a wide window, the same size turned upright, and a smaller upright one, where the page
// has the least room for its rows.
INSTANTIATE_TEST_SUITE_P(Windows, SaveBackupRowLayout,
    testing::Values(PageWindow { "Landscape", 1280, 720 }, PageWindow { "Portrait", 720, 1280 },
        PageWindow { "SmallPortrait", 480, 800 }),
    [](const testing::TestParamInfo<PageWindow>& info) { return std::string(info.param.name); });

} // namespace
