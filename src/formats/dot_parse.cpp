#include "formats/dot_parse.h"

#include <algorithm>
#include <cstring>

// The scanner's own reset, exported by libcgraph though its header does not declare it. Text that
// ends inside a string, a comment or an HTML label after a complete graph leaves the scanner in that
// state without an error, and the next parse would start there.
extern "C" int aaglex_destroy(void);

namespace {

constexpr size_t MESSAGE_LIMIT = 200;
// A broken scanner has always come back after one empty parse; a few more cost nothing.
constexpr int RESET_ATTEMPTS = 8;

// The parser's error hook takes no context: its messages gather here during one call.
std::string Parser_Messages;

int keep_message(char* text) {
    if (Parser_Messages.size() < 64 * 1024) Parser_Messages += text;
    return 0;
}

// The first "Error: ..." line, without its prefix and cut to a readable length.
std::string first_error(const std::string& messages) {
    static const std::string prefix = "Error: ";
    const size_t at = messages.find(prefix);
    if (at == std::string::npos) return "";
    std::string line = messages.substr(at + prefix.size());
    line = line.substr(0, line.find('\n'));
    if (line.size() > MESSAGE_LIMIT) line = line.substr(0, MESSAGE_LIMIT) + "...";
    return line;
}

// The text as the parser's input, handed over in large pieces. Graphviz's own memory reader hands
// it over line by line and forgets the lines after the graph; reading our own channel again after
// the graph finds whatever follows it.
struct TextChannel {
    const std::string* text = nullptr;
    size_t position = 0;
};

int read_channel(void* channel, char* buffer, int size) {
    auto* input = static_cast<TextChannel*>(channel);
    const size_t left = input->text->size() - input->position;
    const size_t count = std::min(left, static_cast<size_t>(std::max(size, 0)));
    std::memcpy(buffer, input->text->data() + input->position, count);
    input->position += count;
    return static_cast<int>(count);
}

Agdisc_t* text_discipline() {
    static Agiodisc_t io = {read_channel, AgIoDisc.putstr, AgIoDisc.flush};
    static Agdisc_t discipline = {&AgMemDisc, &AgIdDisc, &io};
    return &discipline;
}

struct Leftover {
    int graphs = 0;
    std::string error;  // the first error in what followed the graph
};

// Reads on until the parser gives nothing and reports nothing: the graphs and text that followed
// the first graph are consumed, and a scanner broken by an error is reset.
Leftover drain_parser(TextChannel& channel) {
    Leftover leftover;
    for (int failures = 0; failures < RESET_ATTEMPTS;) {
        Parser_Messages.clear();
        agreseterrors();
        Agraph_t* left = agread(&channel, text_discipline());
        if (left) {
            agclose(left);
            ++leftover.graphs;
        } else if (agerrors() > 0) {
            if (failures == 0 && leftover.error.empty()) leftover.error = first_error(Parser_Messages);
            ++failures;
        } else {
            break;
        }
    }
    return leftover;
}

}  // namespace

Agraph_t* parse_dot_text(const std::string& text, std::string& error) {
    Parser_Messages.clear();
    const agusererrf previous = agseterrf(keep_message);
    agreseterrors();
    // The parser counts lines on from its last input until told of a new file.
    agsetfile(nullptr);
    aaglex_destroy();
    TextChannel channel{&text, 0};
    Agraph_t* graph = agread(&channel, text_discipline());
    // Some failures (a parser stack overflow) still return a partial graph.
    const bool failed = graph == nullptr || agerrors() > 0;
    const std::string messages = Parser_Messages;
    // The rest of a refused file is not read.
    if (failed) channel.position = text.size();
    const Leftover leftover = drain_parser(channel);
    agseterrf(previous);
    Parser_Messages.clear();
    if (failed) {
        error = first_error(messages);
        if (error.empty()) error = "no graph in the file";
    } else if (leftover.graphs > 0) {
        error = "more than one graph in the file";
    } else if (!leftover.error.empty()) {
        error = leftover.error;
    } else {
        return graph;
    }
    if (graph) agclose(graph);
    return nullptr;
}
