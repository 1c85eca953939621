// Edmonds' maximum weight matching with blossoms and dual variables, in stages: each stage grows
// alternating trees from the free vertices over tight edges (slack 0), shrinks odd cycles into
// blossoms, and changes the duals until an augmenting path appears or no dual can fall further.
//
// Endpoints: edge k has endpoints 2k (its U) and 2k + 1 (its V); p ^ 1 is the other end of p. A
// vertex's mate is the endpoint at the far end of its matched edge. Blossoms are numbered n..2n-1.
// Weights are doubled so that every dual change stays a whole number.
#include "algorithms/weighted_matching.h"

#include <algorithm>

namespace {

// Used both for "no vertex or endpoint" and, in base_, for a blossom slot that is not in use.
constexpr int32_t NONE = -1;
// scan_blossom tests bit 4, which only BREADCRUMB sets among these labels, so a blossom already
// marked by the other walk is told apart from OUTER, INNER and FREE.
enum Label : int32_t { FREE = 0, OUTER = 1, INNER = 2, BREADCRUMB = 5 };

// Holds the whole matching state: vertices are 0..n-1 and blossom slots n..2n-1 share the label,
// parent, base and dual arrays. Construct it, then call solve once.
class Matcher {
public:
    // Example: weights 3 and 5 become 6 and 10. Every vertex dual starts at 10, so the slacks are
    // 10 + 10 - 12 = 8 and 0. No slack starts below 0, and the heaviest edge is tight from the
    // start.
    Matcher(int32_t n, const std::vector<WeightedEdge>& edges) : n_(n), edges_(edges) {
        int64_t heaviest = 0;
        for (WeightedEdge& edge : edges_) {
            edge.Weight *= 2;
            heaviest = std::max(heaviest, edge.Weight);
        }
        // Index space for anything that can be a top-level blossom: a lone vertex or a blossom
        // slot.
        const size_t vertices = static_cast<size_t>(n), both = 2 * vertices;
        endpoint_.resize(2 * edges_.size());
        neighbour_ends_.resize(vertices);
        // Each entry of neighbour_ends_[v] is the endpoint at v's neighbour. endpoint_[p] gives
        // that neighbour, and p / 2 gives the edge.
        for (size_t k = 0; k < edges_.size(); ++k) {
            endpoint_[2 * k] = edges_[k].U;
            endpoint_[2 * k + 1] = edges_[k].V;
            neighbour_ends_[static_cast<size_t>(edges_[k].U)].push_back(static_cast<int32_t>(2 * k + 1));
            neighbour_ends_[static_cast<size_t>(edges_[k].V)].push_back(static_cast<int32_t>(2 * k));
        }
        mate_.assign(vertices, NONE);
        label_.assign(both, FREE);
        label_end_.assign(both, NONE);
        // At first every vertex is its own top-level blossom and its own base.
        in_blossom_.resize(vertices);
        for (int32_t v = 0; v < n; ++v) in_blossom_[static_cast<size_t>(v)] = v;
        parent_.assign(both, NONE);
        children_.assign(both, {});
        child_ends_.assign(both, {});
        // Unused blossom slots keep base NONE. solve, change_duals and expand rely on this to tell
        // live blossoms from free slots.
        base_.assign(both, NONE);
        for (int32_t v = 0; v < n; ++v) base_[static_cast<size_t>(v)] = v;
        best_edge_.assign(both, NONE);
        best_edges_.assign(both, {});
        has_best_edges_.assign(both, 0);
        // Pushed in descending order, so add_blossom pops slot n first.
        for (int32_t b = 2 * n - 1; b >= n; --b) unused_.push_back(b);
        dual_.assign(both, 0);
        // Blossom duals start at 0 and change only while the blossom is top-level (see
        // change_duals).
        for (size_t v = 0; v < vertices; ++v) dual_[v] = heaviest;
        // By edge: 1 once the edge is known tight in this stage, so its slack is not recomputed.
        allowed_.assign(edges_.size(), 0);
    }

