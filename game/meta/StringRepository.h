#pragma once

#include "game/meta/StringMeta.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Meta {

class DesignData;

// Texts by id in the language of this run: English when the preference "Language"
// holds 1 when the table is first used, Korean otherwise. A change of the preference
// takes effect at the next start.
class StringRepository {
public:
    static std::string Get(int id);
    // The text with every {0} replaced by `argument`.
    static std::string GetWithFormat(int id, std::string_view argument);
    template <typename T> static std::string GetWithFormat(int id, const T& argument)
    {
        return GetWithFormat(id, std::string_view(FormatArgument(argument)));
    }
    static std::string GetWithSuffix(int id, std::string_view suffix);
    static bool IsEnglish();

    // A real number as a text shows it: shortest form, no trailing ".0" (10, 1.5).
    static std::string FormatArgument(float value);
    static std::string FormatArgument(double value);
    template <typename T> static std::string FormatArgument(const T& value) { return fmt::format("{}", value); }

    // Replaces every "{0}" of `text`.
    static std::string Format(std::string_view text, std::string_view argument);

    struct Language {
        explicit Language(DesignData& data);
        bool IsEng = false;
    };
};

} // namespace Meta
