// Folders in which a graph and its coordinates file are saved, shared by the tests of the library's
// writer and of orvane-tool save: saves that must fail and leave every file as it was, and saves
// that must succeed where a plain replacement of the files would fail or do harm.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/as_nobody.h"

namespace pair_saves {

// What a folder entry is: kind, owner, permissions and bytes (a link's target for a link).
struct Entry {
    char Kind = '?';  // 'f' file, 'd' folder, 'l' symbolic link, 'p' pipe
    uid_t Uid = 0;
    gid_t Gid = 0;
    mode_t Mode = 0;
    std::string Text;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

inline std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << e.Kind << " " << e.Uid << ":" << e.Gid << " " << std::oct << e.Mode << std::dec << " [" << e.Text << "]";
}

inline std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry of the folder, a pipe never opened.
inline Snapshot snapshot(const std::string& folder) {
    Snapshot entries;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        const std::string path = item.path().string();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) continue;
        Entry e{'?', info.st_uid, info.st_gid, info.st_mode & 07777, ""};
        if (S_ISREG(info.st_mode)) e = {'f', info.st_uid, info.st_gid, info.st_mode & 07777, bytes_of(path)};
        if (S_ISDIR(info.st_mode)) e.Kind = 'd';
        if (S_ISFIFO(info.st_mode)) e.Kind = 'p';
        if (S_ISLNK(info.st_mode)) e = {'l', info.st_uid, info.st_gid, 0, std::filesystem::read_symlink(path).string()};
        entries[item.path().filename().string()] = e;
    }
    return entries;
}

constexpr const char* OLD_TGF = "1 old\r\n#\r\n";
constexpr const char* OLD_COORDINATES = ";/Coords\r\n0 0\r\n5 5\r\n";

inline void write_bytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// An earlier save of the graph file name in folder.
inline void old_pair(const std::string& folder, const std::string& name = "g.tgf") {
    write_bytes(folder + "/" + name, OLD_TGF);
    write_bytes(folder + "/" + name + ".Coord", OLD_COORDINATES);
}

inline void chmod_or_fail(const std::string& path, mode_t mode) {
    if (::chmod(path.c_str(), mode) != 0) ADD_FAILURE() << "chmod " << path;
}

enum class Role { tgf, coordinates };
struct NewText {
    std::string Name;
    Role Content;
};

// Who saves: the test's user, or nobody. Setting up a case for nobody, or with files of another
// owner, needs root; without it those cases are left out.
enum class Who { anyone, nobody, root };

struct Case {
    const char* Name;
    Who By;
    void (*Arrange)(const std::string& folder);
    std::string File;  // the graph file saved, in the case's folder
    // A failed save: the reason and the file named, in the case's folder. Empty for a save that
    // succeeds; then Written lists the files that hold the new texts afterwards, and every other
    // entry stays as it was (a replaced file keeps its owner, group and permissions).
    std::string Reason;
    std::string Failed;
    std::vector<NewText> Written;
};

inline const std::string LONG_NAME = std::string(249, 'n') + ".tgf";  // 253 bytes; ".Coord" makes 259