    // The number of stages is capped at n. A stage that finds no augmenting path ends the loop.
    // after_augment sees the partner list after each augmentation.
    std::vector<int32_t> solve(const std::function<void(const std::vector<int32_t>&)>& after_augment) {
        for (int32_t stage = 0; stage < n_; ++stage) {
            if (!run_stage()) break;
            // Labels still hold this stage's values here, because run_stage returns right after
            // augmenting. The OUTER test below reads them.
            after_augment(mates());
            // Outer blossoms whose dual fell to 0 are taken apart before the next stage.
            for (int32_t b = n_; b < 2 * n_; ++b)
                if (at(parent_, b) == NONE && at(base_, b) >= 0 && at(label_, b) == OUTER && at(dual_, b) == 0)
                    expand(b, true);
        }
        return mates();
    }

private:
    template <typename T>
    static T& at(std::vector<T>& values, int32_t i) { return values[static_cast<size_t>(i)]; }
    // Children and their ends are walked round the cycle: an index below 0 counts from the end.
    static int32_t& round(std::vector<int32_t>& cycle, int32_t i) {
        // Example: size 5 and i = -2 gives ((-2 % 5) + 5) % 5 = 3.
        const auto size = static_cast<int32_t>(cycle.size());
        return cycle[static_cast<size_t>(((i % size) + size) % size)];
    }

    std::vector<int32_t> mates() const {
        // mate_ stores endpoints. The result is by vertex: the partner's number, or NONE for an
        // unmatched vertex.
        std::vector<int32_t> mates(static_cast<size_t>(n_), NONE);
        for (size_t v = 0; v < mates.size(); ++v)
            if (mate_[v] != NONE) mates[v] = endpoint_[static_cast<size_t>(mate_[v])];
        return mates;
    }

    int64_t slack(int32_t k) {
        const WeightedEdge& edge = edges_[static_cast<size_t>(k)];
        // Both weights and duals are on the doubled scale. Slack 0 means tight, and an edge may
        // enter a tree only then.
        return at(dual_, edge.U) + at(dual_, edge.V) - 2 * edge.Weight;
    }

    void leaves(int32_t b, std::vector<int32_t>& out) {
        // Indices below n are vertices. Anything else is a blossom, whose leaves are gathered by
        // recursing through its children in cycle order.
        if (b < n_) {
            out.push_back(b);
            return;
        }
        for (const int32_t child : at(children_, b)) leaves(child, out);
    }
    std::vector<int32_t> leaves(int32_t b) {
        std::vector<int32_t> out;
        leaves(b, out);
        return out;
    }

    // Sets the label on both w and its top-level blossom. p is the endpoint on the tree side
    // through which the blossom was reached (NONE for a root). Its previous best edge is dropped.
    void assign_label(int32_t w, Label t, int32_t p) {
        const int32_t b = at(in_blossom_, w);
        at(label_, w) = at(label_, b) = t;
        at(label_end_, w) = at(label_end_, b) = p;
        at(best_edge_, w) = at(best_edge_, b) = NONE;
        // Every leaf of a new outer blossom is queued, because each of their edges must now be
        // scanned.
        if (t == OUTER) {
            for (const int32_t v : leaves(b)) queue_.push_back(v);
        } else {
            // An inner blossom's base is matched: its mate becomes outer.
            const int32_t base = at(base_, b);
            assign_label(at(endpoint_, at(mate_, base)), OUTER, at(mate_, base) ^ 1);
        }
    }

    // Walks up the trees from v and w together: the base of the blossom where they meet, or NONE
    // when they are in different trees (an augmenting path).
    int32_t scan_blossom(int32_t v, int32_t w) {
        std::vector<int32_t> path;
        int32_t base = NONE;
        // Walks v and w one step at a time, taking turns. From an outer blossom, one step goes
        // through its inner parent to the next outer blossom up the tree.
        while (v != NONE || w != NONE) {
            int32_t b = at(in_blossom_, v);
            // The other walk already marked this blossom: it is the first one the two paths share,
            // and its base closes the odd cycle.
            if (at(label_, b) & 4) {
                base = at(base_, b);
                break;
            }
            path.push_back(b);
            at(label_, b) = BREADCRUMB;
            // Reached a root. This side stops, and the swap below lets the other side walk on
            // alone.
            if (at(label_end_, b) == NONE) {
                v = NONE;
            } else {
                v = at(endpoint_, at(label_end_, b));
                b = at(in_blossom_, v);
                v = at(endpoint_, at(label_end_, b));
            }
            if (w != NONE) std::swap(v, w);
        }
        // Breadcrumbs are turned back to OUTER. Every blossom walked over was outer, since the
        // walk steps over inner ones.
        for (const int32_t b : path) at(label_, b) = OUTER;
        return base;
    }

