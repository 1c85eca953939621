// The text view beside the canvas shows Work_Graph as TGF text and applies edited text back to it.
// Both directions go through the scratch file TempText.tgf: a refresh writes the graph there and
// reads the lines back into the view; Update Graph writes the view there and loads it as the graph.
#pragma once

#include <cstdint>
#include <string>

struct Graph;

// Rewrites the whole text of Text_View from the TGF file file_name: its vertex lines, "#", its arc
// lines, each exactly as in the file. Returns 1 when the view was rewritten, 0 when the file holds
// more than 150 vertex lines or 200 arc lines, or cannot be read (the view is left as it was).
// The graph is not read: the text comes from the file alone.
int32_t LOADTGFINTEXT(const Graph& graph, const std::string& file_name);
