// Steps every animator and fires their clip events. (Stub: the animation module fills this in.)
#pragma once

namespace bl {

class AnimatorSystem {
public:
    void update(float deltaTime);
};

}  // namespace bl
