// The one place the renderer reaches OpenGL: libepoxy resolves ES 3 and desktop GL 3.3 entry points alike.
#pragma once

#include <epoxy/gl.h>
