#!/usr/bin/env python3
"""The player's exact searches (coloring, hamiltonian, tsp, clique, independent-set) through
`orvane-tool run`, judged on seeded random graphs: by NetworkX where it answers exactly (cliques, the
largest independent set of a small graph or of one with two sides, bounds on the colours), by brute
force on small graphs (chromatic number, Hamiltonian cycle and path, shortest tour), and for validity
everywhere. Graphs oriented and not, weighted and not (negative and zero weights in tours), with
loops, several pieces, up to 150 vertices and 200 arcs; and graphs built to have what random ones
rarely have: a Hamiltonian cycle, two sides, many arcs among few vertices. Then the time limit: hard
instances end promptly with "exact": false and a valid answer.

Usage: networkx_exact_searches.py ORVANE_TOOL"""
import json
import random
import subprocess
import sys
import tempfile
import time

import networkx as nx

from judge_graphs import Case, write_case

TOOL = sys.argv[1]
WEIGHTS = [(1, 99), (0, 3), (-5, 20), (-2147483648, 2147483647)]
failures = []


def random_case(rng, kind):
    n = rng.choice([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 12, 20, 40, 80, 150]) if kind == "random" else rng.choice([3, 5, 8, 9, 12, 30, 60, 150])
    if kind == "dense":
        n = rng.randint(8, 25)
    oriented = rng.random() < 0.4
    weighted = rng.random() < 0.7
    low, high = rng.choice(WEIGHTS)
    arcs, pairs = [], set()

    def add(u, v):
        if (min(u, v), max(u, v)) in pairs or len(arcs) == 200:
            return False
        pairs.add((min(u, v), max(u, v)))
        arcs.append((u, v, rng.randint(low, high)))
        return True

    if kind == "planted":  # a Hamiltonian cycle by construction, along the directions when oriented
        order = list(range(1, n + 1))
        rng.shuffle(order)
        for a, b in zip(order, order[1:] + order[:1]):
            add(a, b)
    if kind == "two sides":  # arcs only across a hidden split
        side = {v: rng.randint(0, 1) for v in range(1, n + 1)}
        for _ in range(rng.randint(0, 200) * 3):
            u, v = rng.randint(1, n), rng.randint(1, n)
            if side[u] != side[v]:
                add(u, v)
    else:
        wanted = len(arcs) + rng.randint(0, min(200 - len(arcs), n * (n - 1) // 2 + n))
        if kind == "dense":
            wanted = min(200, n * (n - 1) // 2)
        loops = kind == "random" and rng.random() < 0.3
        for _ in range(wanted * 20):
            if len(arcs) >= wanted or n == 0:
                break
            u = rng.randint(1, n)
            add(u, u if loops and rng.random() < 0.05 else rng.randint(1, n))
    return Case(n, oriented, weighted, arcs)


def run(algorithm, file, *extra):
    """(result, error text): the result, or None and the error when the tool refuses."""
    done = subprocess.run([TOOL, "run", algorithm, file, *extra], capture_output=True, text=True)
    if done.returncode == 2:
        return None, done.stderr
    if done.returncode != 0:
        raise RuntimeError(f"{algorithm} {file}: exit status {done.returncode}: {done.stderr}")
    return json.loads(done.stdout)["result"], ""


# Brute force on small graphs.

def chromatic_number(g):
    vertices = sorted(g.nodes)
    if not vertices:
        return 0
    colour = {}

    def fits(i, k):
        if i == len(vertices):
            return True
        v = vertices[i]
        for c in range(1, k + 1):
            if all(colour.get(u) != c for u in g[v]):
                colour[v] = c
                if fits(i + 1, k):
                    return True
                del colour[v]
        return False

    return next(k for k in range(1, len(vertices) + 1) if fits(0, k))


def walks(case):
    """By subset dynamic programming over vertices 1..n: (cheapest tour from 1 or None, whether a
    Hamiltonian cycle exists, whether a Hamiltonian path exists). One vertex: a cycle by convention;
    two: never a cycle (the one arc twice is no cycle)."""
    n, costs = case.n, case.walk_costs()
    if n <= 1:
        return (0 if n == 1 else None), n == 1, n == 1
    full = (1 << n) - 1
    reach = [[False] * n for _ in range(1 << n)]  # a path over the set ending at v
    for v in range(n):
        reach[1 << v][v] = True
    cheapest = [[None] * n for _ in range(1 << n)]  # from vertex 1 over the set, ending at v
    cheapest[1][0] = 0
    for mask in range(1, 1 << n):
        for v in range(n):
            here = reach[mask][v]
            cost = cheapest[mask][v]
            if not here and cost is None:
                continue
            for u in range(n):
                if mask >> u & 1 or (v + 1, u + 1) not in costs:
                    continue
                if here:
                    reach[mask | 1 << u][u] = True
                if cost is not None:
                    c = cost + costs[(v + 1, u + 1)]
                    old = cheapest[mask | 1 << u][u]
                    cheapest[mask | 1 << u][u] = c if old is None else min(old, c)
    tours = [cheapest[full][v] + costs[(v + 1, 1)] for v in range(1, n)
             if cheapest[full][v] is not None and (v + 1, 1) in costs]
    best = min(tours) if tours and n > 2 else None
    return best, best is not None, any(reach[full])


def is_walk(case, order, closed):
    costs = case.walk_costs()
    if sorted(order) != list(range(1, case.n + 1)):
        return False
    steps = list(zip(order, order[1:] + order[:1])) if closed and case.n > 1 else list(zip(order, order[1:]))
    return all(step in costs for step in steps)


def check_coloring(name, file, case):
    got, error = run("coloring", file)
    if any(u == v for u, v, _ in case.arcs):
        if got is not None or "loop" not in error:
            failures.append(f"{name}: coloring with a loop gave {got} {error}")
        return
    g = case.plain(loops=False)
    if got is None:
        failures.append(f"{name}: coloring refused: {error}")
        return
    colour, k = got["color"], got["colors"]
    ok = (got["exact"] is True and len(colour) == case.n and all(1 <= c <= k for c in colour) and
          max(colour, default=0) == k and all(colour[u - 1] != colour[v - 1] for u, v in g.edges()))
    clique = max((len(c) for c in nx.find_cliques(g)), default=0)
    greedy = min((max(nx.greedy_color(g, strategy).values(), default=-1) + 1
                  for strategy in ("largest_first", "smallest_last", "DSATUR")), default=0)
    ok = ok and clique <= k <= greedy
    if case.n <= 10:
        ok = ok and k == chromatic_number(g)
    if not ok:
        failures.append(f"{name}: coloring {got}; clique {clique}, greedy {greedy}")


def check_clique(name, file, case):
    got, _ = run("clique", file)
    g = case.plain(loops=False)
    vertices, size = got["vertices"], got["size"]
    want = max((len(c) for c in nx.find_cliques(g)), default=0)
    ok = (got["exact"] is True and vertices == sorted(vertices) and len(set(vertices)) == size == want and
          all(g.has_edge(a, b) for a in vertices for b in vertices if a < b))
    if not ok:
        failures.append(f"{name}: clique {got}; NetworkX's largest has {want}")


def check_independent_set(name, file, case, two_sides):
    got, _ = run("independent-set", file)
    g = case.plain(loops=False)
    vertices, size = got["vertices"], got["size"]
    ok = (got["exact"] is True and vertices == sorted(vertices) and len(set(vertices)) == size and
          all(v in g for v in vertices) and not any(g.has_edge(a, b) for a in vertices for b in vertices))
    if two_sides:  # Koenig: the largest independent set leaves out one end of each arc of a largest matching
        want = case.n - len(nx.max_weight_matching(g, maxcardinality=True))
    elif case.n <= 30:
        want = nx.max_weight_clique(nx.complement(g), weight=None)[1] if case.n else 0
    else:  # no exact judge: at least nothing can be added
        want = size if all(any(g.has_edge(v, u) for u in vertices) or v in vertices for v in g) else -1
    if not ok or size != want:
        failures.append(f"{name}: independent-set {got}; expected {want} vertices")


def check_hamiltonian(name, file, case, planted):
    got, _ = run("hamiltonian", file)
    kind, order = got["kind"], got["order"]
    ok = got["exact"] is True and (order == [] if kind == "none" else is_walk(case, order, kind == "cycle"))
    if case.n <= 10:
        _, cycle, path = walks(case)
        ok = ok and kind == ("cycle" if cycle else "path" if path else "none")
    if planted:
        ok = ok and kind == "cycle"
    if not ok:
        failures.append(f"{name}: hamiltonian {got}")


def check_tsp(name, file, case, planted):
    got, _ = run("tsp", file)
    ok = got["exact"] is True
    if "tour" in got:
        costs = case.walk_costs()
        tour = got["tour"]
        length = sum(costs[(a, b)] for a, b in zip(tour, tour[1:] + tour[:1])) if case.n > 1 else 0
        ok = ok and tour[:1] == [1] and is_walk(case, tour, True) and got["length"] == length
    else:
        ok = ok and got.get("found") is False and not planted
    if case.n <= 10:
        best, _, _ = walks(case)
        ok = ok and got.get("length") == best
    if not ok:
        failures.append(f"{name}: tsp {got}")


def check_time_limit():
    """Hard instances with a short limit: done within a second or so, not exact, a valid answer."""
    rng = random.Random(7)
    # Two sides of 10 and 12 all joined, and one arc within the larger side: no Hamiltonian cycle,
    # which no quick test shows.
    arcs = [(a, b, rng.randint(1, 99)) for a in range(1, 11) for b in range(11, 23)] + [(11, 12, 5)]
    sides = Case(22, False, True, arcs)
    # A cubic graph of 130 vertices: many independent sets nearly as large as the largest.
    cubic = nx.random_regular_graph(3, 130, seed=4)
    cubic = Case(130, False, False, [(u + 1, v + 1, 1) for u, v in cubic.edges()])
    with tempfile.TemporaryDirectory() as folder:
        for algorithm, case in (("hamiltonian", sides), ("tsp", sides), ("independent-set", cubic)):
            file = write_case(folder, algorithm, case)
            began = time.monotonic()
            got, error = run(algorithm, file, "--time-limit", "0.001")
            elapsed = time.monotonic() - began
            if got is None or got.get("exact") is not False or elapsed > 2:
                failures.append(f"time limit: {algorithm} gave {got} {error} in {elapsed:.2f} s")
                continue
            valid = {"hamiltonian": lambda: got["order"] == [] or is_walk(case, got["order"], got["kind"] == "cycle"),
                     "tsp": lambda: got.get("found") is False,
                     "independent-set": lambda: not any(case.plain(loops=False).has_edge(a, b) for a in got["vertices"] for b in got["vertices"])}
            if not valid[algorithm]():
                failures.append(f"time limit: {algorithm} gave an answer that is not one: {got}")


def main():
    rng = random.Random(2222)
    kinds = ["random", "random", "random", "planted", "two sides", "dense"]
    with tempfile.TemporaryDirectory() as folder:
        for round_ in range(72):
            kind = kinds[round_ % len(kinds)]
            case = random_case(rng, kind)
            name = (f"round {round_} ({kind}, {case.n} vertices, {len(case.arcs)} arcs, "
                    f"{'oriented' if case.oriented else 'unoriented'}, {'weighted' if case.weighted else 'unweighted'})")
            file = write_case(folder, f"g{round_}", case)
            check_coloring(name, file, case)
            check_clique(name, file, case)
            check_independent_set(name, file, case, kind == "two sides")
            check_hamiltonian(name, file, case, kind == "planted")
            check_tsp(name, file, case, kind == "planted")
    check_time_limit()
    for failure in failures[:20]:
        print(failure)
    print(f"{len(failures)} runs differ from NetworkX or brute force")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
