#pragma once

namespace Engine {

// Holds SDL, SDL_image and SDL_ttf open for its lifetime. Video is only started when
// asked for, so an offscreen capture needs no display; asked for without a display, it
// is fatal rather than silently screenless.
class SdlLibrary {
public:
    explicit SdlLibrary(bool video);
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();
};

} // namespace Engine
