// The canvas font: one 256 x 256 glyph image of 16 x 16 cells made into a texture, and 256 display
// lists, one textured 16-pixel square per cell. All text on the canvas goes through GLPRINT.
#pragma once

#include <cstdint>
#include <string_view>

extern uint32_t Font_Texture;  // the glyph texture (CREATETEXTURE of the glyph image); 0 = none
extern int32_t Font_Base;      // first of the 256 glyph lists made by BUILDFONT; 0 = none yet

// Compiles the 256 glyph lists on Font_Texture into a fresh block named by Font_Base. A rebuild (after
// a canvas resize) deletes the lists it replaces, and the texture it was built on if Font_Texture
// has since been replaced, so nothing piles up.
void BUILDFONT();

// Draws text with its first glyph's top-left corner at (x, y): set 0 in 12.8-pixel glyphs advancing
// 12 pixels, set 1 (or any larger set) in 16-pixel glyphs advancing 15. The text is drawn byte for
// byte, never interpreted; only its first 256 bytes are drawn, and a byte with no glyph in the set
// draws nothing. Leaves the modelview matrix translated past the last glyph.
void GLPRINT(int32_t x, int32_t y, int32_t set, std::string_view text);

// Deletes the glyph lists and Font_Texture and sets both names to 0. For the end of a GL context's
// life (tests open and close many).
void release_font();

// GLPRINT's drawing of text in set 0 or 1, as quads added to the open TEXT_QUADS batch
// (render/batch.h) in canvas coordinates, for drawings that batch their primitives. The same glyphs
// at the same places.
void GLPRINT_QUADS(int32_t x, int32_t y, int32_t set, std::string_view text);

// A texel of the glyph texture that is white all around (in the blank cell of the space), found when
// the lists are built: a shape drawn with that texture coordinate looks exactly as if untextured, so
// it can share a begin/end pair with the text around it. False when the texture has no such texel.
bool font_white_texel(float& s, float& t);
