#include "formats/dot_prescan.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphlib/graph.h"

namespace {

// Beyond this the sum means "far too many" and stays there.
constexpr int64_t ARC_CAP = int64_t{1} << 62;
// Graphviz's parser gives up well before braces nest this deep; past it nothing more is built.
constexpr size_t DEPTH_LIMIT = 10000;

enum class Token {
    end, name, node, edge, graph, subgraph, other_keyword, open_brace, close_brace, open_bracket, close_bracket,
    edge_operator, equals, colon, other
};

struct Scanner {
    std::string_view text;
    size_t at = 0;
    std::string word;  // the text of the last name, string or HTML string
};

bool is_name_start(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(unsigned char c) { return is_name_start(c) || is_digit(static_cast<char>(c)); }

char at_or_nul(const Scanner& s, size_t i) { return i < s.text.size() ? s.text[i] : '\0'; }

// Blanks, comments, and lines starting with '#' (a preprocessor's line marks).
void skip_blank(Scanner& s) {
    while (s.at < s.text.size()) {
        const char c = s.text[s.at];
        const char next = at_or_nul(s, s.at + 1);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++s.at;
        } else if (c == '/' && next == '/') {
            s.at = std::min(s.text.find('\n', s.at), s.text.size());
        } else if (c == '/' && next == '*') {
            const size_t close = s.text.find("*/", s.at + 2);
            s.at = close == std::string_view::npos ? s.text.size() : close + 2;
        } else if (c == '#' && (s.at == 0 || s.text[s.at - 1] == '\n')) {
            s.at = std::min(s.text.find('\n', s.at), s.text.size());
        } else {
            return;
        }
    }
}

// A quoted string from its opening quote, escapes as Graphviz's scanner reads them.
void quoted_string(Scanner& s) {
    ++s.at;
    while (s.at < s.text.size()) {
        const char c = s.text[s.at];
        const char next = at_or_nul(s, s.at + 1);
        if (c == '"') {
            ++s.at;
            return;
        }
        if (c == '\\' && next == '"') {
            s.word += '"';
            s.at += 2;
        } else if (c == '\\' && next == '\\') {
            s.word += "\\\\";
            s.at += 2;
        } else if (c == '\\' && next == '\n') {
            s.at += 2;
        } else if (c == '\\' && next == '\r' && at_or_nul(s, s.at + 2) == '\n') {
            s.at += 3;
        } else {
            s.word += c;
            ++s.at;
        }
    }
}

// Strings joined with '+' are one name.
void joined_strings(Scanner& s) {
    quoted_string(s);
    for (;;) {
        const size_t before = s.at;
        skip_blank(s);
        if (at_or_nul(s, s.at) == '+') {
            ++s.at;
            skip_blank(s);
            if (at_or_nul(s, s.at) == '"') {
                quoted_string(s);
                continue;
            }
        }
        s.at = before;
        return;
    }
}

// An HTML string from its opening '<' to the '>' that balances it; the name is what lies between.
void html_string(Scanner& s) {
    int depth = 0;
    while (s.at < s.text.size()) {
        const char c = s.text[s.at++];
        if (c == '<' && depth++ == 0) continue;
        if (c == '>' && --depth == 0) return;
        s.word += c;
    }
}

Token keyword_or_name(const std::string& word) {
    std::string lower = word;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "node") return Token::node;
    if (lower == "edge") return Token::edge;
    if (lower == "graph") return Token::graph;
    if (lower == "subgraph") return Token::subgraph;
    if (lower == "digraph" || lower == "strict") return Token::other_keyword;
    return Token::name;
}

Token next_token(Scanner& s) {
    skip_blank(s);
    s.word.clear();
    if (s.at >= s.text.size()) return Token::end;
    const char c = s.text[s.at];
    const char next = at_or_nul(s, s.at + 1);
    if (c == '"') {
        joined_strings(s);
        return Token::name;
    }
    if (c == '<') {
        html_string(s);
        return Token::name;
    }
    if (is_name_start(static_cast<unsigned char>(c))) {
        while (s.at < s.text.size() && is_name_char(static_cast<unsigned char>(s.text[s.at]))) s.word += s.text[s.at++];
        return keyword_or_name(s.word);
    }
    if (c == '-' && (next == '-' || next == '>')) {
        s.at += 2;
        return Token::edge_operator;
    }
    const bool number_start = is_digit(c) || (c == '.' && is_digit(next)) ||
                              (c == '-' && (is_digit(next) || (next == '.' && is_digit(at_or_nul(s, s.at + 2)))));
    if (number_start) {
        s.word += s.text[s.at++];
        bool point = c == '.';
        while (s.at < s.text.size() && (is_digit(s.text[s.at]) || (s.text[s.at] == '.' && !point))) {
            point = point || s.text[s.at] == '.';
            s.word += s.text[s.at++];
        }
        return Token::name;
    }
    ++s.at;
    switch (c) {
        case '{': return Token::open_brace;
        case '}': return Token::close_brace;
        case '[': return Token::open_bracket;
        case ']': return Token::close_bracket;
        case '=': return Token::equals;
        case ':': return Token::colon;
        default: return Token::other;
    }
}

// The next token without taking it.
Token peek_token(Scanner& s) {
    const size_t at = s.at;
    const std::string word = s.word;
    const Token token = next_token(s);
    s.at = at;
    s.word = word;
    return token;
}

