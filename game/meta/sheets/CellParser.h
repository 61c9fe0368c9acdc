#pragma once

#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Meta {

// Reads one sheet cell as a field's type. Each Parse returns false and says why when
// the cell does not hold a value of that type; surrounding spaces are ignored for
// everything but text.
class CellParser {
public:
    static bool Parse(std::string_view cell, int& out, CellForm form, std::string& reason);
    static bool Parse(std::string_view cell, float& out, CellForm form, std::string& reason);
    static bool Parse(std::string_view cell, bool& out, CellForm form, std::string& reason);
    static bool Parse(std::string_view cell, std::string& out, CellForm form, std::string& reason);
    static bool Parse(std::string_view cell, std::vector<int>& out, CellForm form, std::string& reason);

    template <MetaEnum E> static bool Parse(std::string_view cell, E& out, CellForm form, std::string& reason)
    {
        const std::string_view trimmed = Trim(cell);
        std::optional<E> value;
        if (form == CellForm::MemberName) {
            value = EnumFromName<E>(trimmed);
        } else {
            int number = 0;
            if (!ParseWhole(trimmed, number, reason)) {
                return false;
            }
            value = EnumFromValue<E>(number);
        }
        if (!value) {
            reason = fmt::format("\"{}\" is not a {} ({})", cell, EnumMembers<E>::Name, MemberList<E>(form));
            return false;
        }
        out = *value;
        return true;
    }

    // An enumeration given by member name or by number.
    template <MetaEnum E> static bool ParseNameOrNumber(std::string_view cell, E& out, std::string& reason)
    {
        if (EnumFromName<E>(Trim(cell))) {
            return Parse(cell, out, CellForm::MemberName, reason);
        }
        return Parse(cell, out, CellForm::Plain, reason);
    }

    static bool ParseWhole(std::string_view cell, int& out, std::string& reason);
    static bool ParseReal(std::string_view cell, float& out, std::string& reason);
    static std::string_view Trim(std::string_view text);
    // Backslash + "n" becomes a line break.
    static std::string ResolveLineBreaks(std::string_view text);

private:
    template <MetaEnum E> static std::string MemberList(CellForm form)
    {
        std::string list;
        for (const auto& [name, value] : EnumMembers<E>::Items) {
            if (!list.empty()) {
                list += ", ";
            }
            list += form == CellForm::MemberName ? std::string(name)
                                                 : fmt::format("{} {}", static_cast<int>(value), name);
        }
        return list;
    }
};

} // namespace Meta