    void add_blossom(int32_t base, int32_t k) {
        int32_t v = edges_[static_cast<size_t>(k)].U, w = edges_[static_cast<size_t>(k)].V;
        const int32_t bb = at(in_blossom_, base);
        int32_t bv = at(in_blossom_, v), bw = at(in_blossom_, w);
        // Takes a free slot. The cycle of children is built starting at the base's blossom bb.
        const int32_t b = unused_.back();
        unused_.pop_back();
        at(base_, b) = base;
        at(parent_, b) = NONE;
        // children ends up as bb, the path down to v's blossom, then w's blossom back up to bb.
        // ends[i] is the endpoint linking children[i] to children[i + 1], and 2k is the link
        // across the new edge.
        at(parent_, bb) = b;
        std::vector<int32_t> path, ends;
        while (bv != bb) {
            at(parent_, bv) = b;
            path.push_back(bv);
            ends.push_back(at(label_end_, bv));
            v = at(endpoint_, at(label_end_, bv));
            bv = at(in_blossom_, v);
        }
        path.push_back(bb);
        std::reverse(path.begin(), path.end());
        std::reverse(ends.begin(), ends.end());
        ends.push_back(2 * k);
        while (bw != bb) {
            at(parent_, bw) = b;
            path.push_back(bw);
            ends.push_back(at(label_end_, bw) ^ 1);
            w = at(endpoint_, at(label_end_, bw));
            bw = at(in_blossom_, w);
        }
        at(children_, b) = path;
        at(child_ends_, b) = ends;
        // The new blossom takes bb's place in the tree, so it keeps bb's link to its parent. Its
        // dual starts at 0, so no slack changes.
        at(label_, b) = OUTER;
        at(label_end_, b) = at(label_end_, bb);
        at(dual_, b) = 0;
        // Leaves that sat in inner sub-blossoms were never scanned as outer, so they are queued
        // now.
        for (const int32_t leaf : leaves(b)) {
            if (at(label_, at(in_blossom_, leaf)) == INNER) queue_.push_back(leaf);
            at(in_blossom_, leaf) = b;
        }
        // The least-slack edge from the new blossom to each other outer blossom.
        std::vector<int32_t> best_to(static_cast<size_t>(2 * n_), NONE);
        for (const int32_t child : path) {
            std::vector<int32_t> candidates;
            if (at(has_best_edges_, child)) {
                candidates = at(best_edges_, child);
            } else {
                for (const int32_t leaf : leaves(child))
                    for (const int32_t p : at(neighbour_ends_, leaf)) candidates.push_back(p / 2);
            }
            for (const int32_t e : candidates) {
                int32_t i = edges_[static_cast<size_t>(e)].U, j = edges_[static_cast<size_t>(e)].V;
                // Orients the edge so that i lies inside the new blossom and j outside it.
                if (at(in_blossom_, j) == b) std::swap(i, j);
                const int32_t bj = at(in_blossom_, j);
                // Only the least-slack edge to each other outer blossom is kept. change_duals uses
                // those edges to find when two outer blossoms can be joined.
                if (bj != b && at(label_, bj) == OUTER && (at(best_to, bj) == NONE || slack(e) < slack(at(best_to, bj))))
                    at(best_to, bj) = e;
            }
            at(best_edges_, child).clear();
            at(has_best_edges_, child) = 0;
            at(best_edge_, child) = NONE;
        }
        std::vector<int32_t>& mine = at(best_edges_, b);
        mine.clear();
        for (const int32_t e : best_to)
            if (e != NONE) mine.push_back(e);
        at(has_best_edges_, b) = 1;
        at(best_edge_, b) = NONE;
        for (const int32_t e : mine)
            if (at(best_edge_, b) == NONE || slack(e) < slack(at(best_edge_, b))) at(best_edge_, b) = e;
    }

