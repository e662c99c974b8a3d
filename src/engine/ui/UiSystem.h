// Lays out interface rectangles before picking and drawing. (Stub: the interface module fills this in.)
#pragma once

namespace bl {

class Scene;

class UiSystem {
public:
    void layout(Scene& scene);
};

}  // namespace bl
