// How a long search is kept in bounds and watched: it ends when told to stop (Cancel, an edit of the
// graph, Exit) or when its time runs out, and it tells what it has found so far. The searches that
// can take long (colouring, Hamiltonian cycles, tours, cliques) poll it; the window reads it.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

struct SearchControl {
    std::atomic<bool> Stop{false};  // Cancel, an edit, Exit: set from the window's thread
    double Deadline = 0.0;          // on the platform clock; 0: none
    bool Expired = false;           // the deadline has passed (the search's own thread only)

    // The best found so far, in words, for the window; guarded by Lock.
    std::mutex Lock;
    std::string Best;
};

// True once the search must end: told to stop, or past its deadline (the clock is read once in a
// while only: a search may call this at every node).
bool search_should_stop(SearchControl& control);

// True when the search was told to stop or ran out of time (as search_should_stop last found).
bool search_stopped(const SearchControl& control);

// A search in two stages gives the first only part of the time left: the second stage then starts
// afresh with the rest (after `search_restart`), unless the search was told to stop.
void search_restart(SearchControl& control, double deadline);

// What the search has found so far, for the window.
void search_report(SearchControl& control, std::string best);
std::string search_best(SearchControl& control);