    void expand(int32_t b, bool end_of_stage) {
        // Iterates over a copy of the children list.
        for (const int32_t s : std::vector<int32_t>(at(children_, b))) {
            at(parent_, s) = NONE;
            if (s < n_) {
                at(in_blossom_, s) = s;
            } else if (end_of_stage && at(dual_, s) == 0) {
                expand(s, end_of_stage);
            } else {
                for (const int32_t leaf : leaves(s)) at(in_blossom_, leaf) = s;
            }
        }
        // An inner blossom expanded in mid-stage: relabel its children so the tree stays whole.
        if (!end_of_stage && at(label_, b) == INNER) {
            std::vector<int32_t>& children = at(children_, b);
            std::vector<int32_t>& ends = at(child_ends_, b);
            // entry is the child holding the vertex where the tree reaches b. label_end_[b] is the
            // endpoint on the outer side, and ^1 gives the endpoint inside b.
            const int32_t entry = at(in_blossom_, at(endpoint_, at(label_end_, b) ^ 1));
            int32_t j = static_cast<int32_t>(std::find(children.begin(), children.end(), entry) - children.begin());
            int32_t step = 0, trick = 0;
            // Takes the way round the cycle from entry to the base (index 0) that crosses an even
            // number of children. Example: 5 children and j = 3 gives j = -2, stepping forward
            // through 4 to 0.
            if (j & 1) {
                j -= static_cast<int32_t>(children.size());
                step = 1;
                trick = 0;
            } else {
                step = -1;
                trick = 1;
            }
            // Along that even path the children are labelled alternately inner and outer by pairs,
            // and their linking edges are marked tight.
            int32_t p = at(label_end_, b);
            while (j != 0) {
                at(label_, at(endpoint_, p ^ 1)) = FREE;
                at(label_, at(endpoint_, round(ends, j - trick) ^ trick ^ 1)) = FREE;
                assign_label(at(endpoint_, p ^ 1), INNER, p);
                at(allowed_, round(ends, j - trick) / 2) = 1;
                j += step;
                p = round(ends, j - trick) ^ trick;
                at(allowed_, p / 2) = 1;
                j += step;
            }
            // The base child becomes inner and keeps b's link to the tree.
            int32_t bv = round(children, j);
            at(label_, at(endpoint_, p ^ 1)) = at(label_, bv) = INNER;
            at(label_end_, at(endpoint_, p ^ 1)) = at(label_end_, bv) = p;
            at(best_edge_, bv) = NONE;
            j += step;
            // Children on the odd way round leave the tree. Only one that had a vertex labelled
            // during scanning (as at the FREE vertex case in run_stage) is relabelled inner,
            // through that vertex's own edge.
            while (round(children, j) != entry) {
                bv = round(children, j);
                if (at(label_, bv) == OUTER) {
                    j += step;
                    continue;
                }
                int32_t labelled = NONE;
                for (const int32_t leaf : leaves(bv))
                    if (at(label_, leaf) != FREE) {
                        labelled = leaf;
                        break;
                    }
                if (labelled != NONE) {
                    at(label_, labelled) = FREE;
                    at(label_, at(endpoint_, at(mate_, at(base_, bv)))) = FREE;
                    assign_label(labelled, INNER, at(label_end_, labelled));
                }
                j += step;
            }
        }
        // The slot is reset and returned to unused_ so add_blossom can reuse it.
        at(label_, b) = at(label_end_, b) = NONE;
        at(children_, b).clear();
        at(child_ends_, b).clear();
        at(base_, b) = NONE;
        at(best_edges_, b).clear();
        at(has_best_edges_, b) = 0;
        at(best_edge_, b) = NONE;
        unused_.push_back(b);
    }

    // Swaps matched and unmatched edges on the path inside blossom b from vertex v to its base, and
    // makes v the base.
    void augment_blossom(int32_t b, int32_t v) {
        int32_t t = v;
        while (at(parent_, t) != b) t = at(parent_, t);
        // The innermost blossoms are re-based first, so the child t already has v as its base.
        if (t >= n_) augment_blossom(t, v);
        std::vector<int32_t>& children = at(children_, b);
        std::vector<int32_t>& ends = at(child_ends_, b);
        const auto i = static_cast<int32_t>(std::find(children.begin(), children.end(), t) - children.begin());
        // Same parity rule as in expand. Example: 5 children and t at index 3: only ends[4],
        // joining child 4 to child 0, becomes matched. Children 1 and 2 stay matched and child 3
        // becomes the base.
        int32_t j = i, step = 0, trick = 0;
        if (i & 1) {
            j -= static_cast<int32_t>(children.size());
            step = 1;
            trick = 0;
        } else {
            step = -1;
            trick = 1;
        }
        // Each round flips one pair. Sub-blossoms at both ends of the new matched link are
        // re-based at the link's vertices.
        while (j != 0) {
            j += step;
            t = round(children, j);
            const int32_t p = round(ends, j - trick) ^ trick;
            if (t >= n_) augment_blossom(t, at(endpoint_, p));
            j += step;
            t = round(children, j);
            if (t >= n_) augment_blossom(t, at(endpoint_, p ^ 1));
            at(mate_, at(endpoint_, p)) = p ^ 1;
            at(mate_, at(endpoint_, p ^ 1)) = p;
        }
        // Rotating puts t first, so base_ and the index-0-is-base rule hold again.
        std::rotate(children.begin(), children.begin() + i, children.end());
        std::rotate(ends.begin(), ends.begin() + i, ends.end());
        at(base_, b) = at(base_, children.front());
    }

