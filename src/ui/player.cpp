/*
 * Builds the Player section and steps through algorithm runs on Work_Graph, with all state held in
 * the single The_Player. Run reads the algorithm, From, To and time-limit fields. It records the
 * graph's source, then either installs the result of RUN_ALGORITHM at once or hands a long search
 * to the worker thread. Each pass, player_step_at polls the worker, advances a playing run by the
 * clock and draws the current step's marks. PLAYER_FOLLOW_GRAPH ends a run once the graph differs
 * from its recorded source. build_player_section must run before any of these, because they find
 * their widgets by name.
 */
#include "ui/player.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "algorithms/catalog.h"
#include "algorithms/worker.h"
#include "app/state.h"
#include "core/number.h"
#include "graphlib/tgf_file.h"
#include "platform/system.h"
#include "render/run_marks.h"
#include "ui/graph_source.h"

namespace {

// Seconds between two steps at each speed the section offers.
struct Speed {
    const char* Title;
    // Seconds between two steps, read again each time a step is scheduled, so a speed change takes
    // effect at the next step.
    double Interval;
};
const Speed SPEEDS[] = {{"1 step a second", 1.0}, {"2 steps a second", 0.5}, {"5 steps a second", 0.2},
                        {"10 steps a second", 0.1}};
constexpr int32_t DEFAULT_SPEED = 2;  // item number: 2 steps a second

// While Active is true, Run has at least one step and Shown indexes one of them: install_run
// refuses empty runs and show_step clamps the index.
struct Player {
    bool Searching = false;  // a long search going on the worker thread
    std::unique_ptr<Graph> Second;  // the second graph chosen for a comparison, or null
    bool Active = false;
    AlgorithmRun Run;
    GraphSource Source;  // what the run was made from
    LegendEntries Legend;
    // Counted from 0, while the position label and the log items count from 1.
    size_t Shown = 0;  // the step shown
    bool Playing = false;
    // A clock_seconds() time at or after which a playing run moves on by one step.
    double Next_Step_At = 0.0;
    uint64_t Generation = 0;  // counts the runs, so that a new run of the same steps draws anew
    // The last Selected_Vertex acted on, so the From field is overwritten only when the selection
    // changes and a typed value otherwise stays.
    int32_t Selection_Seen = 0;
};
Player The_Player;

Widget find(const char* name) { return tk_find(name); }

void set(const char* name, const char* attribute, const std::string& value) {
    tk_update_attribute(find(name), attribute, value);
}

const AlgorithmInfo* chosen_algorithm() {
    // The choice's VALUE is a 1-based item number; any number outside 1..size gives null, and Run
    // then does nothing.
    const int64_t item = read_integer(tk_get_attribute(find("PlayerAlgorithm_act"), "VALUE"));
    const auto& algorithms = ALGORITHMS();
    if (item < 1 || item > static_cast<int64_t>(algorithms.size())) return nullptr;
    return &algorithms[static_cast<size_t>(item - 1)];
}

double step_interval() {
    const int64_t item = read_integer(tk_get_attribute(find("PlayerSpeed_act"), "VALUE"));
    // Item 3 gives 0.2 s, and an out-of-range item gives the default 0.5 s.
    if (item < 1 || item > static_cast<int64_t>(std::size(SPEEDS))) return SPEEDS[DEFAULT_SPEED - 1].Interval;
    return SPEEDS[item - 1].Interval;
}

// The fields open only for the algorithms that take them.
void follow_algorithm() {
    const AlgorithmInfo* info = chosen_algorithm();
    set("PlayerFrom_act", "ACTIVE", info && info->From != VertexUse::NONE ? "YES" : "NO");
    set("PlayerTo_act", "ACTIVE", info && info->To != VertexUse::NONE ? "YES" : "NO");
    set("PlayerLimit_act", "ACTIVE", info && info->Long_Search ? "YES" : "NO");
    set("PlayerSecond_act", "ACTIVE", info && info->Second_Graph ? "YES" : "NO");
}

void show_controls() {
    // With 5 steps and Shown 4, last is 4, so Back is enabled and Forward is not. Play stays
    // enabled while playing so that it can be paused.
    const size_t last = The_Player.Active ? The_Player.Run.Steps.size() - 1 : 0;
    const bool back = The_Player.Active && The_Player.Shown > 0;
    const bool forward = The_Player.Active && The_Player.Shown < last;
    set("PlayerFirst_act", "ACTIVE", back ? "YES" : "NO");
    set("PlayerBack_act", "ACTIVE", back ? "YES" : "NO");
    set("PlayerForward_act", "ACTIVE", forward ? "YES" : "NO");
    set("PlayerLast_act", "ACTIVE", forward ? "YES" : "NO");
    set("PlayerPlay_act", "ACTIVE", forward || The_Player.Playing ? "YES" : "NO");
    set("PlayerPlay_act", "TITLE", The_Player.Playing ? "Pause" : "Play");
}

void show_step(size_t step) {
    if (!The_Player.Active) return;
    // PLAYERLAST passes SIZE_MAX, which this clamp turns into the last index.
    The_Player.Shown = std::min(step, The_Player.Run.Steps.size() - 1);
    const std::string number = decimal_text(static_cast<int64_t>(The_Player.Shown) + 1);
    set("PlayerPosition", "TITLE", "Step " + number + " of " + decimal_text(static_cast<int64_t>(The_Player.Run.Steps.size())));
    set("PlayerSentence", "TITLE", The_Player.Run.Steps[The_Player.Shown].Text);
    set("PlayerLog_act", "VALUE", number);
    // Reaching the last step stops playing, so show_controls then titles the button Play again.
    if (The_Player.Shown + 1 == The_Player.Run.Steps.size()) The_Player.Playing = false;
    show_controls();
}

// No run: the marks go, the section says why.
void end_run(const std::string& why) {
    The_Player.Active = false;
    The_Player.Playing = false;
    // Dropping the run also drops its step states, so DRAW_PLAYER_MARKS draws nothing until a new
    // run is installed.
    The_Player.Run = AlgorithmRun{};
    tk_set_attribute(find("PlayerLog_act"), "REMOVEITEM", "ALL");
    set("PlayerPosition", "TITLE", "");
    set("PlayerResult", "TITLE", "");
    set("PlayerSentence", "TITLE", why);
    show_controls();
}

// The seconds the time-limit field asks for: within a tenth of a second and a day; 10 when it holds
// no positive number.
double field_time_limit() {
    const double seconds = read_number(tk_get_attribute(find("PlayerLimit_act"), "VALUE"));
    // A value of 0.05 becomes 0.1 and 100000 becomes 86400. Zero or a negative value falls back to
    // 10, the field's starting value.
    return seconds > 0.0 ? std::clamp(seconds, 0.1, 86400.0) : 10.0;
}

// A finished run becomes the one shown, from its first step.
void install_run(AlgorithmRun run) {
    // An error wins over an empty step list when choosing the sentence shown.
    if (!run.Error.empty() || run.Steps.empty()) {
        end_run(run.Error.empty() ? "The run has no steps" : run.Error);
        return;
    }
    The_Player.Run = std::move(run);
    The_Player.Active = true;
    The_Player.Playing = false;
    // The bump changes player_picture_key even when the new run shows the same step number as the
    // old one.
    ++The_Player.Generation;
    The_Player.Legend = legend_entries(The_Player.Run);
    Widget log = find("PlayerLog_act");
    tk_set_attribute(log, "REMOVEITEM", "ALL");
    // The log items are numbered from 1 like the steps, so PLAYERLOG_ONCLICK can map a VALUE of n
    // back to step n - 1.
    for (size_t s = 0; s < The_Player.Run.Steps.size(); ++s)
        tk_set_attribute(log, decimal_text(static_cast<int64_t>(s) + 1),
                         decimal_text(static_cast<int64_t>(s) + 1) + ". " + The_Player.Run.Steps[s].Text);
    set("PlayerResult", "TITLE",
        The_Player.Run.Sentence + (The_Player.Run.Exact ? "" : " (not proven optimal: the search was stopped by its time limit)"));
    show_step(0);
}

void show_searching(bool searching) {
    // Run and Cancel are kept opposite: only one of them is enabled at a time.
    The_Player.Searching = searching;
    set("PlayerRun_act", "ACTIVE", searching ? "NO" : "YES");
    set("PlayerCancel_act", "ACTIVE", searching ? "YES" : "NO");
}

int32_t field_vertex(const char* field, VertexUse use) {
    // An algorithm that takes no such vertex gets 0 whatever the field holds.
    if (use == VertexUse::NONE) return 0;
    const int64_t value = read_integer(tk_get_attribute(find(field), "VALUE"));
    // A number beyond the vertex slots is no vertex; the run says so.
    return static_cast<int32_t>(std::clamp<int64_t>(value, -1, MAX_VERTEX + 1));
}

void PLAYERRUN_ONCLICK() {
    const AlgorithmInfo* info = chosen_algorithm();
    // A second Run while a search is still going is ignored; Cancel must come first.
    if (!info || The_Player.Searching) return;
    if (info->Second_Graph && !The_Player.Second) {
        end_run(std::string(info->Title) + " compares the graph with a second one: choose it first (Second graph ..)");
        return;
    }
    RunParameters parameters;
    parameters.From = field_vertex("PlayerFrom_act", info->From);
    parameters.To = field_vertex("PlayerTo_act", info->To);
    parameters.Time_Limit = field_time_limit();
    parameters.Second = The_Player.Second.get();
    // The source is recorded before the run starts, so PLAYER_FOLLOW_GRAPH compares against the
    // graph the run actually saw.
    remember_source(The_Player.Source, Work_Graph);
    if (info->Long_Search) {
        // On the worker's own copy of the graph, so the window answers meanwhile.
        end_run("Searching ...");
        worker_start(Work_Graph, info->Name, parameters, The_Player.Second.get());
        show_searching(true);
        return;
    }
    install_run(RUN_ALGORITHM(Work_Graph, info->Name, parameters));
}

void PLAYERCANCEL_ONCLICK() {
    if (!The_Player.Searching) return;
    // The search is cancelled before the controls are reset, so worker_take cannot install a late
    // result afterwards.
    worker_cancel();
    show_searching(false);
    end_run("The search was cancelled.");
}

void PLAYERSECOND_ONCLICK() {
    const FileChoice choice = tk_file_dialog(FileDialogKind::Open, "Second graph", "*.tgf", "Graph files (.tgf)",
                                             current_directory() + "/Saved");
    if (!choice.Chosen || choice.Path.empty()) return;
    auto second = make_graph();
    // The file is loaded into a fresh graph that replaces Second only on success, so a failed load
    // keeps the previous second graph. A file without coordinates is still accepted.
    const int32_t result = LOADTGFFILE(*second, choice.Path, 1);
    if (result != TGF_LOADED && result != TGF_NO_COORDINATES) {
        tk_message("Second graph", "Cannot load " + choice.Path + " as a graph file");
        return;
    }
    The_Player.Second = std::move(second);
    set("PlayerSecondName", "TITLE", std::filesystem::path(choice.Path).filename().string());
}

void PLAYERFIRST_ONCLICK() { show_step(0); }
// At step 0 this stays at 0 instead of wrapping the unsigned index.
void PLAYERBACK_ONCLICK() { show_step(The_Player.Shown > 0 ? The_Player.Shown - 1 : 0); }
void PLAYERFORWARD_ONCLICK() { show_step(The_Player.Shown + 1); }
void PLAYERLAST_ONCLICK() { show_step(SIZE_MAX); }

void PLAYERPLAY_ONCLICK() {
    if (!The_Player.Active) return;
    // Pressing Play on the last step leaves Playing false. The first automatic step comes one full
    // interval after the press.
    The_Player.Playing = !The_Player.Playing && The_Player.Shown + 1 < The_Player.Run.Steps.size();
    The_Player.Next_Step_At = clock_seconds() + step_interval();
    show_controls();
}

void PLAYERLOG_ONCLICK() {
    const int64_t item = read_integer(tk_get_attribute(find("PlayerLog_act"), "VALUE"));
    // A VALUE below 1 (no item chosen) is ignored.
    if (item >= 1) show_step(static_cast<size_t>(item - 1));
}

void PLAYER_KEY(int32_t key, int32_t press) {
    // Only key presses count; releases and repeats with other press codes do nothing.
    if (press != 1) return;
    if (key == TK_KEY_LEFT) PLAYERBACK_ONCLICK();
    if (key == TK_KEY_RIGHT) PLAYERFORWARD_ONCLICK();
    if (key == TK_KEY_HOME) PLAYERFIRST_ONCLICK();
    if (key == TK_KEY_END) PLAYERLAST_ONCLICK();
    if (key == ' ') PLAYERPLAY_ONCLICK();
}

Widget button(const char* title, const char* action, ActionFn function) {
    // The callback is registered under the action name before the button is made with it.
    tk_set_function(action, function);
    return tk_button(title, action);
}

Widget choice(const char* action, const std::vector<std::string>& items, int32_t chosen) {
    Widget widget = tk_choice(action);
    for (size_t i = 0; i < items.size(); ++i) tk_set_attribute(widget, decimal_text(static_cast<int64_t>(i) + 1), items[i]);
    tk_set_attribute(widget, "VALUE", decimal_text(chosen));
    return widget;
}

Widget label(const char* handle, const char* size, bool wrap) {
    Widget widget = tk_label("");
    // For example, size "170x30" with wrap gives "SIZE=170x30, WRAP=YES".
    tk_set_attributes(widget, std::string("SIZE=") + size + (wrap ? ", WRAP=YES" : ""));
    tk_set_handle(handle, widget);
    return widget;
}

}  // namespace

