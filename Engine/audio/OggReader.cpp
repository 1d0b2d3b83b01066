/*
 * Feeds vorbisfile from a shared string in memory through read, seek and tell callbacks that move
 * a cursor held in the reader. The constructor opens the stream and fixes the channel count and
 * rate. `Read` then decodes until the caller's buffer is full or the stream gives nothing more,
 * and `Rewind` starts it over.
 */
#include "Engine/audio/OggReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Kestrane {

OggReader::OggReader(std::shared_ptr<const std::string> bytes) : _bytes(std::move(bytes)), _file(std::make_unique<OggVorbis_File>()) {
    const auto read = [](void* out, size_t size, size_t count, void* source) {
        auto& self = *static_cast<OggReader*>(source);
        const size_t copied = self._bytes->copy(static_cast<char*>(out), size * count, static_cast<size_t>(self._cursor));
        self._cursor += static_cast<int64_t>(copied);
        return copied / size;
    };
    // The clamp keeps the cursor within the string, because `std::string::copy` throws when its
    // start lies past the end.
    const auto seek = [](void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<OggReader*>(source);
        const int64_t size = std::ssize(*self._bytes), from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self._cursor : size;
        self._cursor = std::clamp<int64_t>(from + offset, 0, size);
        return 0;
    };
    const auto tell = [](void* source) { return static_cast<long>(static_cast<OggReader*>(source)->_cursor); };
    // The callbacks receive `this` on every later call, so the reader has to stay at its address.
    // There is no close callback, since `_bytes` owns the data.
    if (ov_open_callbacks(this, _file.get(), nullptr, 0, {read, seek, nullptr, tell}) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");

    const vorbis_info& info = *ov_info(_file.get(), -1);
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.rate);
    if (_channels > 2) {
        // A constructor that throws never reaches the destructor, so the opened file is cleared
        // here.
        ov_clear(_file.get());
        throw std::runtime_error("more than two channels");
    }
}

OggReader::~OggReader() { ov_clear(_file.get()); }

// `ov_pcm_total` reports failure as a negative number, which becomes 0 frames.
int64_t OggReader::Frames() const { return std::max<int64_t>(0, ov_pcm_total(_file.get(), -1)); }

size_t OggReader::Read(std::span<int16_t> samples) {
    constexpr int BigEndian = std::endian::native == std::endian::big, Signed = 1;
    size_t written = 0;
    while (written < samples.size()) {
        const std::span<int16_t> rest = samples.subspan(written);
        // One call may decode far less than was asked for, and it counts in bytes, hence the loop
        // and the division below.
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), BigEndian,
                                   sizeof(int16_t), Signed, nullptr);
        // A gap in the data is no end: decoding goes on after it.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        written += static_cast<size_t>(bytes) / sizeof(int16_t);
    }
    return written;
}

void OggReader::Rewind() { ov_pcm_seek(_file.get(), 0); }

}  // namespace Kestrane
