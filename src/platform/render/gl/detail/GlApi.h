#pragma once
// OpenGL 3.3 core entry points. Linux's libGL exports them all, so no loader is needed; this
// header is private to the renderer (GL types never reach game code).

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
