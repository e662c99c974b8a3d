// The room as last drawn (the background colour, the backdrop canvas, the room's shapes and particles) kept as a
// picture between frames. Most frames change little of it: a blinking light, a wisp of steam. Only the screen
// rectangle around what changed, where it was and where it is now, is drawn again; a new camera, screen size or
// backdrop draws it all. Every part is drawn again inside that rectangle, so the picture is the one a whole redraw
// gives there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/render/InterfaceFrame.h"
#include "platform/sdl/render/RenderTarget.h"

namespace bl {

class RoomLayer {
public:
    // One room shape or particle, in drawing order: what it is drawn from and the pixels it can touch (bottom-left
    // origin; an empty rectangle for nothing on screen).
    struct Part {
        uint64_t fingerprint = 0;
        PixelRect area;
    };
    struct Plan {
        enum class Kind {
            Keep,   // the picture holds this frame's room already
            Patch,  // draw again inside area only
            Whole,  // draw it all
        };
        Kind kind = Kind::Whole;
        PixelRect area;
    };

    // What to draw for this frame's room: whole is the fingerprint of what all of it depends on (camera, size,
    // colour, backdrop), parts its pieces in drawing order. Remembers them as what the picture holds once drawn as
    // planned.
    Plan plan(uint64_t whole, std::vector<Part> parts, glm::ivec2 size);
    // The picture, sized to size; null (and a note in problem) when GL refuses it. A new size forgets the content.
    RenderTarget* target(glm::ivec2 size, std::string& problem);
    // The next plan draws the whole room (the picture's content is unknown).
    void forget() { whole_.reset(); }

    // The pixels a unit primitive placed by world can touch, seen through viewProjection onto a screen of size.
    static PixelRect areaOf(const glm::mat4& viewProjection, const glm::mat4& world, glm::vec2 size);
    // The pixels covered by points (in pixels), one pixel round.
    static PixelRect areaAround(std::span<const glm::vec2> points, glm::vec2 size);

private:
    std::unique_ptr<RenderTarget> target_;
    std::optional<uint64_t> whole_;
    std::vector<Part> parts_;
};

}  // namespace bl
