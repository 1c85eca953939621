// The bytes of TGF lines as the text view shows them, and back. Values are 8-bit text and may hold
// anything; the view holds characters and takes only valid UTF-8. So valid UTF-8 is shown as its
// characters, and every other byte (a Latin-1 letter, a UTF-8 sequence cut short, a NUL, a control
// byte the view would refuse or hide) as a stand-in character of its own, U+F0000 plus the byte,
// which is written back as that byte. Loading, refreshing and updating without an edit therefore
// gives back the same bytes, and what the user types is written as UTF-8.
#pragma once

#include <string>
#include <string_view>

// The view's text for bytes: always valid UTF-8. Line feeds and tabs are kept as they are; a
// stand-in character found in the bytes themselves is shown as the stand-ins of its four bytes.
std::string VIEW_TEXT_OF_BYTES(std::string_view bytes);

// The bytes for the view's text: each stand-in character becomes its byte, everything else is kept
// (a stand-in typed by the user, from a private-use range, is taken for a byte too).
std::string BYTES_OF_VIEW_TEXT(std::string_view text);
