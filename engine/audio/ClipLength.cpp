/*
 * Reads the whole file into memory and works out its playing time from a few header fields. The
 * tags at the front choose the path: WAV divides the size of its samples by the bytes per second,
 * Ogg Vorbis divides the last page's sample count by the sample rate. A file that matches neither
 * ends in Unreadable, which does not return.
 */
#include "engine/audio/ClipLength.h"

#include "engine/core/Fatal.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

using Bytes = std::vector<unsigned char>;

// Goes from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint64_t LittleEndian(const Bytes& bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// The size is tested first, so a tag that would run past the end is simply not there.
bool HasTag(const Bytes& bytes, std::size_t at, std::string_view tag)
{
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

[[noreturn]] void Unreadable(const std::filesystem::path& file, std::string_view why)
{
    Fatal("cannot read audio clip '{}': {}", file.string(), why);
}

// RIFF chunks after the 12-byte header: "fmt " gives the bytes per second, "data"
// the size of the samples.
double WavLength(const Bytes& bytes, const std::filesystem::path& file)
{
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        if (HasTag(bytes, at, "fmt ") && at + 16 <= bytes.size()) {
            bytesPerSecond = LittleEndian(bytes, at + 16, 4);
        } else if (HasTag(bytes, at, "data")) {
            // The format chunk has to come before the samples; without it the division below would
            // be by zero.
            if (bytesPerSecond == 0) {
                Unreadable(file, "WAV without a format before its samples");
            }
            // For example, 176400 bytes at 88200 bytes per second last 2 seconds.
            return static_cast<double>(size) / static_cast<double>(bytesPerSecond);
        }
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    Unreadable(file, "WAV without samples");
}

// The first page carries the identification header with the sample rate; the last
// page's granule position is the number of samples in the stream.
double OggLength(const Bytes& bytes, const std::filesystem::path& file)
{
    if (bytes.size() < 28) {
        Unreadable(file, "Ogg file too short");
    }
    // Byte 26 holds the number of segments, and a table with one byte for each follows the 27-byte
    // page header. With one segment the packet starts at byte 28.
    const std::size_t packet = 27 + bytes[26];
    if (!HasTag(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size()) {
        Unreadable(file, "Ogg file without a Vorbis stream");
    }
    const std::uint64_t rate = LittleEndian(bytes, packet + 12, 4);
    // Searches backwards, so the first page found is the last in the file. It starts 14 bytes
    // before the end, where the 8-byte granule position at offset 6 still fits. A rate of 0 skips
    // the loop and ends in the fatal below.
    for (std::size_t at = bytes.size() - 14; rate > 0; --at) {
        if (HasTag(bytes, at, "OggS")) {
            return static_cast<double>(LittleEndian(bytes, at + 6, 8)) / static_cast<double>(rate);
        }
        // `at` is unsigned, so a step below 0 would wrap around to a huge offset.
        if (at == 0) {
            break;
        }
    }
    Unreadable(file, "Ogg file without a final page");
}

} // namespace

double ClipLength(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Unreadable(file, "cannot open it");
    }
    const Bytes bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
        return WavLength(bytes, file);
    }
    if (HasTag(bytes, 0, "OggS")) {
        return OggLength(bytes, file);
    }
    Unreadable(file, "neither WAV nor Ogg Vorbis");
}

} // namespace Engine
