#pragma once

#include "game/services/IUpdateService.h"
#include "game/services/ServiceAnswers.h"

#include <filesystem>

namespace Services {

// The update service on this machine: the newest published version code is the
// number in a file of the data folder, compared with the build's. The immediate
// update only reports how it ended; nothing is ever downloaded or run. Injected
// faults: "updateInfo" (any status fails the request), "startUpdate" (cancelled
// reports cancelled, any other status failed).
class LocalUpdateService final : public IUpdateService {
public:
    LocalUpdateService(std::filesystem::path versionFile, int buildVersionCode, ServiceAnswers answers)
        : _versionFile(std::move(versionFile))
        , _buildVersionCode(buildVersionCode)
        , _answers(std::move(answers))
    {
    }

    void GetUpdateInfo(std::function<void(UpdateInfo)> answer) override;
    void StartImmediateUpdate(const UpdateInfo& info, std::function<void(UpdateOutcome)> answer) override;

private:
    std::filesystem::path _versionFile;
    int _buildVersionCode;
    ServiceAnswers _answers;
};

} // namespace Services
