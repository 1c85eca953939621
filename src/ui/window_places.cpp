/*
 * Keeps the last places of the main and Algorithms windows in two file-scope records and uses them
 * when those windows are shown. read_window_places fills the records from a small text file of
 * "Name X Y WIDTH HEIGHT" lines and accepts only whole numbers that put the window on the screen.
 * The show functions read the records, so kept places count only after a read. write_window_places
 * takes each window's place from the toolkit now; for the Algorithms window it falls back to the
 * kept place when the toolkit gives none.
 */
#include "ui/window_places.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/regular_file.h"
#include "platform/safe_file.h"
#include "toolkit/toolkit.h"
#include "ui/windows.h"

namespace {

// Known becomes true only when read_line accepts a line for that window; until then Place means
// nothing.
struct KeptPlace {
    bool Known = false;
    WindowPlace Place;
};

KeptPlace Main_Place;
KeptPlace Algorithms_Place;

// A file longer than this is ignored whole; reading FILE_LIMIT + 1 bytes is what tells such a file
// from one of exactly 4096 bytes.
constexpr size_t FILE_LIMIT = 4096;   // a few short lines; more is not our file
constexpr int32_t LARGEST_SIDE = 20000;
constexpr int32_t VISIBLE_PART = 50;  // of a window kept, this much must be on the screen each way

// True only when from_chars reads the whole word as an int32_t: "-12" passes, but "12px", "" and
// "99999999999" do not.
bool whole_number(const std::string& word, int32_t& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc() && stop == end;
}

// With a screen area at X 0 and 1920 wide, a place passes sideways only when X < 1870 and X +
// Width > 50. Its top must lie from 50 above the area down to 50 above the area's bottom. Each
// side must be from 1 to 20000.
bool on_screen(const WindowPlace& place) {
    const WindowPlace area = tk_screen_area();
    return place.Width > 0 && place.Height > 0 && place.Width <= LARGEST_SIDE && place.Height <= LARGEST_SIDE &&
           place.X < area.X + area.Width - VISIBLE_PART && place.X + place.Width > area.X + VISIBLE_PART &&
           place.Y >= area.Y - VISIBLE_PART && place.Y < area.Y + area.Height - VISIBLE_PART;
}

// A line of other than five words, an unknown name or a failed check leaves the record as it was;
// a later good line for the same window replaces an earlier one.
void read_line(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.size() != 5) return;
    KeptPlace* kept = parts[0] == "Main" ? &Main_Place : parts[0] == "Algorithms" ? &Algorithms_Place : nullptr;
    WindowPlace place;
    if (!kept || !whole_number(parts[1], place.X) || !whole_number(parts[2], place.Y) ||
        !whole_number(parts[3], place.Width) || !whole_number(parts[4], place.Height) || !on_screen(place))
        return;
    *kept = {true, place};
}

std::string place_line(const char* name, const WindowPlace& place) {
    return std::string(name) + " " + std::to_string(place.X) + " " + std::to_string(place.Y) + " " +
           std::to_string(place.Width) + " " + std::to_string(place.Height) + "\n";
}

}  // namespace

void read_window_places(const std::string& path) {
    // Both records are forgotten first, so a file that cannot be read leaves no place from an
    // earlier read.
    Main_Place = Algorithms_Place = {};
    std::string content;
    if (!read_regular_file(path, content, FILE_LIMIT + 1) || content.size() > FILE_LIMIT) return;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) read_line(line);
}

bool write_window_places(const std::string& path) {
    std::string text;
    WindowPlace place;
    // When the toolkit gives no place for the main window, the file gets no Main line.
    if (tk_window_place(Main_Dialog, place)) text += place_line("Main", place);
    if (tk_window_place(Algorithms_Dialog, place))
        text += place_line("Algorithms", place);
    else if (Algorithms_Place.Known)
        text += place_line("Algorithms", Algorithms_Place.Place);
    return write_file_safely(path, text);
}

void show_main_window() {
    if (Main_Place.Known)
        tk_show_place(Main_Dialog, Main_Place.Place);
    else
        tk_show_xy(Main_Dialog, TK_LEFT, TK_CENTER);
}

// Tries in order: the place the window had when last hidden, then the kept place, then a spot
// beside the main window.
void show_algorithms_window() {
    WindowPlace place;
    if (tk_window_place(Algorithms_Dialog, place)) return tk_show_place(Algorithms_Dialog, place);
    if (Algorithms_Place.Known) return tk_show_place(Algorithms_Dialog, Algorithms_Place.Place);
    WindowPlace main;
    if (!tk_window_place(Main_Dialog, main)) return tk_show_xy(Algorithms_Dialog, TK_LEFT, TK_CENTER);
    tk_show_xy(Algorithms_Dialog, main.X + main.Width, main.Y);
    if (!tk_window_place(Algorithms_Dialog, place)) return;
    const WindowPlace area = tk_screen_area();
    const int32_t right = area.X + area.Width;
    // For example, with the screen's right edge at 1920 and the window at X 1500, 600 wide, its
    // right edge at 2100 is past the screen, so X becomes max(area.X, 1320) = 1320.
    if (place.X + place.Width <= right) return;
    place.X = std::max(area.X, right - place.Width);
    tk_show_place(Algorithms_Dialog, place);
}
