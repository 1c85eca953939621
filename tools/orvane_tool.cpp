// orvane-tool: the graph code without a window. Reads the options, seeds the random generator,
// sets the canvas size used for random positions, and hands the operands to one command.
#include <cstdio>
#include <string>

#include "core/random.h"
#include "graphlib/editor_state.h"
#include "tool_commands.h"

namespace {

constexpr const char* HELP = R"(Usage: orvane-tool [--seed N] [--canvas WxH] COMMAND ARGUMENTS...

Prints one JSON object on standard output. Errors (usage, a file that cannot be opened or is not
a valid TGF file where a graph is needed, a failed save) go to standard error with exit status 2.
A command that writes a file takes only a name of its own kind (.png, .svg or .tgf, as shown
below) and never writes over its input; both are checked before anything is read.

Commands:
  load FILE                 load FILE and its FILE.Coord: {"code": C, "graph": G}
                            (exit 0 for codes 1 and 5, 1 for code 0)
  update TEXTFILE BASEFILE  load BASEFILE, then TEXTFILE over it keeping positions and flags,
                            as the text view's update does: {"code": C, "graph": G}
  save IN OUT.tgf           load IN and write it to OUT.tgf and OUT.tgf.Coord: {"code": C}
  convert IN OUT            load IN and write it to OUT, each in the format of its extension
                            (.tgf with its .Coord, .dot or .gv, .graphml): {"vertices": N,
                            "arcs": M, "refused_arcs": K, "random_positions": B}; a file that
                            cannot be read or is refused is an error
  floyd FILE FROM TO        shortest path, weights counting: {"found": true, "path": [...],
                            "length": L, "arcs": A} or {"found": false, "message": "..."} (no
                            walk, or a cycle of negative total weight on the way)
  tree FILE                 Kruskal covering tree (minimum spanning forest): {"graph": G,
                            "weight": W, "trees": T}
  closure FILE              one transitive closure step: {"graph": G}
  euler FILE                Euler test: {"eulerian": 0 or 1, "kind": "circuit", "path" or
                            "none"}: 1 when a trail passes every arc once and no vertex lacks arcs
  degree FILE SLOT          degree of a vertex: {"degree": D}
  dist FILE A B             arcs on the shortest walk from A to B: {"dist": D}
  raster FILE OUT.png [--tree]
                            draw the graph on a raster screen of the canvas size into a PNG
                            picture, with its covering tree over it on --tree: {"png", "width",
                            "height", "vertices", "arcs"}, plus "tree_arcs" with --tree
  rearrange FILE OUT.tgf [--spacing S] [--passes N]
                            N passes (default 1, at most 10000) of the vertex rearrangement at
                            spacing S (default 8: vertices kept 10 S pixels apart), saved to
                            OUT.tgf and OUT.tgf.Coord: {"passes": N, "settled": B, "graph": G}, B
                            true when a further pass would move nothing
  render FILE OUT.png       draw FILE as the editor's canvas shows it into a PNG picture, or
  render FILE OUT.svg       into an SVG picture of the same shapes (the format follows the
                            extension): {"png" or "svg", "width", "height", "vertices", "arcs"},
                            plus "tree_arcs", "closure_arcs" and "path_found" for the overlays
                            asked for. Options after the command: --width W --height H (the
                            canvas, default 622x484), --scale 2 (a picture twice the canvas's
                            size, everything in it twice as big; default 1; "width" and
                            "height" give the picture's size, at most 8192 a side), --view
                            SCALE,OFFSET_X,OFFSET_Y (the canvas's view: canvas = graph * SCALE
                            + OFFSET; default 1,0,0; SCALE 0.1 to 10), --tree, --closure,
                            --path FROM TO, --run ALGORITHM [--from A] [--to B] [--step K] (the
                            marks of step K of a run of the player, the last by default, with
                            their legend: "run_step", "run_steps"), --crop (the picture cut
                            to the drawing with a margin of 12 pixels, "width" and "height" its
                            size), --values (the vertices' values under them), --font FILE (PNG
                            only; default Data/Font.bmp here, else the project's own)
  run ALGORITHM FILE [--from A] [--to B] [--with FILE2] [--time-limit S] [--steps]
                            run an algorithm of the player on FILE: {"algorithm": NAME,
                            "result": {...}, "sentence": "..."}, plus "steps": [{"text",
                            "vertices", "arcs"}, ...] with --steps (each vertex and arc as
                            {"state", "label"}, from vertex 1 and arc 1). Lists in the result
                            are indexed by vertex number from 1, null where no value exists.
                            ALGORITHM and its result:
                              bfs, dfs (--from): order, depth or finish, parent
                              dijkstra, bellman-ford (--from, --to optional): distance,
                                parent, path and length or found: false; bellman-ford:
                                negative_cycle instead when one is reached
                              prim (--from), kruskal: arcs [from, to, weight], weight, trees
                              components, strong-components: count, component
                              topological: order or cycle; bipartite: bipartite, side or
                                odd_cycle; euler-trail: kind, trail, reason
                              cut-vertices: vertices, bridges; eccentricity: eccentricity,
                                radius, diameter, center, connected
                              max-flow (--from source --to sink): value, flow, cut, source_side
                              matching: arcs, size, weight, perfect
                              coloring: colors, color, exact; hamiltonian: kind, order, exact
                              tsp: tour, length, exact (or found: false)
                              clique, independent-set: vertices, size, exact
                              isomorphism (--with FILE2): isomorphic, mapping
                              planarity: planar, kuratowski
                            The searches that may take long (coloring, hamiltonian, tsp,
                            clique, independent-set) stop at --time-limit S seconds (default
                            10) with the best answer found and "exact": false.
  layout FILE OUT.tgf --engine E [--width W --height H]
                            lay FILE out with Graphviz's engine E (neato, dot, circo, fdp or
                            twopi; or Spring, Layered, Circle, Force, Radial), or with no two
                            arcs crossing (planar or Planar: planar graphs only) inside a canvas of
                            W x H pixels (default 622x484), keeping every vertex 28 pixels (its
                            radius 8 and 20 for its labels) inside each edge, and save it to OUT.tgf
                            and OUT.tgf.Coord: {"engine", "width", "height", "margin", "graph": G}

Options:
  --seed N                  seed the random generator (default: from the clock)
  --canvas WxH              canvas size for random positions (default 622x484)
  --help                    this text

G is {"oriented": O, "weighted": W, "vertices": [{"slot", "id", "x", "y", "value"}...],
"arcs": [{"from", "to", "weight"}...]}; values are 8-bit text, other bytes as \u00XX.
)";

// Reads WIDTHxHEIGHT for --canvas by splitting the text at its first lower-case x; each side must
// then be a whole decimal integer from 1 to 100000. For "800x600" the split is at index 3, giving
// 800 and 600. "800X600" has no split point, "800x" leaves an empty height and "10x20x30" leaves
// the height "20x30"; all three are reported and refused. Returns false after reporting, so main
// can return EXIT_ERROR at once.
bool parse_canvas(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        report_error("canvas size must be WIDTHxHEIGHT, not " + text);
        return false;
    }
    int64_t width = 0;
    int64_t height = 0;
    // Each side is parsed as a 64-bit value, and a side that is not a whole number is reported by
    // parse_integer_operand itself, quoting that side.
    if (!parse_integer_operand(text.substr(0, x), width) || !parse_integer_operand(text.substr(x + 1), height))
        return false;
    // The range is checked while the values are still 64-bit, so a side such as 4294967297 is
    // refused here instead of being narrowed into a small int32_t by the casts below.
    if (width < 1 || height < 1 || width > 100000 || height > 100000) {
        report_error("canvas size out of range: " + text);
        return false;
    }
    // Both globals are written only after both sides pass, so a refused size never leaves one side
    // changed; a later --canvas simply overwrites an earlier one.
    Canvas_Width = static_cast<int32_t>(width);
    Canvas_Height = static_cast<int32_t>(height);
    return true;
}

