// The keys the game listens to. Back is the phone's back key and the desktop's escape key.
#pragma once

namespace bl {

enum class Key { Back, Space, Enter, Count };

}  // namespace bl
