/*
 * Measures the shop popup in screen pixels at several window sizes and compares the boxes with
 * each other, with the page and with the screen. The fixture opens the shop once; each test then
 * sets a size, lets the layout settle for two frames and collects the boxes by path. Portrait
 * sizes must give a grid of offers and stacked product lists, while a wide window must give a
 * single row that survives a detour through portrait.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/save/SaveRepository.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/widgets/OrientationLayout.h"
#include "support/ScreenBox.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The least width of an offer a thumb can pick out, in screen pixels.
constexpr float OfferWidth = 96.0f;
// Slack in pixels for rounding, applied by both Inside and Overlap.
constexpr float Edge = 0.5f;

class ShopLayout : public testing::Test {
protected:
    ShopLayout()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
        UI::BasePopup* popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Shop);
        popup->SetOn(true);
        _popup = &popup->GetGameObject();
    }

    // Boxes read before the frames have run could still belong to the former size, so call this
    // before Box or Boxes.
    void Screen(int width, int height)
    {
        _game->GetSystem<Engine::UI::EventSystem>().SetScreen({ width, height });
        _game.Frames(2);
    }
    Engine::UI::Rect Box(std::string_view path) const
    {
        return Testing::ScreenBox(*_popup->FindRequired(path).GetComponent<Engine::UI::RectTransform>());
    }
    // Keyed by object path, so two snapshots taken at different times can be compared as a whole.
    std::map<std::string, Engine::UI::Rect> Boxes() const
    {
        std::map<std::string, Engine::UI::Rect> boxes;
        for (const char* path : { "Shop/Tabs", "Shop/Pages", "Shop/Pages/PageProduct/GoldList",
                 "Shop/Pages/PageProduct/PackageList", "Shop/TextRefreshTime", "ButtonBack" }) {
            boxes[path] = Box(path);
        }
        for (int i = 0; i < 7; ++i) {
            const std::string path = "Shop/Pages/PageGemstone/Offers/Offer" + std::to_string(i);
            boxes[path] = Box(path);
        }
        return boxes;
    }
    // Each side may stick out by up to Edge: with an outer left side at 10, an inner one at 9.6
    // passes and one at 9.4 fails.
    static bool Inside(const Engine::UI::Rect& inner, const Engine::UI::Rect& outer)
    {
        return inner.Min.x >= outer.Min.x - Edge && inner.Min.y >= outer.Min.y - Edge
            && inner.Max.x <= outer.Max.x + Edge && inner.Max.y <= outer.Max.y + Edge;
    }
    // The shared extent on an axis is the smaller Max less the larger Min, negative when there is
    // a gap. Both axes must share more than Edge: a box ending at 100 and one starting at 99.6
    // share 0.4 and count as merely touching.
    static bool Overlap(const Engine::UI::Rect& a, const Engine::UI::Rect& b)
    {
        return std::min(a.Max.x, b.Max.x) - std::max(a.Min.x, b.Min.x) > Edge
            && std::min(a.Max.y, b.Max.y) - std::max(a.Min.y, b.Min.y) > Edge;
    }

    Testing::TestGame _game;
    // Points into the world owned by _game and is set in the constructor, so tests may use it at
    // once.
    Engine::GameObject* _popup = nullptr;
};

struct PhoneCase {
    const char* name;
    int width;
    int height;
};

class ShopOnPhone : public ShopLayout, public testing::WithParamInterface<PhoneCase> { };

TEST_P(ShopOnPhone, OffersMakeAGridOfThumbSizedTilesInsideThePageAndTheProductRowsStack)
{
    const PhoneCase& c = GetParam();
    Screen(c.width, c.height);
    const auto* layout = _popup->FindRequired("Shop").GetComponent<UI::OrientationLayout>();
    ASSERT_NE(layout, nullptr);
    // The grid checks below only make sense in portrait, so the test stops here if the layout did
    // not switch.
    ASSERT_TRUE(layout->IsPortrait());
    const Engine::UI::Rect screen { {}, { static_cast<float>(c.width), static_cast<float>(c.height) } };
    const auto boxes = Boxes();
    const Engine::UI::Rect page = boxes.at("Shop/Pages");
    EXPECT_TRUE(Inside(page, screen));
    EXPECT_FALSE(Overlap(boxes.at("Shop/Tabs"), page));
    EXPECT_FALSE(Overlap(boxes.at("Shop/TextRefreshTime"), page));
    EXPECT_FALSE(Overlap(boxes.at("Shop/Tabs"), boxes.at("ButtonBack")));
    for (int i = 0; i < 7; ++i) {
        const std::string path = "Shop/Pages/PageGemstone/Offers/Offer" + std::to_string(i);
        SCOPED_TRACE(path);
        const Engine::UI::Rect offer = boxes.at(path);
        EXPECT_TRUE(Inside(offer, page));
        // On the narrowest phone, 480 wide, four offers of 96 take 384 pixels, which leaves 96 for
        // all gaps and margins.
        EXPECT_GE(offer.Width(), OfferWidth);
        // Starting at i + 1 visits each of the 21 pairs once and never compares an offer with
        // itself.
        for (int j = i + 1; j < 7; ++j) {
            EXPECT_FALSE(Overlap(offer, boxes.at("Shop/Pages/PageGemstone/Offers/Offer" + std::to_string(j)))) << j;
        }
    }
    EXPECT_FLOAT_EQ(boxes.at("Shop/Pages/PageGemstone/Offers/Offer0").Center().y,
        boxes.at("Shop/Pages/PageGemstone/Offers/Offer3").Center().y)
        << "four across";
    // Screen y grows upwards, so below means that the top of Offer4 lies under the bottom of
    // Offer0.
    EXPECT_LT(boxes.at("Shop/Pages/PageGemstone/Offers/Offer4").Max.y,
        boxes.at("Shop/Pages/PageGemstone/Offers/Offer0").Min.y)
        << "the rest in a row below";
    const Engine::UI::Rect gold = boxes.at("Shop/Pages/PageProduct/GoldList");
    const Engine::UI::Rect packages = boxes.at("Shop/Pages/PageProduct/PackageList");
    EXPECT_TRUE(Inside(gold, page));
    EXPECT_TRUE(Inside(packages, page));
    EXPECT_LT(packages.Max.y, gold.Min.y) << "the packages under the gold";
}

// The last argument names each run after its case; gtest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Phones, ShopOnPhone,
    testing::Values(PhoneCase { "Phone480x800", 480, 800 }, PhoneCase { "Phone720x1280", 720, 1280 },
        PhoneCase { "Tall1080x2340", 1080, 2340 }),
    [](const testing::TestParamInfo<PhoneCase>& info) { return std::string(info.param.name); });

TEST_F(ShopLayout, AWideWindowKeepsTheRowOfOffersAndGetsItBackExactlyAfterATallOne)
{
    Screen(1280, 720);
    const auto* layout = _popup->FindRequired("Shop").GetComponent<UI::OrientationLayout>();
    ASSERT_NE(layout, nullptr);
    ASSERT_FALSE(layout->IsPortrait());
    const auto wide = Boxes();
    for (int i = 1; i < 7; ++i) {
        EXPECT_FLOAT_EQ(wide.at("Shop/Pages/PageGemstone/Offers/Offer" + std::to_string(i)).Center().y,
            wide.at("Shop/Pages/PageGemstone/Offers/Offer0").Center().y);
    }
    Screen(480, 800);
    Screen(1280, 720);
    // Compares with the equality of Rect itself and not with Edge, so drift left behind by the
    // portrait layout would show.
    EXPECT_EQ(Boxes(), wide);
}

} // namespace
