/*
 * The polls a long search makes, and the guarded report of its best so far: Stop may be set from
 * another thread, Expired and the call counter belong to the searching thread, and Best is touched
 * only under Lock.
 */
#include "algorithms/search_control.h"

#include "platform/system.h"

bool search_should_stop(SearchControl& control) {
    if (control.Stop.load(std::memory_order_relaxed) || control.Expired) return true;
    if (control.Deadline <= 0.0) return false;
    // A node of a search costs well under a microsecond; the clock is read every 1024 of them.
    thread_local uint32_t calls = 0;
    if ((++calls & 1023u) != 0) return false;
    if (clock_seconds() < control.Deadline) return false;
    // Expired latches: later calls return true without reading the clock until search_restart
    // clears it.
    control.Expired = true;
    return true;
}

bool search_stopped(const SearchControl& control) {
    return control.Stop.load(std::memory_order_relaxed) || control.Expired;
}

void search_restart(SearchControl& control, double deadline) {
    control.Deadline = deadline;
    control.Expired = false;
}

void search_report(SearchControl& control, std::string best) {
    const std::lock_guard<std::mutex> hold(control.Lock);
    control.Best = std::move(best);
}

std::string search_best(SearchControl& control) {
    const std::lock_guard<std::mutex> hold(control.Lock);
    return control.Best;
}
