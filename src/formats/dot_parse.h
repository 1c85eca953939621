// One parse of DOT text by Graphviz's parser, which keeps global state between calls: its error
// hook, its error level, and a scanner that holds whatever followed the first graph of the last
// text (the next parse would read it) or may be left broken after an error. Each call here takes
// the messages instead of letting them print, and leaves the parser clean for the next call.
#pragma once

#include <graphviz/cgraph.h>

#include <string>

// The graph of text, to be closed with agclose; null with the parser's first error message (such as
// "syntax error in line 3 near '--'") when text is not exactly one valid graph.
Agraph_t* parse_dot_text(const std::string& text, std::string& error);
