/*
 * Copies a selection of a graph as TGF and coordinates text, and reads clipboard text back into a
 * ClipGraph. A copy renumbers the chosen vertices by the order of their slots, keeps only the arcs
 * whose two ends were chosen, and hands the smaller graph to the TGF writers. A paste splits the
 * text into lines and maps each identifier to its vertex number. It then resolves each arc line
 * through that map, and takes positions only from a coordinates text whose line count matches the
 * vertices.
 */
#include "files/clip_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"

namespace {

// Lines ended by LF, CR LF or a lone CR, as text editors leave them.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    // A final line with no line end is kept, but nothing follows a final line end ("a\n" is one
    // line); blank lines inside stay as empty strings.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The first word of text from start, and where the rest begins (after one blank).
std::string next_word(const std::string& text, size_t& at) {
    while (at < text.size() && is_blank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !is_blank(text[at])) ++at;
    std::string word = text.substr(start, at - start);
    // Only one blank after the word is skipped, so in "1  A" the rest is " A", keeping further
    // blanks as part of the value.
    if (at < text.size()) ++at;
    return word;
}

std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && is_blank(text[first])) ++first;
    while (last > first && is_blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// A whole number in 32 bits and nothing else, or nothing.
bool whole_number(const std::string& text, int32_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no "+", so it is skipped here; "+" alone still fails, because nothing is
    // left.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Trailing characters ("12x") or a value outside 32 bits make the whole text fail.
    return first != last && error == std::errc() && end == last;
}

std::string without_semicolon(std::string word) {
    if (!word.empty() && word.back() == ';') word.pop_back();
    return word;
}

// Our coordinates text for count vertices: ";/Coords", the flags, then one "X Y" line per vertex.
bool read_positions(const std::string& coordinates, size_t count, ClipGraph& clip) {
    const std::vector<std::string> lines = split_lines(coordinates);
    // There must be exactly one line per vertex after the two heading lines; the flags line itself
    // is not checked.
    if (lines.size() != count + 2 || lines[0] != ";/Coords") return false;
    std::vector<int32_t> xs, ys;
    for (size_t k = 2; k < lines.size(); ++k) {
        size_t at = 0;
        int32_t x = 0, y = 0;
        if (!whole_number(next_word(lines[k], at), x) || !whole_number(trimmed(lines[k].substr(at)), y)) return false;
        xs.push_back(x);
        ys.push_back(y);
    }
    // The positions are stored only after every line has read, so a bad line leaves Has_Positions
    // false and X and Y empty.
    clip.X = std::move(xs);
    clip.Y = std::move(ys);
    clip.Has_Positions = true;
    return true;
}

}  // namespace

ClipTexts CLIP_TEXTS(const Graph& graph, const std::vector<int32_t>& slots) {
    auto part = make_graph();
    part->Oriented = graph.Oriented;
    part->Weighted = graph.Weighted;
    // new_slot maps an old slot to its new one, 0 for none; it also drops repeats, so slots {5, 2,
    // 5} give 2 -> 1 and 5 -> 2.
    int32_t new_slot[MAX_VERTEX + 1] = {};
    std::vector<int32_t> ordered = slots;
    std::sort(ordered.begin(), ordered.end());
    for (const int32_t slot : ordered) {
        // is_used_vertex is tested first, so new_slot is indexed only for a used slot.
        if (!is_used_vertex(graph, slot) || new_slot[slot] != 0) continue;
        const int32_t to = ++part->Nb_Vertices;
        part->Vertices[to] = graph.Vertices[slot];
        part->Vertices[to].ID = to;
        new_slot[slot] = to;
    }
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        // The ends are checked as slots before they index new_slot; arcs keep their order and
        // weight.
        if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) continue;
        if (new_slot[arc.From] == 0 || new_slot[arc.To] == 0) continue;
        part->Arcs[++part->Nb_Arcs] = Arc{new_slot[arc.From], new_slot[arc.To], arc.Weight};
    }
    return {tgf_text(*part), tgf_coordinates_text(*part)};
}

bool READ_CLIP_TEXT(const std::string& text, const std::string& coordinates, ClipGraph& clip, std::string& why) {
    // Starts empty; after a false return clip may still hold the vertices read so far.
    clip = ClipGraph{};
    const std::vector<std::string> lines = split_lines(text);
    std::map<std::string, int32_t> numbers;  // identifier -> vertex, from 1
    size_t k = 0;
    // Vertex lines run until the first line starting with "#"; empty and all-blank lines are
    // skipped.
    for (; k < lines.size() && (lines[k].empty() || lines[k][0] != '#'); ++k) {
        size_t at = 0;
        const std::string id = next_word(lines[k], at);
        if (id.empty()) continue;
        if (numbers.count(id)) {
            why = "two vertices have the identifier " + id;
            return false;
        }
        // The value is the rest of the line, cut to VALUE_LIMIT bytes; its vertex number is the
        // count of values so far.
        clip.Values.push_back(lines[k].substr(std::min(at, lines[k].size()), VALUE_LIMIT));
        numbers[id] = static_cast<int32_t>(clip.Values.size());
    }
    if (k == lines.size()) {
        why = "no line starts with \"#\"";
        return false;
    }
    if (clip.Values.empty()) {
        why = "it has no vertex";
        return false;
    }
    // Starts after the "#" line; every later line with a word is an arc line.
    for (++k; k < lines.size(); ++k) {
        size_t at = 0;
        const std::string first = next_word(lines[k], at);
        if (first.empty()) continue;
        // The ";" is dropped so that "1 2;" names vertex "2".
        const std::string second = without_semicolon(next_word(lines[k], at));
        const auto from = numbers.find(first), to = numbers.find(second);
        if (from == numbers.end() || to == numbers.end()) {
            why = "the arc \"" + trimmed(lines[k]) + "\" names no vertex";
            return false;
        }
        ClipArc arc{from->second, to->second, 1};
        int32_t weight = 0;
        // The weight stays 1 unless the rest is a whole number: "a b 7;" weighs 7, "a b road"
        // weighs 1.
        if (whole_number(without_semicolon(trimmed(lines[k].substr(std::min(at, lines[k].size())))), weight))
            arc.Weight = weight;
        clip.Arcs.push_back(arc);
    }
    // A coordinates text that does not match is ignored; the paste still succeeds, without
    // positions.
    if (!coordinates.empty()) read_positions(coordinates, clip.Values.size(), clip);
    return true;
}
