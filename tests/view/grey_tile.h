#pragma once
// The solid mode's tile as one even grey, so a drawn pixel tells the light it was drawn with.
#include <GL/gl.h>

#include "view/scene.h"

namespace vm::test {

inline void UploadGreySolidTile(GLubyte grey) {
    const GLubyte tile[2 * 2 * 3] = {grey, grey, grey, grey, grey, grey, grey, grey, grey, grey, grey, grey};
    glBindTexture(GL_TEXTURE_2D, view::kSolidTextureName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, tile);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace vm::test
