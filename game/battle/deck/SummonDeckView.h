#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ShineEffect;
class Text;
} // namespace UI
} // namespace Engine

namespace Game::Battle {

class DeckPosSetter;
class DeckSummonListView;
class StarView;

// One card of the summon row: a hero id and a star grade, drawn as the hero's
// portrait with its class, level, skill grade and stars. Cards are pooled by their
// row; every delayed action of a card (its moves, the star it receives 0.5 s after a
// merge, the end of its use and merge animations) runs on the card itself and is
// cancelled when the card is set up again or closed, so a reused card never receives
// what was meant for its previous use.
class SummonDeckView final : public Engine::Component {
public:
    static constexpr double MoveSeconds = 0.5;
    static constexpr double MergeStarDelay = 0.5;
    // The lengths of the card's "Use" and "Merge" animations, and the merge's burst.
    static constexpr double UseAnimationSeconds = 0.35;
    static constexpr double MergeAnimationSeconds = 0.5;
    static constexpr double MergeEffectAt = 0.3;

    void Awake() override;
    void Bind(DeckSummonListView& row, const DeckPosSetter& poses);

    // Activates the card for `character`, sliding in from the start position to
    // row slot `slot`; 3 stars for the match's first card with `threeStarFirst`.
    void Set(int character, bool threeStarFirst, int slot);
    bool CanAdd(int add, int srcStar) const;
    // This card receives `addStar` stars; the stars show after MergeStarDelay.
    void MergeWithOtherDeck(int addStar);
    // This card flies into `dest` and leaves the row.
    void MergeToOtherDeck(const SummonDeckView& dest);
    // Slides to slot `idx`, from where it stands or from the start position.
    void MoveToIdx(bool stayPosition, int idx);
    // Hidden at once, every delayed action of it dropped.
    void Close();
    // The card's button: summons its hero and leaves the row.
    void UseDeck();
    void SetStar(int star);

    int Id() const { return _characterId; }
    int Star() const { return _star; }
    // The stars the card shows (behind Star while a merge's stars are on the way).
    int ShownStar() const;
    int NeedStar() const { return _needStar; }
    bool ShowsSkill() const { return _showsSkill; }
    bool IsInUse() const { return _inUse; }
    Engine::UI::Button& GetButton() const { return *_button; }
    float GetX() const;

private:
    Engine::Routine ShowStarLater(int star);
    Engine::Routine MergeAnimation();
    Engine::Routine UseAnimation();
    void AfterUseAnimationDone();
    void ShowMergeEffect();
    void AfterMergeAnimationDone();
    void StopShine();
    void ResetLook();
    void SlideTo(float x);
    void ReturnThirdGradeEffect();

    DeckSummonListView* _row = nullptr;
    const DeckPosSetter* _poses = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::CanvasGroup* _fade = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::UI::ShineEffect* _shine = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _class = nullptr;
    Engine::UI::Image* _classBg = nullptr;
    Engine::UI::Image* _canSkill = nullptr;
    Engine::UI::Image* _character = nullptr;
    Engine::UI::Image* _mergeEffect = nullptr;
    Engine::UI::Text* _level = nullptr;
    Engine::UI::Text* _needStarText = nullptr;
    StarView* _stars = nullptr;
    Engine::GameObject* _grade2 = nullptr;
    Engine::GameObject* _grade3 = nullptr;
    Engine::GameObject* _posParticle = nullptr;
    Engine::Ref<Engine::GameObject> _thirdGradeEffect;

    int _star = 1;
    int _characterId = 0;
    int _needStar = 0;
    bool _showsSkill = false;
    bool _inUse = false;
};

} // namespace Game::Battle
