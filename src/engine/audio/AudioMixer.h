// Our software mixer: groups with exposed dB parameters, sources rendered into the output device.
// (Stub: the audio module fills this in.)
#pragma once

namespace bl {

class AudioMixer {
public:
};

}  // namespace bl
