// What orvane-tool's commands share: operand checks, loading a graph or reporting why not, and
// writing graphs and texts as JSON. A command takes its operands (options already removed) and
// returns the exit status: 0 done, 1 the file was refused, 2 an error reported on standard error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_text.h"

struct Graph;

using Operands = std::vector<std::string>;

constexpr int EXIT_DONE = 0;
constexpr int EXIT_REFUSED = 1;
constexpr int EXIT_ERROR = 2;

// Prints "orvane-tool: message" on standard error and returns EXIT_ERROR.
int report_error(const std::string& message);

// True when operands holds exactly count words; otherwise reports the usage line (for example
// "floyd FILE FROM TO") and returns false.
bool check_operands(const Operands& operands, size_t count, const char* usage);

// A whole decimal integer (optional sign); reports and returns false for anything else.
bool parse_integer_operand(const std::string& text, int64_t& value);

// The value of the option at operands[i]; i moves onto it. Reports and returns false when it is
// missing.
bool parse_text_option(const Operands& operands, size_t& i, std::string& text);

// Adds word to the positional operands, unless it is an option (--...) the command does not know:
// that is reported, and false.
bool add_positional(const std::string& word, Operands& positional);

// The value of the option at operands[i], a whole number of pixels within 1..max_side; i moves onto
// the value. Reports and returns false when the value is missing, not a whole number or out of range.
bool parse_side_option(const Operands& operands, size_t& i, int64_t max_side, int64_t& side);

// Checks, before anything is read or written, that a command reading in may write out: out is not
// in itself (nor, for a graph file, is its coordinates file). Reports and returns false otherwise.
bool check_not_input(const std::string& in, const std::string& out);

// check_not_input, and out's name ends in one of extensions (lower case, with the dot; any case of
// letters in out): a command writes only its own kinds of file.
bool check_output_name(const std::string& in, const std::string& out, std::initializer_list<std::string_view> extensions);

// Loads file with coordinates (mode 1) into graph. Anything but a clean load (codes 1 and 5) is
// reported on standard error; then the caller returns EXIT_ERROR.
bool load_graph_or_report(const std::string& file, Graph& graph);

// Reports that file cannot be opened, with the reason when the system gives one; returns EXIT_ERROR.
int report_cannot_open(const std::string& file);


// {"oriented": O, "weighted": W, "vertices": [...], "arcs": [...]}, slots in order.
std::string graph_json(const Graph& graph);

// Writes one JSON object and a line end on standard output.
void print_json(const std::string& object);
