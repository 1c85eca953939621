// The algorithm player's runs from scripts: run ALGORITHM FILE [--from A] [--to B] [--with FILE2]
// [--time-limit S] [--steps].
#include <memory>
#include <string>

#include "algorithms/catalog.h"
#include "core/number.h"
#include "graphlib/graph.h"
#include "tool_commands.h"

namespace {

// Used by check_operands as the synopsis when the positional count is wrong.
constexpr const char* USAGE = "run ALGORITHM FILE [--from A] [--to B] [--with FILE2] [--time-limit S] [--steps]";

// Parameters collects From, To, Time_Limit and, once a second file is loaded, Second, all of which
// RUN_ALGORITHM receives. An empty Second_File means no --with was given.
struct RunRequest {
    std::string Algorithm;
    std::string File;
    RunParameters Parameters;
    std::string Second_File;
    bool Steps = false;
};

// A vertex option: a whole number; one beyond 32 bits names no vertex, and says so.
bool parse_vertex_option(const Operands& operands, size_t& i, int32_t& slot) {
    std::string text;
    int64_t value = 0;
    if (!parse_text_option(operands, i, text) || !parse_integer_operand(text, value)) return false;
    // Rejecting values below 1 or above MAX_VERTEX before the int32_t cast keeps a number such as
    // 5000000000 from wrapping. It is reported as naming no vertex instead. The graph is not
    // loaded yet, so an in-range number that the graph does not use still passes here.
    if (value < 1 || value > MAX_VERTEX) {
        report_error("The graph has no vertex " + decimal_text(value));
        return false;
    }
    slot = static_cast<int32_t>(value);
    return true;
}

bool parse_request(const Operands& operands, RunRequest& request) {
    Operands positional;
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        if (word == "--from") {
            if (!parse_vertex_option(operands, i, request.Parameters.From)) return false;
        } else if (word == "--to") {
            if (!parse_vertex_option(operands, i, request.Parameters.To)) return false;
        } else if (word == "--with") {
            if (!parse_text_option(operands, i, request.Second_File)) return false;
        } else if (word == "--time-limit") {
            // Whole seconds up to a day: a script's search stays in bounds.
            std::string text;
            int64_t seconds = 0;
            if (!parse_text_option(operands, i, text) || !parse_integer_operand(text, seconds)) return false;
            // Zero is accepted, and so is exactly 86400 (one day).
            if (seconds < 0 || seconds > 86400) {
                report_error("--time-limit takes 0 to 86400 seconds");
                return false;
            }
            // Stored as seconds in a double, which is the type Time_Limit holds.
            request.Parameters.Time_Limit = static_cast<double>(seconds);
        } else if (word == "--steps") {
            request.Steps = true;
        } else if (!add_positional(word, positional)) {
            return false;
        }
    }
    // The algorithm name comes first and the graph file second.
    if (!check_operands(positional, 2, USAGE)) return false;
    request.Algorithm = positional[0];
    request.File = positional[1];
    // The name is checked against the catalogue before any file is read, so an unknown algorithm
    // fails without loading a graph.
    if (!find_algorithm(request.Algorithm)) {
        report_error("unknown algorithm \"" + request.Algorithm + "\" (see --help)");
        return false;
    }
    return true;
}

// Slot 0 of the Vertex and Arc vectors is skipped, and entries start from slot 1. A Vertex vector
// of size 4, for example, yields three objects for slots 1 to 3.
std::string marks_json(const Step& step) {
    std::string text = "\"vertices\": [";
    for (size_t v = 1; v < step.State.Vertex.size(); ++v) {
        if (v > 1) text += ", ";
        text += "{\"state\": \"" + std::string(state_name(step.State.Vertex[v])) + "\", \"label\": " +
                json_text(step.State.Vertex_Label[v]) + "}";
    }
    text += "], \"arcs\": [";
    for (size_t a = 1; a < step.State.Arc.size(); ++a) {
        if (a > 1) text += ", ";
        text += "{\"state\": \"" + std::string(state_name(step.State.Arc[a])) + "\", \"label\": " +
                json_text(step.State.Arc_Label[a]) + "}";
    }
    return text + "]";
}

// Each result's second value is inserted as it stands, unquoted, so it must already be JSON text.
// For example, ("count", "3") becomes "count": 3.
std::string run_json(const AlgorithmRun& run, bool with_steps) {
    std::string text = "{\"algorithm\": " + json_text(run.Algorithm) + ", \"result\": {";
    for (size_t i = 0; i < run.Result.size(); ++i)
        text += (i > 0 ? ", " : "") + json_text(run.Result[i].first) + ": " + run.Result[i].second;
    text += "}, \"sentence\": " + json_text(run.Sentence);
    // The steps and their marks are added only with --steps.
    if (with_steps) {
        text += ", \"steps\": [";
        for (size_t s = 0; s < run.Steps.size(); ++s)
            text += (s > 0 ? ", " : "") + std::string("{\"text\": ") + json_text(run.Steps[s].Text) + ", " +
                    marks_json(run.Steps[s]) + "}";
        text += "]";
    }
    return text + "}";
}

}  // namespace

int run_run(const Operands& operands) {
    RunRequest request;
    if (!parse_request(operands, request)) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(request.File, *graph)) return EXIT_ERROR;
    // Declared outside the if so that the second graph outlives the run, because Parameters.Second
    // only points at it.
    std::unique_ptr<Graph> second;
    if (!request.Second_File.empty()) {
        second = make_graph();
        if (!load_graph_or_report(request.Second_File, *second)) return EXIT_ERROR;
        request.Parameters.Second = second.get();
    }
    const AlgorithmRun run = RUN_ALGORITHM(*graph, request.Algorithm, request.Parameters);
    // A run that reports an error prints nothing to standard output and exits with EXIT_ERROR.
    if (!run.Error.empty()) return report_error(run.Error);
    print_json(run_json(run, request.Steps));
    return EXIT_DONE;
}
