#pragma once

#include "engine/core/Fatal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Meta {

// A loaded table: the rows in sheet order with a hash index by Id beside them, so
// enumerating keeps the order the designers wrote while lookups stay constant time.
template <typename Row> class Dictionary {
public:
    Dictionary() = default;

    // Fails naming the table and the id when two rows share an Id.
    Dictionary(std::vector<Row> rows, std::string_view table)
        : _table(table)
        , _rows(std::move(rows))
    {
        _index.reserve(_rows.size());
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            if (!_index.emplace(_rows[i].Id, i).second) {
                Engine::Fatal("design table {}: two rows with Id {}", _table, _rows[i].Id);
            }
        }
    }

    const Row* Find(int id) const
    {
        const auto found = _index.find(id);
        return found == _index.end() ? nullptr : &_rows[found->second];
    }

    Row* Find(int id)
    {
        const auto found = _index.find(id);
        return found == _index.end() ? nullptr : &_rows[found->second];
    }

    // The row with `id`; a missing row is a fatal lookup failure naming table and id.
    const Row& At(int id) const
    {
        if (const Row* row = Find(id)) {
            return *row;
        }
        Engine::Fatal("design table {}: no row with Id {}", _table, id);
    }

    Row& At(int id)
    {
        if (Row* row = Find(id)) {
            return *row;
        }
        Engine::Fatal("design table {}: no row with Id {}", _table, id);
    }

    bool Contains(int id) const { return _index.contains(id); }
    std::size_t Count() const { return _rows.size(); }
    const std::vector<Row>& Rows() const { return _rows; }
    const std::string& TableName() const { return _table; }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        ids.reserve(_rows.size());
        for (const Row& row : _rows) {
            ids.push_back(row.Id);
        }
        return ids;
    }

private:
    std::string _table;
    std::vector<Row> _rows;
    std::unordered_map<int, std::size_t> _index;
};

} // namespace Meta
