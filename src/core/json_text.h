// Text as a JSON string, for everything the program writes as JSON (orvane-tool's answers, the
// results of the player's runs).
#pragma once

#include <string>
#include <string_view>

// A JSON string for 8-bit text: printable ASCII as is (with " and \ escaped), every other byte as
// \u00XX, the code point of the same number.
std::string json_text(std::string_view bytes);
