#include "ui/keyboard.h"

#include "app/state.h"
#include "graphlib/matrices.h"
#include "toolkit/toolkit.h"
#include "ui/graph_kind.h"
#include "ui/handlegui.h"

namespace {

// A switch is marked like any other edit, so a change made with a key is saved or asked about
// at Exit just as one made with a button.
void after_switch() {
    show_graph_kind();
    File_Unsaved = 1;
    Infos_Dirty = 1;
}

// Counted in single precision: ten steps of 0.1 reach 1.0000001, so the lock lasts ten passes,
// the one in which the key acted included.
void count_lock(float& lock, float& counter) {
    if (lock != 1.0f) return;
    counter = counter + 0.1f;
    if (!(counter < 1.0f)) {
        lock = 0.0f;
        counter = 0.0f;
    }
}

}  // namespace

void switch_oriented() {
    Work_Graph.Oriented = Work_Graph.Oriented == 1 ? 0 : 1;
    after_switch();
}

void switch_weighted() {
    Work_Graph.Weighted = Work_Graph.Weighted == 1 ? 0 : 1;
    after_switch();
}

void HANDLEKEYBOARD() {
    if (tk_key_held(KEY_F5) && Oriented_Key_Lock == 0.0f) {
        Oriented_Key_Lock = 1.0f;
        switch_oriented();
        CALCWEIGHTMATRIX(Work_Graph, 0);
    }
    if (tk_key_held(KEY_F6) && Weighted_Key_Lock == 0.0f) {
        Weighted_Key_Lock = 1.0f;
        switch_weighted();
        CALCWEIGHTMATRIX(Work_Graph, 0);
    }
    count_lock(Oriented_Key_Lock, Oriented_Key_Counter);
    count_lock(Weighted_Key_Lock, Weighted_Key_Counter);
}

void handle_switch_weighted() {
    switch_weighted();
    Pending_Command = CMD_NONE;
}

void handle_switch_oriented() {
    switch_oriented();
    Pending_Command = CMD_NONE;
}