Widget build_player_section() {
    // This also cancels any worker search, since the old section's widgets are being replaced.
    forget_player();  // new widgets, no run
    std::vector<std::string> titles, speeds;
    for (const AlgorithmInfo& info : ALGORITHMS()) titles.push_back(info.Title);
    for (const Speed& speed : SPEEDS) speeds.push_back(speed.Title);
    Widget algorithm = choice("PlayerAlgorithm_act", titles, 1);
    // When the algorithm choice changes, follow_algorithm enables only the fields that algorithm
    // uses.
    tk_set_function("PlayerAlgorithm_act", follow_algorithm);
    Widget from = tk_text("PlayerFrom_act");
    Widget to = tk_text("PlayerTo_act");
    tk_set_attributes(from, "SIZE=24,NC=3");
    tk_set_attributes(to, "SIZE=24,NC=3");
    Widget limit = tk_text("PlayerLimit_act");
    tk_set_attributes(limit, "SIZE=24,NC=6");
    tk_set_attribute(limit, "VALUE", "10");
    Widget cancel = button("Cancel", "PlayerCancel_act", PLAYERCANCEL_ONCLICK);
    Widget play = button("Play", "PlayerPlay_act", PLAYERPLAY_ONCLICK);
    tk_set_attribute(play, "RESERVE", "Pause");
    Widget log = tk_list("PlayerLog_act");
    tk_set_attributes(log, "SIZE=170x70, EXPAND=YES");
    tk_set_function("PlayerLog_act", PLAYERLOG_ONCLICK);

    Widget section = tk_frame(tk_vbox({
        tk_hbox({tk_vbox({tk_label("Algorithm ")}), algorithm}),
        tk_hbox({tk_vbox({tk_label("From ")}), from, tk_vbox({tk_label(" To ")}), to, tk_fill(),
                 button("Run", "PlayerRun_act", PLAYERRUN_ONCLICK), cancel}),
        tk_hbox({tk_vbox({tk_label("Time limit ")}), limit, tk_vbox({tk_label(" s ")}), tk_fill(),
                 button("Second graph ..", "PlayerSecond_act", PLAYERSECOND_ONCLICK)}),
        tk_hbox({tk_fill(), label("PlayerSecondName", "90x", false)}),
        tk_hbox({button("First", "PlayerFirst_act", PLAYERFIRST_ONCLICK), button("Back", "PlayerBack_act", PLAYERBACK_ONCLICK),
                 button("Forward", "PlayerForward_act", PLAYERFORWARD_ONCLICK),
                 button("Last", "PlayerLast_act", PLAYERLAST_ONCLICK), play}),
        tk_hbox({tk_vbox({tk_label("Speed ")}), choice("PlayerSpeed_act", speeds, DEFAULT_SPEED), tk_fill(),
                 label("PlayerPosition", "60x", false)}),
        label("PlayerSentence", "170x30", true),
        log,
        label("PlayerResult", "170x30", true),
    }));
    // KEYPRESS_CB names "PlayerKeys", which tk_set_key_function binds to PLAYER_KEY just below.
    tk_set_attributes(section, "TITLE=Player, KEYPRESS_CB=PlayerKeys");
    tk_set_handle("PlayerFrame", section);
    tk_set_key_function("PlayerKeys", PLAYER_KEY);
    // These three calls set the fields and buttons for item 1 with no run and no search.
    follow_algorithm();
    show_controls();
    show_searching(false);
    return section;
}