    // Augments along the path through edge k between the roots of two trees.
    void augment_matching(int32_t k) {
        const WeightedEdge& edge = edges_[static_cast<size_t>(k)];
        // Walks from each end of edge k to its tree's root, matching s to the endpoint p across
        // the edge just crossed.
        const int32_t starts[2][2] = {{edge.U, 2 * k + 1}, {edge.V, 2 * k}};
        for (const auto& start : starts) {
            int32_t s = start[0], p = start[1];
            while (true) {
                const int32_t bs = at(in_blossom_, s);
                if (bs >= n_) augment_blossom(bs, s);
                at(mate_, s) = p;
                // A root's link is NONE: it was free, and after this step it is matched.
                if (at(label_end_, bs) == NONE) break;
                const int32_t t = at(endpoint_, at(label_end_, bs));
                const int32_t bt = at(in_blossom_, t);
                // t is the inner blossom's base, and s is the outer vertex one level up. j is
                // where the tree entered bt, and it is matched to s. p is then the endpoint at j
                // for the next round.
                s = at(endpoint_, at(label_end_, bt));
                const int32_t j = at(endpoint_, at(label_end_, bt) ^ 1);
                if (bt >= n_) augment_blossom(bt, j);
                at(mate_, j) = at(label_end_, bt);
                p = at(label_end_, bt) ^ 1;
            }
        }
    }

    // One stage: true when it augmented the matching, false when the matching is of greatest weight.
    bool run_stage() {
        // Every stage starts from fresh trees: labels, best edges, tight marks and the queue are
        // reset.
        std::fill(label_.begin(), label_.end(), FREE);
        std::fill(best_edge_.begin(), best_edge_.end(), NONE);
        for (int32_t b = n_; b < 2 * n_; ++b) {
            at(best_edges_, b).clear();
            at(has_best_edges_, b) = 0;
        }
        std::fill(allowed_.begin(), allowed_.end(), 0);
        queue_.clear();
        // Roots are the top-level blossoms holding a free vertex. They are all outer, and their
        // leaves are queued.
        for (int32_t v = 0; v < n_; ++v)
            if (at(mate_, v) == NONE && at(label_, at(in_blossom_, v)) == FREE) assign_label(v, OUTER, NONE);
        while (true) {
            while (!queue_.empty()) {
                const int32_t v = queue_.back();
                queue_.pop_back();
                for (const int32_t p : at(neighbour_ends_, v)) {
                    const int32_t k = p / 2, w = at(endpoint_, p);
                    // Edges inside one blossom are skipped, since both ends have the same blossom.
                    if (at(in_blossom_, v) == at(in_blossom_, w)) continue;
                    int64_t k_slack = 0;
                    // k_slack is only computed here, and it is read only in the branches for edges
                    // that are not tight.
                    if (!at(allowed_, k)) {
                        k_slack = slack(k);
                        if (k_slack <= 0) at(allowed_, k) = 1;
                    }
                    if (at(allowed_, k)) {
                        // Tight edge to an unlabelled blossom: it becomes inner, and its base's
                        // mate becomes outer in assign_label.
                        if (at(label_, at(in_blossom_, w)) == FREE) {
                            assign_label(w, INNER, p ^ 1);
                        } else if (at(label_, at(in_blossom_, w)) == OUTER) {
                            const int32_t base = scan_blossom(v, w);
                            if (base >= 0) {
                                add_blossom(base, k);
                            } else {
                                augment_matching(k);
                                return true;
                            }
                        } else if (at(label_, w) == FREE) {
                            at(label_, w) = INNER;
                            at(label_end_, w) = p ^ 1;
                        }
                    } else if (at(label_, at(in_blossom_, w)) == OUTER) {
                        const int32_t b = at(in_blossom_, v);
                        if (at(best_edge_, b) == NONE || k_slack < slack(at(best_edge_, b))) at(best_edge_, b) = k;
                    } else if (at(label_, w) == FREE) {
                        if (at(best_edge_, w) == NONE || k_slack < slack(at(best_edge_, w))) at(best_edge_, w) = k;
                    }
                }
            }
            // The queue is empty with no augmentation yet: the duals move, and scanning resumes
            // from what they make tight.
            if (!change_duals()) return false;
        }
    }