inline const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"folder in place of the graph file", Who::anyone,
         [](const std::string& f) { std::filesystem::create_directory(f + "/g.tgf"); }, "g.tgf", "Is a directory", "g.tgf", {}},
        {"folder in place of the coordinates file", Who::anyone,
         [](const std::string& f) {
             old_pair(f);
             std::filesystem::remove(f + "/g.tgf.Coord");
             std::filesystem::create_directory(f + "/g.tgf.Coord");
         },
         "g.tgf", "Is a directory", "g.tgf.Coord", {}},
        {"coordinates file name too long", Who::anyone, [](const std::string& f) { write_bytes(f + "/" + LONG_NAME, OLD_TGF); },
         LONG_NAME, "File name too long", LONG_NAME + ".Coord", {}},
        {"read-only coordinates file", Who::nobody,
         [](const std::string& f) {
             old_pair(f);
             for (const char* name : {"", "/g.tgf", "/g.tgf.Coord"}) give_to_nobody(f + name);
             chmod_or_fail(f + "/g.tgf.Coord", 0444);
         },
         "g.tgf", "Permission denied", "g.tgf.Coord", {}},
        {"pipe in place of the coordinates file", Who::anyone,
         [](const std::string& f) {
             write_bytes(f + "/g.tgf", OLD_TGF);
             if (::mkfifo((f + "/g.tgf.Coord").c_str(), 0666) != 0) ADD_FAILURE() << "mkfifo";
         },
         "g.tgf", "Not a regular file", "g.tgf.Coord", {}},
        {"missing folder", Who::anyone, [](const std::string&) {}, "none/g.tgf", "No such file or directory", "none/g.tgf", {}},
        {"folder the user may not write", Who::nobody,
         [](const std::string& f) {
             old_pair(f);
             give_to_nobody(f + "/g.tgf");
             give_to_nobody(f + "/g.tgf.Coord");
         },
         "g.tgf", "", "", {{"g.tgf", Role::tgf}, {"g.tgf.Coord", Role::coordinates}}},
        {"graph file with a second name", Who::anyone,
         [](const std::string& f) {
             old_pair(f);
             std::filesystem::create_hard_link(f + "/g.tgf", f + "/other.tgf");
         },
         "g.tgf", "", "", {{"g.tgf", Role::tgf}, {"other.tgf", Role::tgf}, {"g.tgf.Coord", Role::coordinates}}},
        {"symbolic link to a missing file", Who::anyone,
         [](const std::string& f) { std::filesystem::create_symlink("target.tgf", f + "/g.tgf"); },
         "g.tgf", "", "", {{"target.tgf", Role::tgf}, {"g.tgf.Coord", Role::coordinates}}},
        {"files of the saver's own in a group the saver is not in", Who::nobody,
         [](const std::string& f) {
             old_pair(f);
             give_to_nobody(f);  // a new file could be made beside them, but not given their group
             for (const char* name : {"/g.tgf", "/g.tgf.Coord"}) {
                 if (::chown((f + name).c_str(), NOBODY, 4321) != 0) ADD_FAILURE() << "chown";
                 chmod_or_fail(f + name, 0640);
             }
         },
         "g.tgf", "", "", {{"g.tgf", Role::tgf}, {"g.tgf.Coord", Role::coordinates}}},
        {"files of another owner and group", Who::root,
         [](const std::string& f) {
             old_pair(f);
             for (const char* name : {"/g.tgf", "/g.tgf.Coord"}) {
                 if (::chown((f + name).c_str(), 4321, 4321) != 0) ADD_FAILURE() << "chown";
                 chmod_or_fail(f + name, 0640);
             }
         },
         "g.tgf", "", "", {{"g.tgf", Role::tgf}, {"g.tgf.Coord", Role::coordinates}}},
    };
    return all;
}

// "saved", or "<failed file>: <reason>": what a save reports, in the same words for both runners.
inline std::string expected_outcome(const Case& c, const std::string& folder) {
    return c.Reason.empty() ? "saved" : folder + "/" + c.Failed + ": " + c.Reason;
}

// The folder as it must be after the save.
inline Snapshot expected_after(const Case& c, const Snapshot& before, const Snapshot& after,
                               const std::string& tgf, const std::string& coordinates) {
    Snapshot expected = before;
    for (const NewText& w : c.Written) {
        // A new file's owner and permissions are the usual ones; an existing file keeps its own.
        Entry e = before.count(w.Name) ? before.at(w.Name) : (after.count(w.Name) ? after.at(w.Name) : Entry{});
        e.Kind = 'f';
        e.Text = w.Content == Role::tgf ? tgf : coordinates;
        expected[w.Name] = e;
    }
    return expected;
}

// Runs every case in a fresh folder below base: arrange, save (as nobody where the case says so),
// then compare the outcome and the folder. save takes the graph file's path and whether to run as
// nobody, and returns "saved" or "<failed file>: <reason>".
template <class Save>
void run_cases(const std::string& base, const std::string& tgf, const std::string& coordinates, Save save) {
    chmod_or_fail(base, 0755);
    for (size_t i = 0; i < cases().size(); ++i) {
        const Case& c = cases()[i];
        SCOPED_TRACE(c.Name);
        if (c.By != Who::anyone && ::geteuid() != 0) continue;
        const std::string folder = base + "/case" + std::to_string(i);
        std::filesystem::create_directory(folder);
        chmod_or_fail(folder, 0755);
        c.Arrange(folder);
        const Snapshot before = snapshot(folder);
        EXPECT_EQ(save(folder + "/" + c.File, c.By == Who::nobody), expected_outcome(c, folder));
        const Snapshot after = snapshot(folder);
        EXPECT_EQ(after, expected_after(c, before, after, tgf, coordinates));
    }
}

}  // namespace pair_saves
