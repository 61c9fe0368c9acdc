#pragma once

namespace UI {

enum class TextMaterialType { OutlineAndUnderlay = 0 };

} // namespace UI
