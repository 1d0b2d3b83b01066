/*
 * Loads a whole Ogg file into memory and opens it once to work out the length; no samples are
 * kept.
 */
#include "Engine/audio/AudioClip.h"

#include "Engine/audio/OggReader.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::string file = Assets::Resolve(path, {".ogg"});
    auto clip = std::make_shared<AudioClip>();
    // "music/theme.ogg" gets the name "music/theme".
    clip->_name = file.substr(0, file.rfind('.'));
    clip->_bytes = std::make_shared<const std::string>(Assets::ReadFile(file));
    try {
        const OggReader reader(clip->_bytes);
        clip->_length = static_cast<float>(reader.Frames()) / static_cast<float>(reader.SampleRate());
    } catch (const std::runtime_error& error) {
        // Only the reader's errors are wrapped here, to put the file's name in front.
        throw AssetError(file + ": " + error.what());
    }
    return clip;
}

}  // namespace Kestrane
