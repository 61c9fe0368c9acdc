/*
 * Loads the player state from the local file or from cloud bytes, and decides when and where it is
 * written back. A load decrypts the text, reads it over a new player, makes it current through
 * Replace and ends in FinishLoad. Save starts one deferred write; SaveImmediate encodes the state
 * and hands it to the cloud or the file writer. Their answers come back through CloudSaveAnswered
 * and FileSaveAnswered, which either ask for a retry or end in SaveDone. The flag shouldSave gates
 * both save methods, and Clear switches it off before a restored backup is left for the next
 * start.
 */
#include "game/save/SaveRepository.h"

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/save/PlayerState.h"
#include "game/save/RangeFix.h"
#include "game/save/SaveCipher.h"
#include "game/save/SaveTimer.h"
#include "game/values/Scene.h"
#include "game/values/Version.h"

#include <date/date.h>
#include <spdlog/spdlog.h>

namespace Save {

SaveRepository::SaveRepository(PlayerState& state, Engine::World& world)
    : _state(state)
    , _world(world)
    , _backups(world.GetSettings().userDataDir / BackupFolderName)
{
    // Saves are written to the first folder and their backups to the second, so an unfinished
    // write can have left something in either.
    for (const auto& folder : { world.GetSettings().userDataDir, _backups.Folder() }) {
        for (const std::string& name : Engine::RemoveLeftoverTemporaries(folder)) {
            spdlog::info("removed {}, left by a write that did not finish", (folder / name).string());
        }
    }
}

SaveRepository::~SaveRepository()
{
    // The timer's object may outlive this (it is the world's); it must not call back.
    if (SaveTimer* timer = _timer.Get()) {
        timer->Cancel();
        _world.Destroy(timer->GetGameObject());
    }
}

SaveRepository& SaveRepository::Instance()
{
    return PlayerState::Current().GetSaveRepository();
}

SaveData& SaveRepository::GetSaveData()
{
    if (!_save) {
        Engine::Fatal("player data used before a save was loaded");
    }
    return *_save;
}

std::filesystem::path SaveRepository::FilePath() const
{
    return _world.GetSettings().userDataDir / "save";
}

namespace {

std::string EncodeSave(const SaveData& save)
{
    Json json = save.ToJson();
    // Which build wrote the save; nothing reads it back, it is there for people.
    json["_gameVersion"] = Values::Version::Name();
    return SaveCipher::Encrypt(json.dump(2));
}

} // namespace

std::string SaveRepository::GetSaveString() const
{
    if (!_save) {
        Engine::Fatal("no player state to save");
    }
    return EncodeSave(*_save);
}

std::vector<std::uint8_t> SaveRepository::GetSave() const
{
    const std::string text = GetSaveString();
    return { text.begin(), text.end() };
}

// Tells only that the file exists: one that cannot be decoded counts as well.
bool SaveRepository::HaveGuestData() const
{
    return std::filesystem::exists(FilePath());
}

std::unique_ptr<SaveData> SaveRepository::ReadSaveText(const std::string& json) const
{
    const Json parsed = Json::parse(json);
    auto save = std::make_unique<SaveData>();
    // The new player is set up first and the saved values are read over it; the other order would
    // reset what was just loaded. Malformed text has already thrown at the parse, and both callers
    // catch that.
    save->InitUserData(_state.GetClock(), false);
    save->FromJson(parsed);
    return save;
}

std::unique_ptr<SaveData> SaveRepository::GetPersistentData(const std::filesystem::path& file, bool& unreadable) const
{
    unreadable = false;
    if (!std::filesystem::exists(file)) {
        return nullptr;
    }
    // Set before the first attempt, so each failing return below reports a file that is there but
    // unusable. It is cleared only once the whole text has been read as a state.
    unreadable = true;
    const auto text = Engine::ReadFile(file);
    if (!text) {
        spdlog::warn("save file {} could not be read", file.string());
        return nullptr;
    }
    std::string error;
    const auto json = SaveCipher::Decrypt(*text, error);
    if (!json) {
        spdlog::warn("save file {} could not be decoded: {}", file.string(), error);
        return nullptr;
    }
    if (json->empty()) {
        spdlog::warn("save file {} holds no player state", file.string());
        return nullptr;
    }
    try {
        auto save = ReadSaveText(*json);
        unreadable = false;
        return save;
    } catch (const std::exception& failure) {
        spdlog::warn("save file {} is not a player state: {}", file.string(), failure.what());
        return nullptr;
    }
}

void SaveRepository::SetGuestData()
{
    bool unreadable = false;
    auto save = GetPersistentData(FilePath(), unreadable);
    if (!save) {
        save = std::make_unique<SaveData>();
        save->InitUserData(_state.GetClock(), false);
        // A missing file gives false here and a damaged one gives true, so only the damaged one is
        // copied aside before the first file save.
        _keepUnreadable = unreadable;
    }
    Replace(std::move(save));
    FinishLoad();
}

bool SaveRepository::SetGoogleData(const std::vector<std::uint8_t>& data)
{
    // Only cloud data with content is held back in this scene; an empty cloud goes on below, so a
    // guest can still sign in from here.
    if (!data.empty() && _world.GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene) {
        if (_lobbyCloudData) {
            _lobbyCloudData();
        }
        return false;
    }
    if (!data.empty()) {
        std::string error;
        const auto json
            = SaveCipher::Decrypt(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
        if (!json) {
            spdlog::warn("cloud save could not be decoded: {}", error);
            return false;
        }
        try {
            // Reading ends before Replace begins, so a throw leaves the current state in place.
            Replace(ReadSaveText(*json));
        } catch (const std::exception& failure) {
            spdlog::warn("cloud save is not a player state: {}", failure.what());
            return false;
        }
    } else if (_save) {
        // A guest signed in with an empty cloud: the guest's state moves to the cloud at
        // once, and the local file goes only when the cloud reports it holds the state.
        _save->GoogleLogin();
        _keepUnreadable = false;
        // Set before the save, because the cloud may answer inside SaveImmediate and
        // CloudSaveAnswered looks at this flag. It stays set through refused attempts until one
        // save is taken.
        _removeGuestFileOnCommit = true;
        SaveImmediate(true);
    } else {
        auto save = std::make_unique<SaveData>();
        save->InitUserData(_state.GetClock(), true);
        Replace(std::move(save));
    }
    FinishLoad();
    return true;
}

void SaveRepository::Replace(std::unique_ptr<SaveData> save)
{
    if (_save) {
        _replaced.push_back(std::move(_save));
    }
    _save = std::move(save);
}

// Every load that applied something ends here, with _save set. The range check follows the version
// check so that it also covers values changed there, and the user database is built last, from the
// corrected state.
void SaveRepository::FinishLoad()
{
    _save->GetCurrency().SetTimeAPI(_state.GetClock());
    _save->VersionCheck();
    RangeFix fix;
    _save->KeepInRange(fix);
    _state.BuildUserDB(*_save);
}

bool SaveRepository::ShouldSaveOnQuit() const
{
    return shouldSave && _world.GetScenes().GetActiveSceneIndex() != Values::Scene::loginScene;
}

// Creates the timer on first use, and again if the reference has become null. Its object is kept
// across scene loads, so a pending save survives a scene change.
SaveTimer& SaveRepository::Timer()
{
    if (SaveTimer* timer = _timer.Get()) {
        return *timer;
    }
    Engine::GameObject& holder = _world.CreateObject("SaveTimer");
    _world.DontDestroyOnLoad(holder);
    SaveTimer& timer = holder.AddComponent<SaveTimer>();
    _timer = &timer;
    return timer;
}

void SaveRepository::Clear()
{
    // Goes first: a write that fails while Finish() runs below asks Save() for a retry, and that
    // request must find saving switched off.
    shouldSave = false;
    _isSaveWaiting = false;
    if (SaveTimer* timer = _timer.Get()) {
        timer->Cancel();
    }
    // The caller may move or replace the file next: no write of this run may land after.
    _state.GetWriter().Finish();
}

void SaveRepository::Save()
{
    // Further requests during a wait do not extend it: requests at 0 s and 100 s give one write at
    // 120 s.
    if (!shouldSave || _isSaveWaiting) {
        return;
    }
    _isSaveWaiting = true;
    Timer().WaitAndDo(DeferredSaveSeconds, [this] { SaveImmediate(false); });
}

bool SaveRepository::SaveImmediate(bool forceSave)
{
    // Having nothing to do counts as success: saving is switched off, or an unforced call finds no
    // save waiting.
    if (!shouldSave || (!forceSave && !_isSaveWaiting)) {
        return true;
    }
    // Cleared first, so an after-save action may ask for the next save.
    _isSaveWaiting = false;
    // A forced save must also end the running wait. If that began at 0 s and a new request follows
    // at 70 s, the next save is due at 190 s; the old wait would fire at 120 s and cut the new one
    // short.
    if (SaveTimer* timer = _timer.Get()) {
        timer->Cancel();
    }
    if (IsGoogle()) {
        // A cloud that answers at once tells this caller; a later answer is handled when
        // it comes.
        auto taken = std::make_shared<std::optional<bool>>();
        // The result is shared with the callback because the answer may come after this method has
        // returned. Without an answer by then, the caller is told true.
        _state.GetCloud().SaveGame(GetSave(), [this, taken](const Services::ICloudSave::Failure& failure) {
            *taken = !failure;
            CloudSaveAnswered(failure);
        });
        return taken->value_or(true);
    }
    if (_keepUnreadable && !KeepUnreadableFile()) {
        // Writing now would destroy the only copy of what could not be read.
        Save();
        return false;
    }
    auto taken = std::make_shared<std::optional<bool>>();
    // Numbered before the writer is called, since the answer may arrive during that call. The
    // callback keeps its own copy of the text, so the backup holds what was written and not what
    // the state has become since.
    const std::uint64_t write = ++_fileWrites;
    std::string text = GetSaveString();
    _state.GetWriter().Write(FilePath(), text,
        _writerAnswers.Guard([this, taken, write, text](const Services::ISaveWriter::Failure& failure) {
            *taken = !failure;
            FileSaveAnswered(failure, write, text);
        }));
    return taken->value_or(true);
}

void SaveRepository::FileSaveAnswered(
    const Services::ISaveWriter::Failure& failure, std::uint64_t write, const std::string& text)
{
    if (failure) {
        spdlog::error("save not written to {}: {}; the previous file is kept and the save retried later",
            FilePath().string(), *failure);
        Save();
        return;
    }
    // If write 6 was handed over before the answer to write 5 came, 5 gets no backup and 6 does.
    if (write == _fileWrites) {
        // Only a state that no newer one has replaced yet is worth a copy.
        KeepBackup(text);
    }
    // With 4 writes handed over when the action was set, the first that completes it is 5; a late
    // answer to 4 leaves it waiting. After a failure the action also stays, and the retry has a
    // higher number.
    if (write >= _afterSaveFrom) {
        SaveDone();
    }
}

// Holds one action: a second call before the save completes replaces the first.
void SaveRepository::SetSaveDoneAction(std::function<void()> action)
{
    _afterSave = std::move(action);
    _afterSaveFrom = _fileWrites + 1;
}

// Backup writes are not counted in _fileWrites, so they neither complete the after-save action nor
// make a save look outdated. A failed backup is logged and not retried.
void SaveRepository::KeepBackup(std::string text)
{
    const auto savedAt = std::chrono::floor<std::chrono::seconds>(_state.GetClock().GetNow().Utc);
    const auto path = _backups.NextPath(savedAt);
    _state.GetWriter().Write(
        path, std::move(text), _writerAnswers.Guard([this, path](const Services::ISaveWriter::Failure& failure) {
            if (failure) {
                spdlog::warn("save backup {} not written: {}", path.string(), *failure);
                return;
            }
            // Old copies are pruned only after the new one is written, so a failed write costs
            // none of them.
            _backups.Prune();
        }));
}

std::unique_ptr<SaveData> SaveRepository::ReadBackup(const std::string& name) const
{
    const auto path = _backups.PathOf(name);
    if (!path) {
        return nullptr;
    }
    bool unreadable = false;
    return GetPersistentData(*path, unreadable);
}

void SaveRepository::RestoreBackup(const std::string& name, std::function<void(bool restored)> answer)
{
    const auto path = _backups.PathOf(name);
    if (!path) {
        spdlog::warn("no save backup named {}", name);
        answer(false);
        return;
    }
    bool unreadable = false;
    const auto text = Engine::ReadFile(*path);
    // Decoding proves the backup usable before anything is replaced. A guest's file then gets the
    // text exactly as read, while the cloud gets the decoded state encoded anew, because the
    // sign-in changes it.
    auto restored = text ? GetPersistentData(*path, unreadable) : nullptr;
    if (!restored) {
        spdlog::warn("save backup {} does not decode; nothing restored", name);
        answer(false);
        return;
    }
    if (IsGoogle()) {
        RestoreToCloud(name, *restored, std::move(answer));
        return;
    }
    answer(RestoreToFile(name, *text));
}

bool SaveRepository::RestoreToFile(const std::string& name, const std::string& text)
{
    Services::ISaveWriter& writer = _state.GetWriter();
    // What is under way lands first, so nothing written later replaces the backup.
    writer.Finish();
    // The callback writes to this local by reference, so the second Finish() has to end the write
    // before the result is read and the method returns.
    Services::ISaveWriter::Failure failure;
    writer.Write(FilePath(), text, [&failure](const Services::ISaveWriter::Failure& answer) { failure = answer; });
    writer.Finish();
    if (failure) {
        spdlog::error("save backup {} not restored: {}", name, *failure);
        return false;
    }
    spdlog::info("save backup {} restored; it loads at the next start", name);
    Clear();
    return true;
}

void SaveRepository::RestoreToCloud(const std::string& name, SaveData& restored, std::function<void(bool)> answer)
{
    // The next start signs the player in and loads the cloud, which would replace a
    // restored file at once: the backup goes to the cloud instead, as this player's.
    restored.GoogleLogin();
    const std::string text = EncodeSave(restored);
    // Saving stops first: the cloud takes writes in order, and no save of the state in
    // memory may follow the backup there.
    Clear();
    _state.GetCloud().SaveGame({ text.begin(), text.end() },
        _writerAnswers.Guard([this, name, answer = std::move(answer)](const Services::ICloudSave::Failure& failure) {
            if (failure) {
                spdlog::error("save backup {} not restored to the cloud: {}", name, *failure);
                // Clear() above has already dropped the pending save and stopped saving, so a
                // refusal has to switch it on again and start a new wait.
                shouldSave = true;
                Save();
                answer(false);
                return;
            }
            spdlog::info("save backup {} restored to the cloud; it loads at the next start", name);
            answer(true);
        }));
}

void SaveRepository::CloudSaveAnswered(const Services::ICloudSave::Failure& failure)
{
    if (failure) {
        spdlog::error("cloud save not taken: {}; the save is retried later", *failure);
        Save();
        return;
    }
    // Reached only when the cloud took the save; after a refusal the guest's file is still there.
    if (_removeGuestFileOnCommit) {
        _removeGuestFileOnCommit = false;
        // A local write still under way would bring the file back after the removal.
        _state.GetWriter().Finish();
        std::error_code removeError;
        std::filesystem::remove(FilePath(), removeError);
    }
    SaveDone();
}

bool SaveRepository::KeepUnreadableFile()
{
    if (!std::filesystem::exists(FilePath())) {
        _keepUnreadable = false;
        return true;
    }
    const Values::DateTime now = _state.GetClock().GetNow();
    // The name carries local time: 12:00 UTC with an offset of 120 minutes gives "T140000", and
    // without an offset it stays UTC. Rounding down to seconds keeps fractions out of the name; a
    // second copy within the same second overwrites the first.
    const auto local = now.Utc + now.Offset.value_or(std::chrono::minutes(0));
    auto kept = FilePath();
    kept += ".unreadable-" + date::format("%Y%m%dT%H%M%S", std::chrono::floor<std::chrono::seconds>(local));
    std::error_code error;
    std::filesystem::copy_file(FilePath(), kept, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        spdlog::error("unreadable save {} could not be kept as {} ({}); it is not replaced", FilePath().string(),
            kept.string(), error.message());
        // The flag stays set, so the next attempt to save tries the copy again before it writes.
        return false;
    }
    spdlog::warn("unreadable save kept as {}", kept.string());
    _keepUnreadable = false;
    return true;
}

void SaveRepository::SaveDone()
{
    if (!_afterSave) {
        return;
    }
    // Taken out and cleared before the call, so it runs once and the action may itself set a new
    // one.
    auto action = std::move(_afterSave);
    _afterSave = nullptr;
    action();
}

} // namespace Save