void PLAYER_FOLLOW_GRAPH() {
    // The vertex the user selects is where a run will most likely start.
    if (Selected_Vertex != The_Player.Selection_Seen) {
        The_Player.Selection_Seen = Selected_Vertex;
        // An empty or unused slot leaves the From field as it is.
        if (is_used_vertex(Work_Graph, Selected_Vertex))
            tk_set_attribute(find("PlayerFrom_act"), "VALUE", decimal_text(Selected_Vertex));
    }
    // The run ends only when the vertex count, the orientation or weighted flags, or the arcs and
    // their weights differ from the recorded source.
    if (!(The_Player.Active || The_Player.Searching) || same_source(The_Player.Source, Work_Graph, SOURCE_ORIENTED | SOURCE_WEIGHTED))
        return;
    if (The_Player.Searching) {
        worker_cancel();
        show_searching(false);
        end_run("The graph changed: the search was stopped. Run it again on the graph as it is now.");
        return;
    }
    end_run("The graph changed: the run has ended. Run it again on the graph as it is now.");
}

void player_step_at(double now) {
    if (The_Player.Searching) {
        AlgorithmRun run;
        // A finished search is installed within the same pass, so its first step is drawn right
        // away below.
        if (worker_take(run)) {
            show_searching(false);
            install_run(std::move(run));
        } else {
            // Time is truncated to tenths: 3.47 s gives 34, which shows as "3.4 s".
            const std::string best = worker_best();
            set("PlayerSentence", "TITLE",
                "Searching for " + decimal_text(static_cast<int64_t>(worker_elapsed() * 10) / 10) + "." +
                    decimal_text(static_cast<int64_t>(worker_elapsed() * 10) % 10) + " s" +
                    (best.empty() ? std::string() : "; best so far: " + best));
        }
    }
    if (!The_Player.Active) return;
    if (The_Player.Playing && now >= The_Player.Next_Step_At) {
        // The next step is timed from now, so a late pass moves only one step and does not catch
        // up on missed ones.
        The_Player.Next_Step_At = now + step_interval();
        show_step(The_Player.Shown + 1);
    }
    DRAW_PLAYER_MARKS();
}

void PLAYER_STEP() { player_step_at(clock_seconds()); }

void DRAW_PLAYER_MARKS() {
    if (!The_Player.Active) return;
    // Only the State of the step currently shown is drawn; the legend is built once per run in
    // install_run.
    RENDER_RUN_MARKS_GL(Work_Graph, The_Player.Run.Steps[The_Player.Shown].State);
    RENDER_LEGEND_GL(Work_Graph, The_Player.Legend, Canvas_Width, Canvas_Height);
}

uint64_t player_picture_key() {
    if (!The_Player.Active) return 0;
    // With Generation 2 and Shown 4, the key is 2 << 20 plus 5, that is 2097157. 0 means that no
    // run is shown.
    return (The_Player.Generation << 20) + The_Player.Shown + 1;
}

void forget_player() {
    // The worker is cancelled before the reset, so no search is left running without a Player that
    // knows of it.
    worker_cancel();
    The_Player = Player{};
}
