#pragma once

#include <string_view>

namespace Meta {

// How a sheet cell spells a field's value.
enum class CellForm {
    Plain, // numbers (enumerations by their numeric value), text as it stands
    MemberName, // an enumeration by its member name
    Text, // text in which backslash + "n" stands for a line break
};

// One serialised field of a row type: the packed field name, the member it fills, and
// how the import step reads it from a sheet (the column defaults to the field name).
template <typename Row, typename T> struct Field {
    std::string_view Name;
    T Row::*Member;
    CellForm Form = CellForm::Plain;
    std::string_view Column = {};

    constexpr std::string_view SheetColumn() const { return Column.empty() ? Name : Column; }
};

// Deduces the field's type from a member of the row or of its base, so the row lists
// its fields as MakeField<Row>("Id", &Row::Id).
template <typename Row, typename T, typename Owner>
constexpr Field<Row, T> MakeField(
    std::string_view name, T Owner::*member, CellForm form = CellForm::Plain, std::string_view column = {})
{
    return Field<Row, T> { name, static_cast<T Row::*>(member), form, column };
}

} // namespace Meta
