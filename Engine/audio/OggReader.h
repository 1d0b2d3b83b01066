#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace Kestrane {

/// Decodes an Ogg Vorbis file that is held in memory to 16-bit samples, channels interleaved.
class OggReader {
public:
    /// Throws `std::runtime_error` unless `bytes` are a mono or stereo Ogg Vorbis file.
    explicit OggReader(std::shared_ptr<const std::string> bytes);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int64_t Frames() const;

    /// Returns how many samples it wrote, which is fewer than there is room for only at the end of the file.
    size_t Read(std::span<int16_t> samples);
    void Rewind();

private:
    std::shared_ptr<const std::string> _bytes;
    int64_t _cursor = 0;
    std::unique_ptr<OggVorbis_File> _file;
    int _channels = 0;
    int _sampleRate = 0;
};

}  // namespace Kestrane
