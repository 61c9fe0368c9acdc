#pragma once

#include <array>

namespace Meta {

// Every text id that the game's code asks the String table for by number (rather than
// through a table row). The data check requires each to exist, non-empty, in both
// languages; add an id here when code starts using it.
// clang-format off
inline constexpr std::array ReferencedTextIds{
    23, 26, 36, 37, 42,                               // trait level, hero level, max level, reminder, mission done
    219, 221, 222, 225, 226, 227,                     // shop and reward labels
    263, 264, 265, 266, 267, 268, 271, 274,           // battle pass, durations
    281, 282, 283, 285, 316,                          // daily reward, piggy bank, no spell
    401, 402, 403, 404, 405,                          // trait screen
    552, 704, 721, 722, 723,                          // network wait, level-up and tier-up announcements
    802, 803, 805, 806, 821, 944,                     // result screen, matching, play button
    4205, 4206, 4207,                                 // spell announcements
    6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008,   // refusals
    6009, 6010, 6011, 6013, 6014, 6015, 6016, 6017,
    6018, 6019, 6020, 6021,
    6022, 6023, 6024, 6025, 6026, 6028, 6029, 6030,   // sign-in and cloud save
    6031,                                             // restart countdown
    7001, 7002, 7003, 7004, 7005, 7006, 7007,         // tutorial steps
    7008, 7009, 7010, 7011, 7012, 7013, 7014,
    8005, 8006,                                       // saving, restart after a long pause
    8203, 8205, 8206, 8208,                           // save backups
    8301, 8302,                                       // hero stat sheet
    8320, 8321, 8322, 8323, 8324, 8325,               // skill numbers
    8330, 8331, 8332, 8333, 8334, 8335, 8336, 8337,
    8340, 8341, 8342, 8343, 8350, 8351, 8352, 8353, 8354,
    8401, 8402, 8403, 8404, 8407, 8408, 8409, 8410,   // battle hero panel
    9406, 9407, 9410, 9411, 9412, 9413, 9414, 9415,   // accessibility popup
    9416, 9417, 9418,
};
// clang-format on

} // namespace Meta
