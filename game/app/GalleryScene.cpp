/*
 * Lays out a sheet of nine cards with widget and sprite samples below a single scene root. A
 * builder class makes the camera, the canvas and the header, then passes each new card to the
 * method that fills it; small helpers create the boxes, pictures and labels and return references
 * for further settings. The canvas pointer is shared state that must be set before the header or a
 * card is made. After the build, motion comes from sweep and flash components, an animator and a
 * tween, and the list is filled when its object wakes.
 */
#include "game/app/GalleryScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "game/app/GalleryMotion.h"

#include <fmt/format.h>

#include <array>

namespace App {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
namespace UI = Engine::UI;

// The sheet is laid out on the 1920 x 1080 reference canvas in a 3 x 3 grid of cards.
constexpr Vec2 CardSize { 560.0f, 280.0f };
// 560 of card plus a gap of 24; RowStep leaves the same gap, 304 - 280.
constexpr float CardStep = 584.0f; // column pitch
constexpr float RowStep = 304.0f;
constexpr float CanvasUnitsPerWorldUnit = 108.0f; // the camera's 10 world units over 1080

constexpr Color Backdrop { 0.071f, 0.090f, 0.149f, 1.0f };
constexpr Color Gold { 1.0f, 0.753f, 0.302f, 1.0f };
constexpr Color Body { 0.847f, 0.871f, 0.918f, 1.0f };
constexpr Color Muted { 0.553f, 0.596f, 0.702f, 1.0f };
constexpr Color White = Color::White();

constexpr const char* TitleStyle = "GalleryTitle";

// Fills the scroll list on its object once the list is awake (it makes its content
// node then), which is after the scene has been built. Added after the list, so it
// wakes after it.
class ListFiller : public Engine::Component {
public:
    int Count = 0;

    void Awake() override
    {
        if (auto* list = GetComponent<UI::ScrollList>()) {
            list->ReplaceData(Count);
        }
    }
};

class SheetBuilder {
public:
    SheetBuilder(Engine::World& world, GameObject& root)
        : _world(world)
        , _root(root)
    {
    }

    void Build()
    {
        MakeCamera();
        MakeCanvas();
        MakeHeader();
        ImageCard(Card("Images", "Image", 0, 0));
        FillCard(Card("Fills", "Filled image", 1, 0));
        GreyCard(Card("Grey", "Grey-scale", 2, 0));
        TextCard(Card("Texts", "Text", 0, 1));
        ButtonCard(Card("Buttons", "Button", 1, 1));
        SliderCard(Card("Sliders", "Slider", 2, 1));
        GroupCard(Card("Groups", "Canvas group", 0, 2));
        ScrollCard(Card("Lists", "Scroll list", 1, 2));
        WorldCard(Card("World", "World sprites", 2, 2, "gallery/Frame"));
    }

private:
    // A box centred `position` canvas units from its parent's centre.
    GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size)
    {
        // The RectTransform added here is what the knob, the slider fill and the world card's
        // stage later fetch with GetComponent.
        GameObject& node = parent.CreateChild(name);
        auto& rect = node.AddComponent<UI::RectTransform>();
        rect.AnchoredPosition = position;
        rect.SizeDelta = size;
        return node;
    }

