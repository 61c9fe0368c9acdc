#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/core/MatchFlow.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Game::Battle {

class DeckPosSetter;
class SummonDeckView;

// The player's summon row: a new card every deckGenerationTerm seconds from the
// player's deck, shown first in the preview with its countdown; a card that enters
// merges into an equal left neighbour, and a played card summons its hero. The card
// objects are made once ("SummonDeck") and reused. The row's parent holds
// "DeckPosSetter"; the preview is the row's sibling "SummonPreview".
class DeckSummonListView final : public Engine::Component, public IDeckSummonListView {
public:
    static constexpr const char* CardTemplate = "SummonDeck";
    // The preview's mask empties a little before the card enters.
    static constexpr double PreviewFillLead = 0.15;

    // The next card's hero id from the deck; the game's seeded generator unless a
    // test or the harness scripts the arrivals.
    using CardDraw = std::function<int(const std::vector<int>& deck)>;

    void Awake() override;

    void ReadyGame() override;
    void StartGame() override;
    void GameOver() override;
    // A tap on the row's first card, when the row holds one.
    void TutorialSummon() override;

    void SetCardDraw(CardDraw draw) { _cardDraw = std::move(draw); }

    // From a card being used: the row closes up behind it, the card that slid into
    // its place may merge, and a held card enters.
    void RemoveDeck(SummonDeckView& deck);
    // From a card being used: its hero onto the lane.
    void Summon(int characterId, int star);

    int StackCount() const { return static_cast<int>(_decks.size()); }
    // The card at row index `idx`, left to right; null beyond the row.
    SummonDeckView* DeckAt(int idx) const;
    int PreviewHoldId() const { return _previewHoldId; }
    int PreviewId() const { return _previewId; }
    bool IsGenerating() const { return static_cast<bool>(_generation); }
    const std::string& CountdownText() const;
    float PreviewMask() const;
    // Every card object made so far, in creation order.
    int CardObjectCount() const { return static_cast<int>(_deckObjs.size()); }

private:
    bool GenerateDeck(bool isFirst);
    void TryMerge(int checkOrder);
    void PushDeckToLeft(int removedIdx);
    void StartGeneration();
    Engine::Routine Generation();
    void RecordDeckUse();
    int DrawCard();
    void SetPreview(int characterId);
    SummonDeckView& MakeCard();
    SummonDeckView& TakeFreeCard();

    std::vector<SummonDeckView*> _deckObjs;
    std::vector<SummonDeckView*> _decks;
    const DeckPosSetter* _poses = nullptr;
    Engine::UI::Image* _previewImg = nullptr;
    Engine::UI::Image* _previewBgImg = nullptr;
    Engine::UI::Image* _previewBlockImg = nullptr;
    Engine::UI::Text* _timeText = nullptr;
    CardDraw _cardDraw;
    Engine::RoutineHandle _generation;
    int _previewHoldId = -1;
    int _previewId = -1;
    bool _isOver = false;
};

} // namespace Game::Battle
