/*
 * Answers update requests from a version number in a text file. Both methods follow one path:
 * Begin opens the call and tells whether a fault refuses it, the result is worked out at once, and
 * Later takes the callback together with a copy of that result.
 */
#include "game/services/LocalUpdateService.h"

#include "engine/core/FileSystem.h"

#include <spdlog/spdlog.h>

#include <charconv>

namespace Services {

void LocalUpdateService::GetUpdateInfo(std::function<void(UpdateInfo)> answer)
{
    const auto call = _answers.Begin("updateInfo");
    UpdateInfo info;
    if (!call.Refused) {
        info.Succeeded = true;
        info.Availability = UpdateAvailability::NotAvailable;
        // No file means nothing has been published, which is a successful answer.
        if (std::filesystem::exists(_versionFile)) {
            const auto text = Engine::ReadFile(_versionFile);
            std::string_view digits = text ? std::string_view(*text) : std::string_view();
            while (!digits.empty() && (digits.back() == '\n' || digits.back() == ' ' || digits.back() == '\r')) {
                digits.remove_suffix(1);
            }
            int published = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), published);
            // The whole trimmed text must be one number. For build 12, "13" with a line end offers
            // an update, "12" offers none, and "13a" or an empty file fails the request.
            if (!text || error != std::errc() || end != digits.data() + digits.size()) {
                spdlog::warn("available version file {} is unreadable", _versionFile.string());
                info.Succeeded = false;
            } else {
                info.AvailableVersionCode = published;
                if (published > _buildVersionCode) {
                    info.Availability = UpdateAvailability::Available;
                }
            }
        }
    }
    _answers.Later(call, [answer = std::move(answer), info] { answer(info); });
}

void LocalUpdateService::StartImmediateUpdate(const UpdateInfo& info, std::function<void(UpdateOutcome)> answer)
{
    const auto call = _answers.Begin("startUpdate");
    UpdateOutcome outcome = UpdateOutcome::Installed;
    // A refusal is looked at first, so an injected cancel is reported even when no update is
    // available.
    if (call.Refused) {
        outcome = call.Status == ServiceStatus::Cancelled ? UpdateOutcome::Cancelled : UpdateOutcome::Failed;
    } else if (info.Availability != UpdateAvailability::Available) {
        outcome = UpdateOutcome::Failed;
    }
    _answers.Later(call, [answer = std::move(answer), outcome] { answer(outcome); });
}

} // namespace Services