    // The largest dual change that keeps every slack at 0 or more; false when it ends the search.
    bool change_duals() {
        int32_t kind = 1, edge = NONE, blossom = NONE;
        // n >= 1 is guaranteed by MAXIMUM_WEIGHT_MATCHING. Kind 1 is the least vertex dual: outer
        // duals cannot drop below 0, and reaching it ends the search.
        int64_t delta = at(dual_, 0);
        for (int32_t v = 1; v < n_; ++v) delta = std::min(delta, at(dual_, v));
        for (int32_t v = 0; v < n_; ++v)
            if (at(label_, at(in_blossom_, v)) == FREE && at(best_edge_, v) != NONE && slack(at(best_edge_, v)) < delta) {
                delta = slack(at(best_edge_, v));
                kind = 2;
                edge = at(best_edge_, v);
            }
        for (int32_t b = 0; b < 2 * n_; ++b)
            if (at(parent_, b) == NONE && at(label_, b) == OUTER && at(best_edge_, b) != NONE &&
                slack(at(best_edge_, b)) / 2 < delta) {
                delta = slack(at(best_edge_, b)) / 2;
                kind = 3;
                edge = at(best_edge_, b);
            }
        for (int32_t b = n_; b < 2 * n_; ++b)
            if (at(base_, b) >= 0 && at(parent_, b) == NONE && at(label_, b) == INNER && at(dual_, b) < delta) {
                delta = at(dual_, b);
                kind = 4;
                blossom = b;
            }
        // Outer vertices fall and inner vertices rise, so tight tree edges stay tight. Top-level
        // blossoms move the other way.
        for (int32_t v = 0; v < n_; ++v) {
            const int32_t label = at(label_, at(in_blossom_, v));
            if (label == OUTER) at(dual_, v) -= delta;
            if (label == INNER) at(dual_, v) += delta;
        }
        for (int32_t b = n_; b < 2 * n_; ++b) {
            if (at(base_, b) < 0 || at(parent_, b) != NONE) continue;
            if (at(label_, b) == OUTER) at(dual_, b) += delta;
            if (at(label_, b) == INNER) at(dual_, b) -= delta;
        }
        // The duals still change before this return. False tells run_stage that no augmentation
        // remains.
        if (kind == 1) return false;
        if (kind == 2) {
            at(allowed_, edge) = 1;
            int32_t i = edges_[static_cast<size_t>(edge)].U;
            // Queues the end that is outer, so its scan takes the now tight edge.
            if (at(label_, at(in_blossom_, i)) == FREE) i = edges_[static_cast<size_t>(edge)].V;
            queue_.push_back(i);
        } else if (kind == 3) {
            at(allowed_, edge) = 1;
            // Both ends are outer, so scanning from U reaches the edge.
            queue_.push_back(edges_[static_cast<size_t>(edge)].U);
        } else {
            expand(blossom, false);
        }
        return true;
    }

    int32_t n_;
    std::vector<WeightedEdge> edges_;
    std::vector<int32_t> endpoint_;
    std::vector<std::vector<int32_t>> neighbour_ends_;
    std::vector<int32_t> mate_;  // by vertex: the endpoint of its partner, or NONE
    // label_end_: the endpoint on the parent side through which a vertex or blossom was labelled.
    // best_edge_: the least-slack edge found per vertex or blossom.
    std::vector<int32_t> label_, label_end_, in_blossom_, parent_, base_, best_edge_;
    std::vector<std::vector<int32_t>> children_, child_ends_, best_edges_;
    // 1 when best_edges_ of a blossom is filled. add_blossom then reads it instead of every leaf's
    // edges.
    std::vector<char> has_best_edges_;
    // Blossom slots that are free, popped from the back.
    std::vector<int32_t> unused_;
    std::vector<int64_t> dual_;
    std::vector<char> allowed_;
    std::vector<int32_t> queue_;
};

}  // namespace

// Returns, by vertex, the partner in a matching of greatest total weight, or -1 for an unmatched
// vertex.
std::vector<int32_t> MAXIMUM_WEIGHT_MATCHING(int32_t n, const std::vector<WeightedEdge>& edges,
                                             const std::function<void(const std::vector<int32_t>&)>& after_augment) {
    // No vertices gives an empty result. This keeps n >= 1, which change_duals relies on when it
    // reads dual 0.
    if (n <= 0) return {};
    return Matcher(n, edges).solve(after_augment);
}
