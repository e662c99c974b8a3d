// The one place the renderer reaches OpenGL: libepoxy resolves ES 3 and desktop GL 3.3 entry points alike;
// in the browser WebGL 2 is OpenGL ES 3.0, whose header emscripten provides.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
