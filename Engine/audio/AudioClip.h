#pragma once

#include <memory>
#include <string>

namespace Kestrane {

/// An Ogg Vorbis file, as an asset. A short clip is decoded when it is first heard; a long one is streamed every time.
class AudioClip {
public:
    /// Throws an `AssetError` that names the file when it is missing or corrupt.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Name() const { return _name; }  ///< The resource path without its extension, so no two clips share one.
    float Length() const { return _length; }           ///< Seconds at pitch 1.
    bool IsStreamed() const { return _length > LongestUnstreamed; }
    const std::shared_ptr<const std::string>& Bytes() const { return _bytes; }

private:
    static constexpr float LongestUnstreamed = 6;  ///< Seconds.

    std::string _name;
    float _length = 0;
    std::shared_ptr<const std::string> _bytes;
};

}  // namespace Kestrane
