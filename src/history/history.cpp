#include "history/history.h"

#include <deque>

#include "history/snapshot.h"

namespace {

struct HistoryState {
    GraphSnapshot Snapshot;
    bool Has_Replaced_Text = false;
    std::string Replaced_Text;  // the typed text the edit into this state replaced
    uint64_t Serial = 0;        // names the graph the state holds: a text-only step shares its
                                // predecessor's, so the saved mark sees the same graph in both
};

std::deque<HistoryState> States;
size_t Current = 0;         // index in States of the state shown; meaningless while States is empty
size_t Bytes = 0;
uint64_t Next_Serial = 1;
uint64_t Saved_Serial = 0;  // 0: no state is marked
bool Has_Text_To_Restore = false;
std::string Text_To_Restore;

size_t graph_bytes(const HistoryState& state) { return sizeof state - sizeof state.Snapshot + SNAPSHOT_BYTES(state.Snapshot); }

size_t state_bytes(const HistoryState& state) { return graph_bytes(state) + state.Replaced_Text.capacity(); }

void push_state(HistoryState&& state, bool same_graph = false) {
    state.Serial = same_graph ? States[Current].Serial : Next_Serial++;
    Bytes += state_bytes(state);
    States.push_back(std::move(state));
    Current = States.size() - 1;
}

void drop_redo_states() {
    while (States.size() > Current + 1) {
        Bytes -= state_bytes(States.back());
        States.pop_back();
    }
}

// Called with the newest state current, which is always kept. The oldest state left has nothing
// before it to undo to, so the text its undo would have offered goes with the states dropped.
void drop_oldest_beyond_limits() {
    while (States.size() > 1 && (States.size() > HISTORY_STEPS + 1 || Bytes > HISTORY_BYTE_LIMIT)) {
        Bytes -= state_bytes(States.front());
        States.pop_front();
        --Current;
        HistoryState& oldest = States.front();
        Bytes -= state_bytes(oldest);
        oldest.Has_Replaced_Text = false;
        std::string().swap(oldest.Replaced_Text);
        Bytes += state_bytes(oldest);
    }
}

// Whether a step holding text fits in the memory budget beside the graph it undoes to, the oldest
// steps dropped: a larger one would leave nothing to undo to.
bool text_fits(const HistoryState& state, const std::string& text) {
    const size_t kept = state_bytes(state) + graph_bytes(States[Current]);
    return kept <= HISTORY_BYTE_LIMIT && text.size() <= HISTORY_BYTE_LIMIT - kept;
}

bool record(const Graph& after, const std::string* replaced_text) {
    Has_Text_To_Restore = false;
    // A refresh that replaced typed text is a step of its own even when the graph stayed the same.
    const bool same_graph = !States.empty() && SNAPSHOT_SHOWS(States[Current].Snapshot, after);
    if (same_graph && !replaced_text) return false;
    HistoryState state;
    SNAPSHOT_OF(after, state.Snapshot);
    if (States.empty()) {
        push_state(std::move(state));
        return false;
    }
    if (replaced_text && text_fits(state, *replaced_text)) {
        state.Has_Replaced_Text = true;
        state.Replaced_Text = *replaced_text;
    } else if (same_graph) {
        return false;  // the text was all the step held
    }
    drop_redo_states();
    push_state(std::move(state), same_graph);
    drop_oldest_beyond_limits();
    return true;
}

}  // namespace

void HISTORY_RESET(const Graph& start) {
    States.clear();
    Bytes = 0;
    Saved_Serial = 0;
    Has_Text_To_Restore = false;
    HistoryState state;
    SNAPSHOT_OF(start, state.Snapshot);
    push_state(std::move(state));
}

bool HISTORY_RECORD(const Graph& after) { return record(after, nullptr); }

bool HISTORY_RECORD(const Graph& after, const std::string& replaced_text) { return record(after, &replaced_text); }

bool HISTORY_CAN_UNDO() { return !States.empty() && Current > 0; }

bool HISTORY_CAN_REDO() { return !States.empty() && Current + 1 < States.size(); }

bool HISTORY_UNDO(Graph& graph) {
    Has_Text_To_Restore = false;
    if (!HISTORY_CAN_UNDO()) return false;
    const HistoryState& undone = States[Current];
    if (undone.Has_Replaced_Text) {
        Has_Text_To_Restore = true;
        Text_To_Restore = undone.Replaced_Text;
    }
    --Current;
    RESTORE_SNAPSHOT(States[Current].Snapshot, graph);
    return true;
}

bool HISTORY_REDO(Graph& graph) {
    Has_Text_To_Restore = false;
    if (!HISTORY_CAN_REDO()) return false;
    ++Current;
    RESTORE_SNAPSHOT(States[Current].Snapshot, graph);
    return true;
}

const std::string* HISTORY_TEXT_TO_RESTORE() { return Has_Text_To_Restore ? &Text_To_Restore : nullptr; }

void HISTORY_MARK_SAVED() {
    if (!States.empty()) Saved_Serial = States[Current].Serial;
}

bool HISTORY_AT_SAVED() { return !States.empty() && Saved_Serial != 0 && States[Current].Serial == Saved_Serial; }

size_t HISTORY_BYTES() { return Bytes; }
