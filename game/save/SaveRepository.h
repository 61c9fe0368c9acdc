#pragma once

#include "engine/core/Object.h"
#include "game/save/SaveBackups.h"
#include "game/save/SaveData.h"
#include "game/services/Generation.h"
#include "game/services/ICloudSave.h"
#include "game/services/ISaveWriter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class World;
}

namespace Save {

class PlayerState;
class SaveTimer;

// Turns the player state into the save text and back, keeps it in the local file (a
// guest) or hands it to the cloud (signed in), and decides when to save.
class SaveRepository {
public:
    static constexpr double DeferredSaveSeconds = 120;

    static constexpr const char* BackupFolderName = "backups";

    // Removes what writes killed mid-way left in the user folder.
    SaveRepository(PlayerState& state, Engine::World& world);
    SaveRepository(const SaveRepository&) = delete;
    SaveRepository& operator=(const SaveRepository&) = delete;
    ~SaveRepository();

    static SaveRepository& Instance();

    bool IsGoogle() const { return _save && _save->IsGoogle(); }
    bool HasSave() const { return _save != nullptr; }
    SaveData& GetSaveData();
    bool ShouldSave() const { return shouldSave; }
    bool IsSaveWaiting() const { return _isSaveWaiting; }
    std::filesystem::path FilePath() const;

    std::string GetSaveString() const;
    std::vector<std::uint8_t> GetSave() const;
    bool HaveGuestData() const;
    // Loads the local file, or starts a new player when there is none or it is unreadable.
    void SetGuestData();
    // Loads the cloud bytes, or signs the guest in / starts a new signed-in player when
    // the cloud is empty. Returns whether anything was applied: cloud data that cannot be
    // decoded changes nothing, and cloud data arriving in the lobby is only offered to
    // the lobby's handler (which asks the player) and not applied.
    bool SetGoogleData(const std::vector<std::uint8_t>& data);
    void SetLobbyCloudDataHandler(std::function<void()> handler) { _lobbyCloudData = std::move(handler); }

    // The copies of the last saves of the local file, each made once its save is on disk.
    const SaveBackups& Backups() const { return _backups; }
    // The decoded state of a listed backup; nothing for any other name or one that does
    // not decode.
    std::unique_ptr<SaveData> ReadBackup(const std::string& name) const;
    // Puts a listed backup in place of the player's save, once it is known to decode, and
    // saves nothing more in this run (as Clear), so the caller restarts the app and the
    // next start loads it. A guest's backup replaces the save file. For a signed-in
    // player, whose next start loads the cloud, it becomes the cloud's save (as that
    // player's). `answer` runs once, at once or when the cloud has answered, with whether
    // the backup is in place; on false nothing changed and saving goes on (a backup not
    // listed or not decoding, a file that cannot be written, a cloud that refuses).
    void RestoreBackup(const std::string& name, std::function<void(bool restored)> answer);

    // A deferred save: one write 120 s of game time after the first request.
    void Save();
    // Returns false when the file could not be written or the cloud refused the save at
    // once (the previous copy is kept and the save retried after the usual wait). The
    // file is written off the main loop: SaveDone follows once the newest state handed
    // to the writer is on disk.
    bool SaveImmediate(bool forceSave);
    void SaveDone();
    // Runs `action` once a save asked for from now on has completed.
    void SetSaveDoneAction(std::function<void()> action);
    // Nothing is saved any more in this run: the pending save is dropped, every later
    // request is ignored, and a write still under way ends before this returns.
    void Clear();
    // Quitting or restarting saves only outside the login scene and before Clear().
    bool ShouldSaveOnQuit() const;

    // The decoded state of a saved file: nothing when absent, empty or unreadable;
    // `unreadable` tells the last two apart from absence.
    std::unique_ptr<SaveData> GetPersistentData(const std::filesystem::path& file, bool& unreadable) const;
    // Reads save text as a player state over a new player; throws on a damaged save.
    std::unique_ptr<SaveData> ReadSaveText(const std::string& json) const;

private:
    // Makes `save` the state; the one it replaces stays alive (and unchanged) for the run,
    // so views still attached to its records can detach safely.
    void Replace(std::unique_ptr<SaveData> save);
    void FinishLoad();
    void CloudSaveAnswered(const Services::ICloudSave::Failure& failure);
    void FileSaveAnswered(const Services::ISaveWriter::Failure& failure, std::uint64_t write, const std::string& text);
    void KeepBackup(std::string text);
    bool RestoreToFile(const std::string& name, const std::string& text);
    void RestoreToCloud(const std::string& name, SaveData& restored, std::function<void(bool)> answer);
    // False when the unreadable file is still there and could not be copied aside.
    bool KeepUnreadableFile();
    SaveTimer& Timer();

    PlayerState& _state;
    Engine::World& _world;
    std::unique_ptr<SaveData> _save;
    std::vector<std::unique_ptr<SaveData>> _replaced;
    bool shouldSave = true;
    bool _isSaveWaiting = false;
    std::function<void()> _afterSave;
    std::function<void()> _lobbyCloudData;
    Engine::Ref<SaveTimer> _timer;
    // An unreadable file found at load, kept aside before the first save replaces it.
    bool _keepUnreadable = false;
    // A guest who signed in keeps the local file until the cloud holds the state.
    bool _removeGuestFileOnCommit = false;
    SaveBackups _backups;
    // File writes handed to the writer, and the first that completes the after-save
    // action: an earlier write still under way holds an older state.
    std::uint64_t _fileWrites = 0;
    std::uint64_t _afterSaveFrom = 0;
    // Answers of the writer that come after this is gone are dropped.
    Services::Generation _writerAnswers;
};

} // namespace Save
