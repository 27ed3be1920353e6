#!/usr/bin/env python3
"""Prints the benchmark run's key figures beside their targets, from the JSON
the benchmark binary writes with --benchmark_out=FILE --benchmark_out_format=json.

    bench/summary.py results.json

Exits 1 when a benchmark failed (one that should draw and drew nothing, or had
no GL context), so a run that measured nothing does not pass for a good one.
"""
import json
import sys

FRAME_MS = 1000.0 / 60.0  # one game frame of real time


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = {}
    for bench in data.get("benchmarks", []):
        if bench.get("run_type", "iteration") != "iteration":
            continue
        # Looked up without the suffixes the library adds ("/iterations:5", "/real_time").
        name = "/".join(part for part in bench["name"].split("/")
                        if not part.startswith("iterations:") and part != "real_time")
        runs[name] = bench
    return runs


def to_ms(bench, key="real_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench.get("time_unit", "ns")]
    return bench[key] * scale


def failed(bench):
    return bench.get("error_occurred") or bench.get("skipped")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    runs = load(sys.argv[1])
    rows = []  # (what, figure, target, verdict)

    def get(name):
        bench = runs.get(name)
        return None if bench is None or failed(bench) else bench

    def row(what, figure, target, ok):
        rows.append((what, figure, target, "-" if ok is None else ("ok" if ok else "MISSED")))

    def missing(what, target, name):
        bench = runs.get(name)
        why = "not run" if bench is None else "failed: " + bench.get("error_message", "")
        row(what, why, target, None)

    # The map frame: 85 units walking and 128 heap objects, update and draw.
    for name, what in (("BM_MapFrameUpdateAndDraw", "map frame, 85 units (update + draw)"),
                       ("BM_MapFrameFightingUpdateAndDraw", "map frame, 85 units fighting")):
        b = get(name)
        if b:
            ms = to_ms(b)
            row(what, f"{ms:.3f} ms ({b.get('quads_per_frame', 0):.0f} quads)", "<= 2 ms", ms <= 2.0)
        else:
            missing(what, "<= 2 ms", name)

    # The worst battle frame: the busiest generic set and the final set, on
    # the software renderer (main-thread CPU, the worst update plus the worst draw).
    for name, what in (("BM_GenericActionsWorstFrame/software", "worst battle frame, generic actions"),
                       ("BM_FinalWorstFrame/software", "worst battle frame, final set")):
        b = get(name)
        if b:
            worst = b["update_worst_ms"] + b["draw_worst_ms"]
            row(what, f"{worst:.2f} ms (update {b['update_worst_ms']:.2f} + draw {b['draw_worst_ms']:.2f})",
                "<= 4 ms", worst <= 4.0)
        else:
            missing(what, "<= 4 ms", name)

    # Heap allocations of a steady frame.
    for name, key, what in (
            ("BM_GenericActionsWorstFrame/counting", "allocs_per_steady_frame", "allocations, steady battle frame (generic)"),
            ("BM_FinalWorstFrame/counting", "allocs_per_steady_frame", "allocations, steady battle frame (final)"),
            ("BM_MapFrameUpdateAndDraw", "allocs_per_frame", "allocations, walking map frame"),
            ("BM_MapFrameFightingUpdateAndDraw", "allocs_per_frame", "allocations, fighting map frame")):
        b = get(name)
        if b:
            row(what, f"{b[key]:.2f}", "0", b[key] == 0)
        else:
            missing(what, "0", name)

    # Headless update-only speed: game frames a second over the 60 of real time.
    for name, what in (("BM_MapFrameUpdate", "update-only speed, walking map"),
                       ("BM_MapFrameFightingUpdate", "update-only speed, fighting map")):
        b = get(name)
        if b:
            speed = FRAME_MS / to_ms(b)
            row(what, f"{speed:.0f}x real time ({to_ms(b) * 1e3:.1f} us a frame)", ">= 500x", speed >= 500)
        else:
            missing(what, ">= 500x", name)

    # The play-through's second half (about 17,000 frames): headless, and drawn.
    b = get("PlayThroughRun/update_only")
    if b:
        row("update-only speed, play-through run", f"{b['x_real_time']:.0f}x real time ({b['frames']:.0f} frames)",
            ">= 500x", b["x_real_time"] >= 500)
    else:
        missing("update-only speed, play-through run", ">= 500x", "PlayThroughRun/update_only")
    b = get("PlayThroughRun/software")
    if b:
        row("play-through run drawn", f"{to_ms(b) / 1000:.1f} s", "< 60 s", to_ms(b) < 60000)
    else:
        missing("play-through run drawn", "< 60 s", "PlayThroughRun/software")

    for name, what in (("BM_SaveFullGame", "save a full game"), ("BM_LoadFullGame", "load a full game")):
        b = get(name)
        if b:
            row(what, f"{to_ms(b):.3f} ms", "(figure only)", None)
        else:
            missing(what, "(figure only)", name)

    # The adventure-record export of a full record: each page is one frame
    # of the export menu; the whole run is to stay under a second.
    pages = sorted((b for n, b in runs.items() if n.startswith("BM_ExportPage/") and not failed(b)),
                   key=lambda b: int(b["name"].split("/")[1]))
    for b in pages:
        row(f"export page {b.get('label', b['name'])}",
            f"{to_ms(b):.2f} ms ({to_ms(b, 'cpu_time'):.2f} CPU), peak heap {b['peak_heap_KiB']:.0f} KiB",
            "(figure only)", None)
    b = get("BM_ExportFullRecord")
    if b:
        ms = to_ms(b)
        row("export, full record",
            f"{ms:.1f} ms ({to_ms(b, 'cpu_time'):.1f} CPU), peak heap {b['peak_heap_KiB']:.0f} KiB", "< 1000 ms",
            ms < 1000)
    else:
        missing("export, full record", "< 1000 ms", "BM_ExportFullRecord")
    # The sample game's export a step a frame: the longest step on the main
    # thread (the files are written on the export's own thread).
    b = get("BM_ExportSampleLongestStep")
    if b:
        longest = b["longest_step_ms"]
        row("export of the sample, longest main-thread step",
            f"{longest:.2f} ms ({b['longest_step_cpu_ms']:.2f} CPU; {b['frames']:.0f} frames, {to_ms(b):.0f} ms whole)",
            f"< {FRAME_MS:.1f} ms",
            longest < FRAME_MS)
    else:
        missing("export of the sample, longest main-thread step", f"< {FRAME_MS:.1f} ms",
                "BM_ExportSampleLongestStep")

    widths = [max(len(r[i]) for r in rows + [("figure", "", "target", "")]) for i in range(3)]
    print()
    print("Summary (real time unless said; software GL renderer)")
    for what, figure, target, verdict in rows:
        print(f"  {what:<{widths[0]}}  {figure:<{widths[1]}}  {target:<{widths[2]}}  {verdict}")

    failures = [(n, b.get("error_message", "")) for n, b in runs.items() if failed(b)]
    if failures:
        print()
        print(f"{len(failures)} benchmark(s) failed:")
        for name, message in failures:
            print(f"  {name}: {message}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
