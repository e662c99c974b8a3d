// The interface in front of the room kept as a picture of its own while it rests: an interface that stacks many layers
// of rounded boxes, glyphs and icons costs more to shape again every frame than one finished picture laid over the
// room. The layer is used only where it pays (the interface's quads fill their box three times over) and only once
// the same interface has been drawn twice in a row, so an animated one is drawn as before.
// The picture holds premultiplied colour, so laying it over the room gives what drawing straight onto it gives (to
// a step of 8-bit rounding, two where several see-through quads lie on one another).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/InterfaceFrame.h"
#include "platform/sdl/render/RenderTarget.h"
#include "platform/sdl/render/ShaderProgram.h"

namespace bl {

class InterfaceLayer {
public:
    // Its program and picture are made when first drawn into.
    InterfaceLayer() = default;
    ~InterfaceLayer();
    InterfaceLayer(const InterfaceLayer&) = delete;
    InterfaceLayer& operator=(const InterfaceLayer&) = delete;

    // What to do with this frame's interface, given its fingerprint and the quads it draws.
    enum class Use {
        Direct,  // draw it straight onto the picture
        Redraw,  // draw it into the layer (begin … end), then lay the layer over the picture
        Reuse,   // the layer holds it already: lay it over the picture
    };
    Use plan(uint64_t signature, std::span<const ScreenVertex> quads, bool hasShapes, glm::ivec2 size);
    // Binds the layer, cleared to transparent, as the target of the interface's draws.
    bool begin(glm::ivec2 size);
    // Lays the layer over target's picture, where the interface drew.
    void composite(GLuint target, glm::ivec2 size);
    // The next plan draws directly (the layer's content is unknown).
    void forget() { held_.reset(), lastSeen_.reset(); }

    // The share of the screen rectangle that quads cover, counting every layer of them: how often the interface
    // fills its own area. Exposed for tests.
    static double overdraw(std::span<const ScreenVertex> quads, PixelRect& box, glm::ivec2 size);

private:
    bool setUp(std::string& error);

    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<ShaderProgram> program_;
    GLuint emptyVertexArray_ = 0;
    bool refused_ = false;  // GL would not make its program or picture: always drawn directly
    std::optional<uint64_t> held_, lastSeen_;
    PixelRect box_;  // where the layer has anything, bottom-left pixels; empty: the whole screen
};

}  // namespace bl
