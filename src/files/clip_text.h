// Graphs on the clipboard. A copy is TGF text as a graph file holds it (any program that reads TGF
// takes it), and beside it, in the program's own clipboard format, the coordinates text a graph
// file's companion holds, so that a paste in the editor keeps the positions. A paste reads TGF text
// leniently, as other programs write it: vertex lines "ID LABEL", a line starting with "#", arc lines
// "ID ID LABEL", identifiers being any words; a label that is a whole number (a trailing ";" allowed,
// as graph files write weights) is the arc's weight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Graph;

// The vertices of graph in slots (in the order of their slots, whatever the order given) with the
// arcs among them, renumbered from 1, as TGF text and as coordinates text.
struct ClipTexts {
    std::string Tgf;
    std::string Coordinates;
};
ClipTexts CLIP_TEXTS(const Graph& graph, const std::vector<int32_t>& slots);

struct ClipArc {
    int32_t From = 0;  // from 1, in the order of the vertex lines
    int32_t To = 0;
    int32_t Weight = 1;
};

struct ClipGraph {
    std::vector<std::string> Values;  // one per vertex line, cut to VALUE_LIMIT bytes
    std::vector<ClipArc> Arcs;        // in line order, repeats included
    bool Has_Positions = false;       // the coordinates text matched the vertex lines
    std::vector<int32_t> X, Y;
};

// Reads clipboard text (and our coordinates text, possibly empty) into clip. False when the text is
// not a graph: no line starting with "#", no vertex, two vertex lines with one identifier, or an arc
// line naming an identifier that no vertex line has; why then says so in a few words.
bool READ_CLIP_TEXT(const std::string& text, const std::string& coordinates, ClipGraph& clip, std::string& why);
