// What the canvas shows, reduced to one number: a digest of every input of the picture (the working
// graph, the overlays shown and the path's ends, the selection, the band and the guide line with the
// pointer they follow, the canvas size, the view, the drawing settings, the font). The pass draws only when the
// digest differs from the one it last drew, or when the window system lost the picture.
#pragma once

#include <cstdint>

// The digest of the picture the current state would draw; never 0.
uint64_t picture_digest();
