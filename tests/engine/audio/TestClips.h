/*
 * Builds small audio files in memory, byte by byte, so that a test can choose their exact shape.
 * Both clip builders append to one Bytes buffer through the little-endian and tag helpers, and
 * WriteFile puts such a buffer on disk. The length fields in the headers follow from the
 * arguments, so a test knows beforehand which duration a reader has to report.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

using Bytes = std::vector<unsigned char>;

// Appends the low `size` bytes of `value`, lowest first: 8000 (0x1F40) in 4 bytes becomes 40 1F 00
// 00. Higher bytes are dropped, and `size` must not exceed 8, the width of `value`.
inline void PutLittleEndian(Bytes& out, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

inline void PutTag(Bytes& out, const std::string& tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

struct WavShape {
    int sampleRate = 8000;
    int channels = 1;
    // The sample loop writes one byte per sample at 8 bits and two bytes at 16.
    int bitsPerSample = 16;
    double seconds = 0.5;
    // An extra chunk of this odd size before the samples (0: none).
    int extraChunkSize = 0;
};

// A PCM WAV of a quiet 440 Hz tone.
inline Bytes MakeWav(const WavShape& shape)
{
    const int bytesPerSample = shape.bitsPerSample / 8;
    const auto frames = static_cast<std::uint64_t>(std::llround(shape.seconds * shape.sampleRate));
    // The default shape gives 4000 frames of 2 bytes, so 8000 bytes.
    const std::uint64_t dataSize = frames * static_cast<std::uint64_t>(shape.channels * bytesPerSample);
    Bytes out;
    PutTag(out, "RIFF");
    PutLittleEndian(out, 0, 4); // patched below
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, static_cast<std::uint64_t>(shape.channels), 2);
    PutLittleEndian(out, static_cast<std::uint64_t>(shape.sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint64_t>(shape.sampleRate * shape.channels * bytesPerSample), 4);
    PutLittleEndian(out, static_cast<std::uint64_t>(shape.channels * bytesPerSample), 2);
    PutLittleEndian(out, static_cast<std::uint64_t>(shape.bitsPerSample), 2);
    if (shape.extraChunkSize > 0) {
        PutTag(out, "LIST");
        PutLittleEndian(out, static_cast<std::uint64_t>(shape.extraChunkSize), 4);
        // RIFF chunks are padded to an even length, but the size field leaves the pad byte out:
        // size 3 writes 4 bytes. A reader that skips only the stated size lands one byte before
        // the "data" tag.
        out.insert(out.end(), static_cast<std::size_t>(shape.extraChunkSize + (shape.extraChunkSize & 1)), 'x');
    }
    PutTag(out, "data");
    PutLittleEndian(out, dataSize, 4);
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        const double wave
            = 0.2 * std::sin(2.0 * 3.14159265358979 * 440.0 * static_cast<double>(frame) / shape.sampleRate);
        for (int channel = 0; channel < shape.channels; ++channel) {
            if (bytesPerSample == 1) {
                // 8-bit WAV samples are unsigned with silence at 128, so this tone stays between
                // 103 and 153.
                out.push_back(static_cast<unsigned char>(128 + std::lround(wave * 127)));
            } else {
                // Going through int16_t keeps the two's complement form: -1 widens to all ones and
                // its low two bytes are FF FF.
                PutLittleEndian(
                    out, static_cast<std::uint64_t>(static_cast<std::int16_t>(std::lround(wave * 32767))), 2);
            }
        }
    }
    // The RIFF size excludes the first 8 bytes, the tag and this field itself, and is known only
    // once the samples are in. The default clip has 8044 bytes, so 8036 is stored.
    const std::uint64_t riffSize = out.size() - 8;
    for (int i = 0; i < 4; ++i) {
        out[4 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(riffSize >> (8 * i));
    }
    return out;
}

// Ogg pages carrying only what a length reader looks at: a first page whose packet is
// a Vorbis identification header, then a last page with the final granule position.
inline Bytes MakeOggHeaders(int sampleRate, std::uint64_t totalSamples)
{
    Bytes out;
    auto page = [&out](std::uint64_t granule, const Bytes& packet) {
        PutTag(out, "OggS");
        out.push_back(0); // version
        out.push_back(0); // header type
        PutLittleEndian(out, granule, 8);
        PutLittleEndian(out, 1, 4); // stream serial
        PutLittleEndian(out, 0, 4); // page number
        PutLittleEndian(out, 0, 4); // checksum (not read)
        out.push_back(1); // one segment
        // A single length byte covers the whole packet, so a packet must stay below 255 bytes; the
        // ones built here have 30 or 40.
        out.push_back(static_cast<unsigned char>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    Bytes identification { 1 };
    PutTag(identification, "vorbis");
    PutLittleEndian(identification, 0, 4); // version
    identification.push_back(2); // channels
    PutLittleEndian(identification, static_cast<std::uint64_t>(sampleRate), 4);
    identification.insert(identification.end(), 12, 0); // bit rates
    identification.push_back(0xb8);
    identification.push_back(1);
    page(0, identification);
    // A reader that stops at this page instead of the last one would report half the length.
    page(totalSamples / 2, Bytes(40, 0x55));
    page(totalSamples, Bytes(30, 0x55));
    return out;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps sample bytes that equal a newline from being translated on platforms that
    // do so.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Testing
