#pragma once

#include <filesystem>

namespace Engine {

// The playing time of a WAV (PCM) or Ogg Vorbis file in seconds, read from its
// headers without decoding. Fatal, naming the file, for anything else.
double ClipLength(const std::filesystem::path& file);

} // namespace Engine
