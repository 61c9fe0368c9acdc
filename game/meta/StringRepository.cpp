/*
 * Fetches texts by id in the language of this run and fills in their placeholders. The language is
 * read from the preferences into a Language object cached with the design data, and later lookups
 * reuse it. The formatting calls build on Get(), so they follow the same language.
 */
#include "game/meta/StringRepository.h"

#include "engine/core/Preferences.h"
#include "game/meta/DesignData.h"
#include "game/values/PlayerPrefKey.h"

namespace Meta {

namespace {

constexpr int englishLanguage = 1;

} // namespace

StringRepository::Language::Language(DesignData& data)
    : IsEng(data.GetPreferences().GetInt(Values::PlayerPrefKey::language, 0) == englishLanguage)
{
}

bool StringRepository::IsEnglish()
{
    return DesignData::Current().Cached<Language>().IsEng;
}

std::string StringRepository::Get(int id)
{
    // The language is fixed before the first text is read, so a table nobody reads
    // never pins it.
    DesignData& data = DesignData::Current();
    // The row is looked up before the language is asked for, so the table is loaded by the time
    // the choice is made.
    const StringMeta& row = data.Table<StringMeta>().At(id);
    return data.Cached<Language>().IsEng ? row.En : row.Kr;
}

std::string StringRepository::GetWithFormat(int id, std::string_view argument)
{
    return Format(Get(id), argument);
}

std::string StringRepository::GetWithSuffix(int id, std::string_view suffix)
{
    return Get(id) + std::string(suffix);
}

std::string StringRepository::FormatArgument(float value)
{
    return fmt::format("{}", value);
}

std::string StringRepository::FormatArgument(double value)
{
    return fmt::format("{}", value);
}

// Copies the text piece by piece and puts the argument in place of each placeholder, so "{0} of
// {0}" with "5" becomes "5 of 5". Text without a placeholder comes back unchanged.
std::string StringRepository::Format(std::string_view text, std::string_view argument)
{
    constexpr std::string_view placeholder = "{0}";
    std::string result;
    result.reserve(text.size() + argument.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from));
        result.append(argument);
        // The search resumes in the source text, not in the result, so an argument that itself
        // contains "{0}" is not expanded again and cannot cause an endless loop.
        from = at + placeholder.size();
    }
    result.append(text.substr(from));
    return result;
}

} // namespace Meta
