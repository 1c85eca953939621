// Reading attribute lists such as `EXPAND=YES, READONLY=YES,1="Nb Vertices :"` into name and value
// pairs: blanks around commas and equals signs are ignored, a value in double quotes is taken as it
// stands (commas and blanks included), an unquoted value runs to the next comma.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Attribute {
    std::string Name;   // upper case
    std::string Value;
    bool operator==(const Attribute&) const = default;
};

// Never fails: an entry without a name is skipped, an unclosed quote runs to the end of the text.
std::vector<Attribute> parse_attributes(std::string_view text);
