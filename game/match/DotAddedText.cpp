/*
 * Cycles a text through four prepared strings: Awake finds the text, then Start launches a routine
 * whose loop has no exit of its own.
 */
#include "game/match/DotAddedText.h"

#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace Game::Match {

void DotAddedText::Awake()
{
    _text = &UI::RequiredComponent<Engine::UI::Text>(*this, "a text");
}

void DotAddedText::Start()
{
    StartRoutine(DotAddedRoutine());
}

std::array<std::string, 4> DotAddedText::Texts(const std::string& word)
{
    return { word, word + ".", word + "..", word + "..." };
}

Engine::Routine DotAddedText::DotAddedRoutine()
{
    const auto texts = Texts(Meta::StringRepository::Get(TextId));
    // The remainder wraps the index: after 3 comes (3 + 1) % 4 = 0, the bare word again.
    for (std::size_t index = 0;; index = (index + 1) % texts.size()) {
        _text->SetText(texts[index]);
        co_await Wait(StepSeconds);
    }
}

} // namespace Game::Match
