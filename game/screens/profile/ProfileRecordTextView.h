#pragma once

#include "game/save/RecordType.h"
#include "game/ui/views/View.h"

#include <string>

namespace Save {
struct RecordSprite;
}

namespace Screens {

// One lifetime record of the profile, as text; with `ShowsImage` also its picture
// ("ImageRecord"), hidden when the record has none.
class ProfileRecordTextView final : public UI::View {
public:
    Save::RecordType Record = Save::RecordType::Win;
    bool ShowsImage = false;

    // The picture of a record; empty for none.
    static std::string SpriteOf(const Save::RecordSprite& sprite);

    void WhenEnabled() override;
};

} // namespace Screens