    // For decoration only: raycasts are switched off so that a picture does not take a press meant
    // for a widget. Callers set fill, aspect or grey-scale on the returned image.
    UI::Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size,
        Color colour = White)
    {
        auto& image = Box(parent, name, position, size).AddComponent<UI::Image>();
        image.Sprite = sprite;
        image.Color = colour;
        image.RaycastTarget = false;
        return image;
    }

    UI::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
        float fontSize, Color colour, UI::HorizontalAlignment horizontal = UI::HorizontalAlignment::Center)
    {
        auto& label = Box(parent, name, position, size).AddComponent<UI::Text>();
        label.SetText(text);
        label.FontSize = fontSize;
        label.Color = colour;
        label.Horizontal = horizontal;
        return label;
    }

    // A caption under a sample, in the muted colour.
    UI::Text& Caption(
        GameObject& card, const std::string& name, const std::string& text, Vec2 position, float width = 160.0f)
    {
        return Label(card, name, text, position, { width, 30.0f }, 20.0f, Muted);
    }

    GameObject& Card(const std::string& name, const std::string& title, int column, int row,
        const std::string& panel = "gallery/Panel")
    {
        // Column 0, row 0 lands at (-584, 280), column 2, row 2 at (584, -328). The 24 units down
        // make room for the header: the top cards end at 280 + 140 = 420 and the header box begins
        // at 440.
        const Vec2 centre { (static_cast<float>(column) - 1.0f) * CardStep,
            (1.0f - static_cast<float>(row)) * RowStep - 24.0f };
        GameObject& card = Box(*_canvas, name, centre, CardSize);
        card.AddComponent<UI::Image>().Sprite = panel;
        card.GetComponent<UI::Image>()->RaycastTarget = false;
        Label(card, "Title", title, { 0.0f, 112.0f }, { 510.0f, 44.0f }, 28.0f, Gold, UI::HorizontalAlignment::Left)
            .Style
            = TitleStyle;
        return card;
    }

    void MakeCamera()
    {
        auto& camera = _root.CreateChild("Main Camera").AddComponent<Engine::Camera>();
        // Half the view height: 10 world units in all, the figure CanvasUnitsPerWorldUnit is
        // worked out from. Change both together.
        camera.OrthographicSize = 5.0f;
        camera.Background = Backdrop;
    }

    void MakeCanvas()
    {
        _canvas = &_root.CreateChild("Canvas");
        _canvas->AddComponent<UI::RectTransform>().StretchToParent();
        _canvas->AddComponent<UI::Canvas>();
        _canvas->AddComponent<UI::CanvasScaler>();
        UI::TextStyle title;
        title.Underlay = true;
        title.UnderlayColor = { 0.0f, 0.0f, 0.0f, 0.55f };
        title.UnderlayOffset = { 2.0f, -2.0f };
        // Labels are given only the name, so the style has to be in the world's TextStyles under
        // that key.
        _world.GetSystem<UI::TextStyles>().Register(TitleStyle, title);
    }

    void MakeHeader()
    {
        // 1728 is the width of the card grid, 3 * 560 + 2 * 24, so the header's left and right
        // texts line up with the outer card edges: -574 - 290 = -864.
        GameObject& header = Box(*_canvas, "Header", { 0.0f, 480.0f }, { 1728.0f, 80.0f });
        Label(header, "Name", "Veltrana", { -574.0f, 0.0f }, { 580.0f, 80.0f }, 56.0f, Gold,
            UI::HorizontalAlignment::Left)
            .Style
            = TitleStyle;
        Label(header, "Sheet", "UI review sheet", { -250.0f, -6.0f }, { 400.0f, 60.0f }, 30.0f, Body,
            UI::HorizontalAlignment::Left);
        // The escapes are the UTF-8 bytes of a middle dot and a multiplication sign. Keep the
        // space after each: a hex escape runs on through any following hex digit.
        Label(header, "Reference", "scene \"gallery\" \xC2\xB7 1920 \xC3\x97 1080 reference", { 574.0f, -6.0f },
            { 580.0f, 60.0f }, 24.0f, Muted, UI::HorizontalAlignment::Right);
        // At 480 - 44 = 436 the line falls in the 20 unit gap between the header box and the first
        // row of cards.
        Picture(header, "Rule", "", { 0.0f, -44.0f }, { 1728.0f, 3.0f }, Color { 0.227f, 0.278f, 0.4f, 1.0f });
    }

    void ImageCard(GameObject& card)
    {
        Picture(card, "Crest", "gallery/Crest", { -170.0f, -10.0f }, { 180.0f, 170.0f }).PreserveAspect = true;
        Caption(card, "CrestCaption", "SVG sprite, aspect kept", { -170.0f, -115.0f }, 240.0f);
        const std::array<Color, 3> swatches { Color { 0.878f, 0.333f, 0.239f, 1.0f },
            Color { 0.180f, 0.561f, 0.839f, 1.0f }, Color { 0.494f, 0.941f, 0.541f, 1.0f } };
        for (std::size_t i = 0; i < swatches.size(); ++i) {
            Picture(card, fmt::format("Swatch{}", i), "", { 10.0f + 90.0f * static_cast<float>(i), 0.0f },
                { 70.0f, 70.0f }, swatches[i]);
        }
        Caption(card, "SwatchCaption", "Plain colour boxes", { 100.0f, -115.0f }, 260.0f);
    }

    void FillCard(GameObject& card)
    {
        // Track and bar share one box, so the track shows wherever the bar is not filled.
        Picture(card, "Track", "gallery/Track", { -80.0f, 45.0f }, { 340.0f, 32.0f });
        UI::Image& bar = Picture(card, "Bar", "gallery/Bar", { -80.0f, 45.0f }, { 340.0f, 32.0f });
        bar.Fill = UI::FillMethod::Horizontal;
        UI::Text& barLabel = Caption(card, "BarCaption", "", { -80.0f, 5.0f }, 340.0f);
        Sweeping(card.CreateChild("BarSweep").AddComponent<Gallery::FillSweep>(), bar, barLabel, "Horizontal", 0.65f);

        UI::Image& dial = Picture(card, "Dial", "gallery/Dial", { -200.0f, -75.0f }, { 96.0f, 96.0f });
        dial.Fill = UI::FillMethod::Radial;
        UI::Text& dialLabel = Label(card, "DialCaption", "", { -40.0f, -75.0f }, { 200.0f, 30.0f }, 20.0f, Muted,
            UI::HorizontalAlignment::Left);
        Sweeping(card.CreateChild("DialSweep").AddComponent<Gallery::FillSweep>(), dial, dialLabel, "Radial", 0.7f);

        Picture(card, "Column", "", { 190.0f, 0.0f }, { 40.0f, 150.0f }, Color { 0.063f, 0.078f, 0.122f, 1.0f });
        UI::Image& column = Picture(card, "ColumnFill", "", { 190.0f, 0.0f }, { 40.0f, 150.0f }, Gold);
        column.Fill = UI::FillMethod::Vertical;
        UI::Text& columnLabel = Caption(card, "ColumnCaption", "", { 190.0f, -105.0f }, 160.0f);
        Sweeping(
            card.CreateChild("ColumnSweep").AddComponent<Gallery::FillSweep>(), column, columnLabel, "Vertical", 0.4f);
    }

    // Connects one image and label to a sweep. Low, High and Period keep their defaults, so each
    // fill runs between 0 and 1 and back in 4 s, and the different start values keep the three out
    // of step.
    static void Sweeping(Gallery::FillSweep& sweep, UI::Image& image, UI::Text& label, std::string caption, float start)
    {
        sweep.Target = &image;
        sweep.Label = &label;
        sweep.Caption = std::move(caption);
        sweep.Start = start;
        // Shown once right away, so the fill and caption are set before the routine first runs:
        // 0.65 reads "Horizontal 65%". Target, Label and Caption must be set by then.
        sweep.Show(start);
    }

    void GreyCard(GameObject& card)
    {
        constexpr std::array<float, 3> greys { 0.0f, 0.5f, 1.0f };
        constexpr std::array<const char*, 3> captions { "Colour", "Half grey", "Grey" };
        // Both arrays are read with one index and must stay the same length. The crests stand at x
        // = -170, 0 and 170.
        for (std::size_t i = 0; i < greys.size(); ++i) {
            const float x = -170.0f + 170.0f * static_cast<float>(i);
            UI::Image& crest
                = Picture(card, fmt::format("Crest{}", i), "gallery/Crest", { x, -5.0f }, { 150.0f, 150.0f });
            crest.PreserveAspect = true;
            crest.SetGreyScale(greys[i]);
            Caption(card, fmt::format("Caption{}", i), captions[i], { x, -110.0f });
        }
    }

    void TextCard(GameObject& card)
    {
        Label(card, "English", "Veltrana", { -130.0f, 50.0f }, { 260.0f, 60.0f }, 44.0f, White,
            UI::HorizontalAlignment::Left);
        Label(card, "Korean", "벨트라나 전투", { 120.0f, 50.0f }, { 240.0f, 60.0f }, 34.0f, Gold,
            UI::HorizontalAlignment::Right);
        Label(card, "Runs", "Wins <color=#ffad37>12</color> / 40   Score <color=#7ef08a>+25</color>", { 0.0f, -5.0f },
            { 500.0f, 36.0f }, 26.0f, Body, UI::HorizontalAlignment::Left);
        UI::Text& wrapped
            = Label(card, "Wrapped", "A long line wraps inside its box and breaks between words when it is full.",
                { 0.0f, -80.0f }, { 500.0f, 70.0f }, 22.0f, Muted, UI::HorizontalAlignment::Left);
        // Top alignment keeps the first line at the upper edge however many lines the wrap makes.
        wrapped.Vertical = UI::VerticalAlignment::Top;
    }

    void ButtonCard(GameObject& card)
    {
        UI::Text& counter = Caption(card, "Counter", "Clicks: 0", { -120.0f, -110.0f }, 200.0f);
        UI::Button& play = MakeButton(card, "ButtonPlay", "Play", { -120.0f, -10.0f });
        // Shared ownership lets the count live as long as the handler, after this method has
        // returned; copies of the handler would share one count.
        auto clicks = std::make_shared<int>(0);
        play.OnClick.Add([clicks, label = Engine::Ref<UI::Text>(&counter)] {
            // Checked at each click, as the label may be gone by then. The count is raised before
            // it is written, so the first click shows 1.
            if (UI::Text* text = label.Get()) {
                text->SetText(fmt::format("Clicks: {}", ++*clicks));
            }
        });
        MakeButton(card, "ButtonLocked", "Locked", { 130.0f, -10.0f }).SetInteractable(false);
        Caption(card, "LockedCaption", "Not interactable", { 130.0f, -110.0f }, 200.0f);
    }

    UI::Button& MakeButton(GameObject& card, const std::string& name, const std::string& text, Vec2 position)
    {
        GameObject& node = Box(card, name, position, { 220.0f, 76.0f });
        // Added directly and not through Picture, whose images ignore raycasts: the button's own
        // image has to take the press.
        node.AddComponent<UI::Image>().Sprite = "gallery/Button";
        auto& button = node.AddComponent<UI::Button>();
        Label(node, "Text", text, { 0.0f, 2.0f }, { 220.0f, 76.0f }, 30.0f, Color { 0.239f, 0.118f, 0.0f, 1.0f });
        return button;
    }

    void SliderCard(GameObject& card)
    {
        GameObject& node = Box(card, "Slider", { 0.0f, 10.0f }, { 440.0f, 32.0f });
        // Keeps its raycast target, while fill and knob give theirs up, so a press on the track
        // goes to the slider's own object.
        node.AddComponent<UI::Image>().Sprite = "gallery/Track";
        auto& slider = node.AddComponent<UI::Slider>();
        GameObject& fill = Box(node, "Fill", { 0.0f, 0.0f }, { 0.0f, 0.0f });
        fill.AddComponent<UI::Image>().Sprite = "gallery/Bar";
        fill.GetComponent<UI::Image>()->RaycastTarget = false;
        GameObject& knob = Box(fill, "Knob", { 0.0f, 0.0f }, { 52.0f, 52.0f });
        auto& knobRect = *knob.GetComponent<UI::RectTransform>();
        // Anchored to the middle of the fill's right edge, so the knob travels with the end of the
        // fill and needs no code of its own.
        knobRect.AnchorMin = knobRect.AnchorMax = { 1.0f, 0.5f };
        knob.AddComponent<UI::Image>().Sprite = "gallery/Knob";
        knob.GetComponent<UI::Image>()->RaycastTarget = false;
        slider.SetFillRect(fill.GetComponent<UI::RectTransform>());

        UI::Text& value = Caption(card, "Value", "", { 0.0f, -60.0f }, 300.0f);
        // Added before SetValue, because the label starts empty and only this handler writes it;
        // 0.7 comes out as 70%.
        slider.OnValueChanged.Add([label = Engine::Ref<UI::Text>(&value)](float v) {
            if (UI::Text* text = label.Get()) {
                text->SetText(fmt::format("Volume <color=#ffc04d>{:.0f}%</color>", v * 100.0f));
            }
        });
        slider.SetValue(0.7f);
        Caption(card, "Hint", "Drag or press to set", { 0.0f, -105.0f }, 300.0f);
    }

    void GroupCard(GameObject& card)
    {
        GameObject& group = Box(card, "Group", { -40.0f, 10.0f }, { 360.0f, 120.0f });
        // Tile, coin and both labels are children of this object and fade together; the swatch is
        // added to the card itself and keeps its full colour for comparison.
        auto& canvasGroup = group.AddComponent<UI::CanvasGroup>();
        Picture(group, "Tile", "gallery/Tile", { 0.0f, 0.0f }, { 360.0f, 120.0f });
        Picture(group, "Coin", "gallery/Coin0", { -120.0f, 0.0f }, { 80.0f, 80.0f });
        Label(group, "Reward", "Reward 1,250", { 50.0f, 14.0f }, { 220.0f, 40.0f }, 30.0f, White,
            UI::HorizontalAlignment::Left);
        Label(group, "Sub", "fades as one", { 50.0f, -24.0f }, { 220.0f, 30.0f }, 20.0f, Muted,
            UI::HorizontalAlignment::Left);

        auto& fade = card.CreateChild("Fade").AddComponent<Gallery::FadeSweep>();
        fade.Target = &canvasGroup;
        fade.Label = &Caption(card, "Alpha", "", { -40.0f, -105.0f }, 200.0f);
        // High stays 1 and half a period is 1.5 s. From 0.8 the alpha first rises for (1 - 0.8) /
        // 0.85 * 1.5, about 0.35 s, then falls to 0.15.
        fade.Low = 0.15f;
        fade.Start = 0.8f;
        fade.Period = 3.0;
        fade.Show(fade.Start);
        Picture(card, "Swatch", "", { 200.0f, 10.0f }, { 60.0f, 120.0f }, Color { 0.180f, 0.561f, 0.839f, 1.0f });
        Caption(card, "SwatchCaption", "outside", { 200.0f, -105.0f }, 120.0f);
    }

    void ScrollCard(GameObject& card)
    {
        GameObject& viewport = Box(card, "List", { 0.0f, -24.0f }, { 500.0f, 196.0f });
        viewport.AddComponent<UI::RectMask>();
        viewport.AddComponent<UI::Image>().Color = Color { 0.063f, 0.078f, 0.122f, 1.0f };
        auto& list = viewport.AddComponent<UI::ScrollList>();
        // With the spacing one row takes 60 units, so the 196 high viewport shows three rows and
        // part of a fourth, and the mask cuts off the rest.
        list.ItemSize = { 480.0f, 52.0f };
        list.Spacing = 8.0f;
        list.SetFactory([this](GameObject& content) -> GameObject& {
            GameObject& cell = Box(content, "Row", { 0.0f, 0.0f }, { 480.0f, 52.0f });
            cell.AddComponent<UI::Image>().Sprite = "gallery/Tile";
            cell.GetComponent<UI::Image>()->RaycastTarget = false;
            Label(cell, "Rank", "", { -190.0f, 0.0f }, { 60.0f, 52.0f }, 24.0f, Gold);
            Label(cell, "Name", "", { -30.0f, 0.0f }, { 240.0f, 52.0f }, 24.0f, Body, UI::HorizontalAlignment::Left);
            Label(cell, "Score", "", { 170.0f, 0.0f }, { 120.0f, 52.0f }, 24.0f, Muted, UI::HorizontalAlignment::Right);
            return cell;
        });
        // Find and GetComponent are used unchecked, so the factory must give each cell text
        // children with exactly these names. Index 0 becomes rank 1 with 2400, index 29 rank 30
        // with 2400 - 1015 = 1385.
        list.SetBinder([](GameObject& cell, int index) {
            cell.Find("Rank")->GetComponent<UI::Text>()->SetText(fmt::format("{}", index + 1));
            cell.Find("Name")->GetComponent<UI::Text>()->SetText(fmt::format("Player {:02}", index + 1));
            cell.Find("Score")->GetComponent<UI::Text>()->SetText(fmt::format("{}", 2400 - index * 35));
        });
        viewport.AddComponent<ListFiller>().Count = 30;
    }

    // World sprites sit under the card's open frame, on a stage that follows the card.
    void WorldCard(GameObject& card)
    {
        // First placement only; StageOnBox moves the stage from its first LateUpdate on. The card
        // at (584, -328) gives about (5.41, -3.04) world units.
        const Vec2 centre = card.GetComponent<UI::RectTransform>()->AnchoredPosition / CanvasUnitsPerWorldUnit;
        GameObject& stage = _root.CreateChild("Stage");
        stage.GetTransform().SetPosition(centre);
        auto& follow = stage.AddComponent<Gallery::StageOnBox>();
        follow.Box = card.GetComponent<UI::RectTransform>();
        follow.CanvasUnitsPerUnit = CanvasUnitsPerWorldUnit;

        Sprite(stage, "Crest", "gallery/Crest", { -1.9f, -0.25f }, 1.1f);
        Engine::SpriteRenderer& flash = Sprite(stage, "Flash", "gallery/Crest", { -0.75f, -0.25f }, 1.1f);
        flash.GetGameObject().AddComponent<Gallery::FlashPulse>();

        Engine::SpriteRenderer& coin = Sprite(stage, "Coin", "gallery/Coin0", { 2.0f, -0.25f }, 0.9f);
        auto& frames = coin.GetGameObject().AddComponent<Gallery::FrameSwapper>();
        // There and back through four pictures in six steps, one for each Frame event of the clip,
        // so one clip loop is one turn. The list starts with the sprite's own picture because
        // FrameSwapper begins at index 1.
        frames.Frames
            = { "gallery/Coin0", "gallery/Coin1", "gallery/Coin2", "gallery/Coin3", "gallery/Coin2", "gallery/Coin1" };
        // Asking for the system registers the controller under Path, so it comes before
        // SetController names that path.
        _world.GetSystem<Gallery::CoinAnimation>();
        coin.GetGameObject().AddComponent<Engine::Animator>().SetController(Gallery::CoinAnimation::Path);

        Engine::SpriteRenderer& star = Sprite(stage, "Star", "gallery/Star", { 0.05f, -0.25f }, 0.8f);
        // Local space, because the stage itself moves and scales. The star runs from 0.05 to 1.05
        // in 1.2 s and back again.
        _world.GetSystem<Engine::Tweens>()
            .MoveX(star.GetGameObject(), 1.05f, 1.2, Engine::Space::Local)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);

        const std::array<std::pair<const char*, float>, 4> captions { { { "SVG sprite", -1.9f },
            { "Hit flash", -0.75f }, { "Tween", 0.55f }, { "Animator", 2.0f } } };
        // Captions are canvas text, so the stage's x is converted: -1.9 * 108 = -205.2. The
        // tween's 0.55 is the middle of the star's path.
        for (const auto& [text, x] : captions) {
            Caption(card, text, text, { x * CanvasUnitsPerWorldUnit, -110.0f }, 140.0f);
        }
    }

    Engine::SpriteRenderer& Sprite(
        GameObject& parent, const std::string& name, const std::string& art, Vec2 position, float height)
    {
        GameObject& node = parent.CreateChild(name);
        // Relative to the stage, so the sprite follows when StageOnBox moves and scales it.
        node.GetTransform().SetLocalPosition(position);
        auto& sprite = node.AddComponent<Engine::SpriteRenderer>();
        sprite.Sprite = art;
        sprite.Size = { 0.0f, height };
        return sprite;
    }

    Engine::World& _world;
    GameObject& _root;
    GameObject* _canvas = nullptr;
};

} // namespace

void BuildGalleryScene(Engine::World& world, Engine::Scene& scene)
{
    SheetBuilder(world, world.CreateObject(scene.GetName())).Build();
}

} // namespace App
