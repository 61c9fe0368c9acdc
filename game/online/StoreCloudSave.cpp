/*
 * Passes a save on to the store's game services, looked up at each call, and answers with an error
 * text when there are none.
 */
#include "game/online/StoreCloudSave.h"

#include "game/online/GooglePlayGameServiceAPI.h"

namespace Services {

void StoreCloudSave::SaveGame(const std::vector<std::uint8_t>& bytes, Answer answer)
{
    GooglePlayGameServiceAPI* games = GooglePlayGameServiceAPI::Instance(_world);
    if (games == nullptr) {
        answer(std::string("the store services are not running"));
        return;
    }
    games->SaveGame(bytes, std::move(answer));
}

} // namespace Services
