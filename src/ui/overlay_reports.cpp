/*
 * Turns the overlays' figures into text: the path's length and arc count and the covering tree's
 * weight and tree count go into the titles of labels found by handle, and the closure's shortfall
 * goes into message boxes. Reported_Closure_Need makes the overflow message appear once for each
 * new count until forget_closure_overflow sets it back to 0.
 */
#include "ui/overlay_reports.h"

#include <string>

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/kruskal.h"
#include "toolkit/toolkit.h"
#include "ui/overlays.h"

namespace {

constexpr const char* CLOSURE_TITLE = "Transitive Closure";

// The closure's arc count last reported, 0 for none.
int32_t Reported_Closure_Need = 0;

std::string count_of(int64_t count, const char* one, const char* many) {
    // A count of 1 gives "1 arc" and a count of 2 gives "2 arcs".
    return decimal_text(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void show_path_numbers(const FloydPath& path) {
    tk_update_attribute(tk_get_handle("PathNumbers"), "TITLE",
                        "Length : " + decimal_text(path.Length) + " (" + count_of(path.Count, "arc", "arcs") + ")");
}

void clear_path_numbers() { tk_update_attribute(tk_get_handle("PathNumbers"), "TITLE", ""); }

void show_tree_numbers(const Graph& tree) {
    const TreeSummary summary = COVERING_TREE_SUMMARY(tree);
    tk_update_attribute(tk_get_handle("TreeWeight"), "TITLE", "Total weight : " + decimal_text(summary.Weight));
    // A single tree leaves this label empty, so the count only appears when the graph falls into
    // two or more trees.
    tk_update_attribute(tk_get_handle("TreeCount"), "TITLE",
                        summary.Trees > 1 ? count_of(summary.Trees, "tree", "trees") : std::string());
}

void clear_tree_numbers() {
    tk_update_attribute(tk_get_handle("TreeWeight"), "TITLE", "");
    tk_update_attribute(tk_get_handle("TreeCount"), "TITLE", "");
}

void report_closure_overflow() {
    const int32_t needed = closure_needed_arcs();
    // No message is shown while every arc fits, or when the count has already been reported. For
    // example, needed = MAX_ARC + 1 gives "1 pair is".
    if (needed <= MAX_ARC || needed == Reported_Closure_Need) return;
    Reported_Closure_Need = needed;
    tk_message(CLOSURE_TITLE, "The closure needs " + decimal_text(needed) + " arcs; only " + decimal_text(MAX_ARC) +
                                  " fit: " + (needed - MAX_ARC == 1 ? std::string("1 pair is") : decimal_text(needed - MAX_ARC) + " pairs are") +
                                  " not shown.");
}

void forget_closure_overflow() { Reported_Closure_Need = 0; }

void report_closure_adds_nothing() {
    // Pairs were found but none had room, or every pair two arcs apart is joined already.
    if (closure_needed_arcs() > MAX_ARC)
        tk_message(CLOSURE_TITLE, "The closure adds no arc: the graph already holds " + decimal_text(MAX_ARC) + " arcs.");
    else
        tk_message(CLOSURE_TITLE, "The closure adds no arc: every two vertices joined by a path of two arcs are "
                                  "already joined by an arc.");
}