using Members = std::bitset<MAX_VERTEX + 1>;

// A graph or subgraph being read: the nodes in it, and the edge statement under way in it.
struct Frame {
    Members members;
    int32_t named = -1;       // its entry among the named subgraphs, or -1
    int64_t last_end = -1;    // node count of the statement's last end, -1 when none
    bool edge_waiting = false;  // an edge operator follows that end
};

struct GraphCount {
    std::unordered_map<std::string, int32_t> names;  // node name -> number from 1
    std::unordered_map<std::string, int32_t> subgraph_index;
    std::vector<Members> subgraphs;
    std::vector<Frame> frames;
    int64_t arcs = 0;
};

void end_statement(Frame& frame) {
    frame.last_end = -1;
    frame.edge_waiting = false;
}

void add_end(GraphCount& g, Frame& frame, int64_t nodes) {
    if (frame.edge_waiting && frame.last_end >= 0) g.arcs = std::min(ARC_CAP, g.arcs + frame.last_end * nodes);
    frame.edge_waiting = false;
    frame.last_end = nodes;
}

// Only the first MAX_VERTEX names take part in the edge counts: past them the graph is refused anyway.
void add_node(GraphCount& g, Frame& frame, const std::string& name) {
    const auto [entry, added] = g.names.emplace(name, static_cast<int32_t>(g.names.size()) + 1);
    if (entry->second <= MAX_VERTEX) frame.members.set(static_cast<size_t>(entry->second));
    add_end(g, frame, 1);
}

int32_t subgraph_entry(GraphCount& g, const std::string& name) {
    const auto [entry, added] = g.subgraph_index.emplace(name, static_cast<int32_t>(g.subgraphs.size()));
    if (added) g.subgraphs.emplace_back();
    return entry->second;
}

void open_subgraph(GraphCount& g, int32_t named) {
    Frame frame;
    frame.named = named;
    if (named >= 0) frame.members = g.subgraphs[static_cast<size_t>(named)];
    g.frames.push_back(frame);
}

// A subgraph ends: its nodes belong to the enclosing graph too, and it is one end of an edge there.
void close_subgraph(GraphCount& g) {
    const Frame closed = g.frames.back();
    g.frames.pop_back();
    if (closed.named >= 0) g.subgraphs[static_cast<size_t>(closed.named)] = closed.members;
    if (g.frames.empty()) return;
    Frame& parent = g.frames.back();
    parent.members |= closed.members;
    add_end(g, parent, static_cast<int64_t>(closed.members.count()));
}

// "subgraph", with or without a name, then a body or (with a name alone) the subgraph named before.
void subgraph_statement(Scanner& s, GraphCount& g) {
    int32_t named = -1;
    if (peek_token(s) == Token::name) {
        next_token(s);
        named = subgraph_entry(g, s.word);
    }
    if (peek_token(s) == Token::open_brace) {
        next_token(s);
        open_subgraph(g, named);
    } else if (named >= 0) {
        Frame& frame = g.frames.back();
        const Members& members = g.subgraphs[static_cast<size_t>(named)];
        frame.members |= members;
        add_end(g, frame, static_cast<int64_t>(members.count()));
    }
}

// A name at the start of a statement or after an edge operator: an attribute (name = value) or a
// node with its ports.
void name_statement(Scanner& s, GraphCount& g) {
    const std::string name = s.word;
    if (peek_token(s) == Token::equals) {
        next_token(s);
        next_token(s);
        end_statement(g.frames.back());
        return;
    }
    add_node(g, g.frames.back(), name);
    while (peek_token(s) == Token::colon) {
        next_token(s);
        next_token(s);
    }
}

void skip_attributes(Scanner& s) {
    for (Token t = next_token(s); t != Token::close_bracket && t != Token::end; t = next_token(s)) {
    }
}

void take_graph(GraphCount& g, DotEstimate& estimate) {
    estimate.Vertices = std::max(estimate.Vertices, static_cast<int64_t>(g.names.size()));
    estimate.Arcs = std::max(estimate.Arcs, g.arcs);
    g = GraphCount{};
}

}  // namespace

DotEstimate ESTIMATEDOTGRAPH(std::string_view text) {
    Scanner s;
    s.text = text;
    DotEstimate estimate;
    GraphCount g;
    for (Token t = next_token(s); t != Token::end; t = next_token(s)) {
        if (g.frames.empty()) {
            // Before a graph's body: "strict", "graph" or "digraph", its name.
            if (t == Token::open_brace) open_subgraph(g, -1);
            continue;
        }
        if (g.frames.size() > DEPTH_LIMIT) break;
        switch (t) {
            case Token::name: name_statement(s, g); break;
            case Token::subgraph: subgraph_statement(s, g); break;
            case Token::open_brace: open_subgraph(g, -1); break;
            case Token::close_brace:
                close_subgraph(g);
                if (g.frames.empty()) take_graph(g, estimate);
                break;
            case Token::edge_operator: g.frames.back().edge_waiting = true; break;
            case Token::open_bracket:
                skip_attributes(s);
                end_statement(g.frames.back());
                break;
            default: end_statement(g.frames.back()); break;
        }
    }
    take_graph(g, estimate);
    return estimate;
}
