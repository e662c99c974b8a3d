// Where `tap NAME` touches the screen, and whether a player touching there would hit NAME: the centre of
// the object's collider (or of its interface rectangle) seen through the main camera, checked against
// what picking finds at that pixel.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace bl {

class ScriptContext;

struct TapPlan {
    glm::vec2 pixel{0.0f};
    std::string problem;  // empty: a tap at pixel lands on the object
    bool ok() const { return problem.empty(); }
};

class TapPlanner {
public:
    static TapPlan plan(ScriptContext& context, std::string_view name);
};

}  // namespace bl
