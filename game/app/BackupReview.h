#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

// Build index of the save backup review: it enters the lobby with the current save,
// opens the settings with the backup list shown at 1 s (a screenshot after 2 s shows
// it) and presses the newest backup at 3 s, which asks before restoring (after 4 s the
// question shows; nothing is restored). The list is that of the user folder: each save
// of an earlier run left one.
inline constexpr int BackupReviewSceneIndex = 170;

void BuildBackupReviewScene(Engine::World& world, Engine::Scene& scene);

} // namespace App