// Picks the command by exact, case-sensitive comparison of the first word and returns its exit
// status unchanged; the operands no longer hold the command word. A word that matches none, such
// as "Load", is reported and yields EXIT_ERROR.
int dispatch(const std::string& command, const Operands& operands) {
    if (command == "load") return run_load(operands);
    if (command == "update") return run_update(operands);
    if (command == "save") return run_save(operands);
    if (command == "convert") return run_convert(operands);
    if (command == "floyd") return run_floyd(operands);
    if (command == "tree") return run_tree(operands);
    if (command == "closure") return run_closure(operands);
    if (command == "euler") return run_euler(operands);
    if (command == "degree") return run_degree(operands);
    if (command == "dist") return run_dist(operands);
    // run_render reaches the full command line through Tool_Arguments, which main sets before
    // reading any option.
    if (command == "render") return run_render(operands);
    if (command == "raster") return run_raster(operands);
    if (command == "rearrange") return run_rearrange(operands);
    if (command == "layout") return run_layout(operands);
    if (command == "run") return run_run(operands);
    return report_error("unknown command \"" + command + "\" (see --help)");
}

}  // namespace

// Reads the arguments in one pass. --help, --seed and --canvas are handled wherever they stand;
// the first other word becomes the command and every word after it an operand. Any other word
// longer than two characters that begins with -- is an error, except after the commands that parse
// their own options. The generator is seeded once the whole line is read, then the command runs
// and its status becomes the exit status.
int main(int argc, char** argv) {
    // Kept before any option is read, so the whole unfiltered command line stays available to
    // run_render.
    Tool_Arguments = argv;
    Operands words;
    // Set by --seed; the clock seeds the generator only when this stays false.
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Words are checked in order, so --help prints the text even after the command word, while
        // an earlier --seed or --canvas with a bad value is reported first.
        if (arg == "--help" || arg == "-h") {
            std::fputs(HELP, stdout);
            return EXIT_DONE;
        }
        // These two are tested before the pass-through rule below. They are therefore taken as
        // global options even when they follow a command that reads its own options, and that
        // command never sees them.
        if (arg == "--seed" || arg == "--canvas") {
            // i + 1 == argc means no word follows to serve as the value.
            if (i + 1 == argc) return report_error(arg + " needs a value (see --help)");
            // The ++i consumes the value, so it is not read again as an option or an operand.
            const std::string value = argv[++i];
            if (arg == "--canvas") {
                if (!parse_canvas(value)) return EXIT_ERROR;
                continue;
            }
            int64_t seed = 0;
            if (!parse_integer_operand(value, seed)) return EXIT_ERROR;
            // A negative seed is accepted and converted modulo 2^64, so -1 seeds with
            // 18446744073709551615; each --seed seeds again as soon as it is read.
            seed_random(static_cast<uint64_t>(seed));
            seeded = true;
            continue;
        }
        // render and layout read their own
        const bool render_option =
            !words.empty() && (words.front() == "render" || words.front() == "layout" || words.front() == "run");
        const bool raster_option = !words.empty() && (words.front() == "raster" || words.front() == "rearrange");
        // Only words longer than two characters count as options, so "--" itself and negative
        // numbers like "-3" pass as operands. After render, layout, run, raster or rearrange,
        // unknown --words are kept for the command to parse.
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0 && !render_option && !raster_option)
            return report_error("unknown option " + arg + " (see --help)");
        words.push_back(arg);
    }
    // Checked before seeding, so a line holding only options, such as "--seed 5", ends here with
    // status 2.
    if (words.empty()) return report_error("no command given (see --help)");
    // Seeding from the clock waits until every word is read, so a --seed anywhere on the line is
    // never overridden.
    if (!seeded) seed_random_from_clock();
    const std::string command = words.front();
    // The command word is removed so that each command's operands[0] is its first operand, for
    // example FILE.
    words.erase(words.begin());
    return dispatch(command, words);
}
