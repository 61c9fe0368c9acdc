#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

// A colour channel from 0..1 as a byte, clamped.
inline std::uint8_t ChannelByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// A texture's colour and alpha modulation, set in one call.
inline void Modulate(SDL_Texture* texture, float r, float g, float b, float a)
{
    SDL_SetTextureColorMod(texture, ChannelByte(r), ChannelByte(g), ChannelByte(b));
    SDL_SetTextureAlphaMod(texture, ChannelByte(a));
}

} // namespace Engine
