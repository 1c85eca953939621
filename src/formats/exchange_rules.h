// What the DOT and GraphML files agree on, beyond their syntax.
//
// Values are 8-bit text; both formats carry Unicode text. A value that is valid UTF-8 without
// control characters (tab and line feed aside) is the vertex's label as it is. Any other value
// (bytes that are not UTF-8, NUL, CR and the other control bytes) is written twice: its bytes in
// hexadecimal under VALUE_HEX_NAME, which readers prefer, and a readable label for other programs
// (bytes that are not UTF-8 read as Latin-1, control bytes as U+FFFD).
//
// The Weighted flag follows from the arcs as ADDARCTOGRAPH sets it (some weight other than 1).
// Where the arcs would tell otherwise (a weighted graph whose weights are all 1, an unweighted
// graph with other weights), the graph carries the flag itself under WEIGHTED_NAME.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Arc;
struct Graph;

inline constexpr const char* VALUE_HEX_NAME = "value_hex";
inline constexpr const char* WEIGHTED_NAME = "weighted";

// True when the value can be a label as it is.
bool is_plain_value(std::string_view value);

// Valid UTF-8 without the control characters that is_plain_value refuses.
std::string readable_value(std::string_view value);

// Two lower-case hexadecimal digits per byte.
std::string hex_text(std::string_view bytes);

// The bytes of hexadecimal text (either case); false for an odd length or any other character.
bool bytes_from_hex(std::string_view hex, std::string& bytes);


// The flag that the written arcs alone give: 1 when the weight of one of them is not 1.
int32_t weighted_by_arcs(const Graph& graph);
