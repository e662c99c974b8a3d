// The vertex shader of the passes over the whole picture: one triangle that covers the screen, without vertex
// buffers (draw three vertices with an empty vertex array), passing on where each pixel lies as vUv (0 … 1).
#pragma once

namespace bl {

constexpr const char* kFullScreenTriangle = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace bl
