#pragma once

#include "game/meta/Dictionary.h"

#include <set>
#include <string>
#include <vector>

namespace Meta {

class DesignData;

// The rules across design tables that the game relies on but that no single sheet
// can show: references between tables, ranges, orders and the text ids the code
// uses. Run() loads every table and reports every broken rule, one line each.
class DataCheck {
public:
    explicit DataCheck(DesignData& data);

    std::vector<std::string> Run();

private:
    // The table, or null (reported) when it cannot be loaded.
    template <typename Row> const Dictionary<Row>* Load();

    template <typename... Args> void Report(fmt::format_string<Args...> format, Args&&... args)
    {
        _problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckHeroes();
    void CheckLadders();
    void CheckRewards();
    void CheckShop();
    void CheckAI();
    void CheckTraits();
    void CheckTexts();
    void CheckBase();

    DesignData& _data;
    std::vector<std::string> _problems;
    std::set<std::string> _unavailable; // tables that failed to load, reported once
};

} // namespace Meta
