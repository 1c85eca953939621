#include "render/font.h"

#include <GL/gl.h>

#include <cstddef>
#include <vector>

uint32_t Font_Texture = 0;
int32_t Font_Base = 0;

namespace {

constexpr int32_t GLYPH_COUNT = 256;
constexpr size_t TEXT_CAPACITY = 256;  // longer texts are cut to this many bytes
constexpr GLfloat CELL = 1.0f / 16.0f;

// The texture the current lists were built on, so that a rebuild on a new texture can delete it.
uint32_t Built_Texture = 0;

// The white texel of the current texture, if it has one.
bool Has_White_Texel = false;
GLfloat White_S = 0.0f;
GLfloat White_T = 0.0f;

// Looks for white around the middle of the space's cell (cell 0, top left of the picture).
void find_white_texel() {
    Has_White_Texel = false;
    if (Font_Texture == 0) return;
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (width < 16 || height < 16) return;
    std::vector<GLubyte> texels(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    // The picture's row y is the texture's row height - 1 - y.
    const int32_t cell = width / 16;
    const int32_t x = cell / 2, y = (height / 16) / 2;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const size_t at = (static_cast<size_t>(height - 1 - (y + dy)) * width + (x + dx)) * 3;
            if (texels[at] != 255 || texels[at + 1] != 255 || texels[at + 2] != 255) return;
        }
    Has_White_Texel = true;
    White_S = (static_cast<GLfloat>(x) + 0.5f) / static_cast<GLfloat>(width);
    White_T = (static_cast<GLfloat>(height - 1 - y) + 0.5f) / static_cast<GLfloat>(height);
}

void compile_glyph(int32_t index) {
    const GLfloat cx = static_cast<GLfloat>(index % 16) / 16.0f;
    const GLfloat cy = static_cast<GLfloat>(index / 16) / 16.0f;
    glNewList(static_cast<GLuint>(Font_Base + index), GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(cx, 0.9375f - cy);
    glVertex2i(0, 16);
    glTexCoord2f(cx + CELL, 0.9375f - cy);
    glVertex2i(16, 16);
    glTexCoord2f(cx + CELL, 1.0f - cy);
    glVertex2i(16, 0);
    glTexCoord2f(cx, 1.0f - cy);
    glVertex2i(0, 0);
    glEnd();
    // One unit less than the cell, so neighbouring glyphs overlap by one.
    glTranslated(15.0, 0.0, 0.0);
    glEndList();
}

}  // namespace

void BUILDFONT() {
    if (Font_Base != 0) glDeleteLists(static_cast<GLuint>(Font_Base), GLYPH_COUNT);
    if (Built_Texture != 0 && Built_Texture != Font_Texture) {
        const GLuint old = Built_Texture;
        glDeleteTextures(1, &old);
    }
    Built_Texture = Font_Texture;

    Font_Base = static_cast<int32_t>(glGenLists(GLYPH_COUNT));
    glBindTexture(GL_TEXTURE_2D, Font_Texture);
    find_white_texel();
    if (Font_Base == 0) return;
    for (int32_t i = 0; i < GLYPH_COUNT; ++i) compile_glyph(i);
}

void GLPRINT(int32_t x, int32_t y, int32_t set, std::string_view text) {
    glBindTexture(GL_TEXTURE_2D, Font_Texture);
    if (text.empty()) return;
    if (text.size() > TEXT_CAPACITY) text = text.substr(0, TEXT_CAPACITY);
    if (set > 1) set = 1;
    if (set < -2) set = -2;  // no code has a glyph below set -1 either; keeps 128 * set in range

    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    glTranslated(x, y, 0.0);
    const int32_t first_glyph = 128 * set - 32;  // glyph index of character code 0
    glListBase(static_cast<GLuint>(static_cast<int64_t>(Font_Base) + first_glyph));
    if (set == 0) glScaled(0.8, 0.8, 1.0);

    // Only codes with a glyph in the set are called: any other list name may belong to something else.
    GLubyte codes[TEXT_CAPACITY];
    GLsizei count = 0;
    for (const char c : text) {
        const int32_t code = static_cast<unsigned char>(c);
        const int32_t glyph = first_glyph + code;
        if (glyph >= 0 && glyph < GLYPH_COUNT) codes[count++] = static_cast<GLubyte>(code);
    }
    if (Font_Base != 0 && count > 0) glCallLists(count, GL_UNSIGNED_BYTE, codes);
    glDisable(GL_TEXTURE_2D);
}

void GLPRINT_QUADS(int32_t x, int32_t y, int32_t set, std::string_view text) {
    if (text.empty() || Font_Base == 0) return;
    if (text.size() > TEXT_CAPACITY) text = text.substr(0, TEXT_CAPACITY);
    set = set >= 1 ? 1 : 0;
    // GLPRINT's modelview, computed as OpenGL computes it: a translation to (x, y), a scale of 0.8
    // in set 0, and a translation of 15 glyph units after every glyph drawn.
    const GLfloat scale = set == 0 ? 0.8f : 1.0f;
    const int32_t first_glyph = 128 * set - 32;  // glyph index of character code 0
    GLfloat pen_x = static_cast<GLfloat>(x);
    const GLfloat pen_y = static_cast<GLfloat>(y);
    for (const char c : text) {
        const int32_t glyph = first_glyph + static_cast<unsigned char>(c);
        if (glyph < 0 || glyph >= GLYPH_COUNT) continue;
        const GLfloat cx = static_cast<GLfloat>(glyph % 16) / 16.0f;
        const GLfloat cy = static_cast<GLfloat>(glyph / 16) / 16.0f;
        glTexCoord2f(cx, 0.9375f - cy);
        glVertex2f(scale * 0.0f + pen_x, scale * 16.0f + pen_y);
        glTexCoord2f(cx + CELL, 0.9375f - cy);
        glVertex2f(scale * 16.0f + pen_x, scale * 16.0f + pen_y);
        glTexCoord2f(cx + CELL, 1.0f - cy);
        glVertex2f(scale * 16.0f + pen_x, scale * 0.0f + pen_y);
        glTexCoord2f(cx, 1.0f - cy);
        glVertex2f(scale * 0.0f + pen_x, scale * 0.0f + pen_y);
        pen_x = scale * 15.0f + pen_x;
    }
}

bool font_white_texel(float& s, float& t) {
    s = White_S;
    t = White_T;
    return Has_White_Texel;
}

void release_font() {
    if (Font_Base != 0) glDeleteLists(static_cast<GLuint>(Font_Base), GLYPH_COUNT);
    const GLuint current = Font_Texture;
    const GLuint built = Built_Texture;
    if (current != 0) glDeleteTextures(1, &current);
    if (built != 0 && built != current) glDeleteTextures(1, &built);
    Font_Base = 0;
    Font_Texture = 0;
    Built_Texture = 0;
    Has_White_Texel = false;
}
