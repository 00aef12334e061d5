#!/usr/bin/env python3
"""Start-up and close of the program beside a bare Qt MDI window, under Xvfb.

Each run starts one executable on a private X server with the start-up probe
preloaded and notes, on CLOCK_MONOTONIC:
  start-up: from just before the process is started until its event loop is
            first idle with its window exposed (the probe's "idle" note);
  close:    from the main window's close (the probe's "close" note, made a
            moment after the first idle) until the process has ended.
The executables take turns, after one unmeasured run each, and the medians
of the runs are printed with the program/bare ratios. References (--reference,
repeatable) are measured in the same turns and printed beside them, for what
they show of the costs the program shares with them; the verdict is the
program's alone.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as r:
        while not number.endswith(b"\n"):
            chunk = r.read(1)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
    return xvfb, ":" + number.decode().strip()


def run_once(executable, env, notes, close_ms, timeout):
    if os.path.exists(notes):
        os.remove(notes)
    env = dict(env, TRELLIS_PROBE_OUT=notes, TRELLIS_PROBE_CLOSE_MS=str(close_ms))
    t0 = time.monotonic_ns()
    proc = subprocess.Popen([executable], env=env, cwd=os.path.dirname(executable),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        _, err = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        raise RuntimeError(f"{executable} did not end within {timeout} s (a window kept open?)")
    t_end = time.monotonic_ns()
    marks = {}
    extra = {}
    if os.path.exists(notes):
        with open(notes) as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2 and parts[0] not in marks:
                    marks[parts[0]] = int(parts[1])
                    extra[parts[0]] = " ".join(parts[2:])
    if "idle" not in marks or "close" not in marks:
        raise RuntimeError(f"{executable}: no idle/close note (exit {proc.returncode}): {err.decode(errors='replace')[-2000:]}")
    quit = marks.get("quit", marks["close"])
    exit_ = marks.get("exit", quit)
    app = marks.get("app", t0)
    expose = marks.get("expose", marks["idle"])
    return {
        "startup": (marks["idle"] - t0) / 1e6,
        # where the start-up goes: loading and the application object, then
        # until the first window is on the screen, then until the loop is idle
        "start-cpu": marks.get("idle-cpu", 0) / 1e6,
        "start-load": (app - t0) / 1e6,
        "start-window": (expose - app) / 1e6,
        "start-settle": (marks["idle"] - expose) / 1e6,
        "close": (t_end - marks["close"]) / 1e6,
        # where the close goes: the windows' close handling until the loop
        # quits, then main's own teardown, then the process's exit
        "close-windows": (quit - marks["close"]) / 1e6,
        "close-main": (exit_ - quit) / 1e6,
        "close-exit": (t_end - exit_) / 1e6,
        "shown": extra["idle"],
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--bare", required=True)
    ap.add_argument("--probe", required=True)
    ap.add_argument("--reference", action="append", default=[],
                    help="a further executable measured beside the two, for comparison only (repeatable)")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--close-ms", type=int, default=300, help="wait after the first idle before closing")
    ap.add_argument("--timeout", type=float, default=30)
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="trelliswick-startup-")
    settings = None
    xvfb, display = start_xvfb()
    try:
        env = dict(os.environ)
        # The probe waits on the GLib main loop Qt runs on by default.
        for k in ("QT_QPA_PLATFORM", "QT_NO_GLIB", "LD_PRELOAD", "TRELLIS_PROBE_OUT", "TRELLIS_PROBE_CLOSE_MS"):
            env.pop(k, None)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "LD_PRELOAD": os.path.abspath(args.probe),
            # The program registers its file types for the user: here below a
            # folder of this run, not the user's own.
            "XDG_DATA_HOME": os.path.join(work, "data"),
            "XDG_RUNTIME_DIR": runtime,
        })
        notes = os.path.join(work, "notes")
        # A settings file with a card folder, as after the first start, so
        # that no greeting stands between the start and the first idle.
        card = os.path.join(work, "card")
        os.mkdir(card)
        settings = os.path.join(os.path.dirname(os.path.abspath(args.program)), "Marrowfen.INI")
        with open(settings, "w") as f:
            f.write(f"[Settings]\nCardPath={card}\n")
        subjects = [("program", os.path.abspath(args.program)), ("bare", os.path.abspath(args.bare))]
        for path in args.reference:
            subjects.append((os.path.basename(path), os.path.abspath(path)))
        results = {name: [] for name, _ in subjects}
        for name, exe in subjects:  # one unmeasured run each: caches warm, first-run files written
            run_once(exe, env, notes, args.close_ms, args.timeout)
        for i in range(args.runs):
            order = subjects if i % 2 == 0 else subjects[::-1]
            for name, exe in order:
                results[name].append(run_once(exe, env, notes, args.close_ms, args.timeout))
    finally:
        if settings and os.path.exists(settings):
            os.remove(settings)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    def med(name, key):
        return statistics.median(r[key] for r in results[name])

    print(f"runs: {args.runs} each, alternating, after one unmeasured run each")
    print(f"windows at first idle: program {results['program'][-1]['shown']}, bare {results['bare'][-1]['shown']}")
    references = [os.path.basename(path) for path in args.reference]
    print(f"{'':10}{'program':>12}{'bare':>12}{'ratio':>8}   (medians, ms)")
    ok = True
    for key, limit in (("startup", 1.25), ("close", 2.0)):
        p, b = med("program", key), med("bare", key)
        ratio = p / b if b > 0 else float("inf")
        verdict = "within" if ratio <= limit else "OVER"
        ok = ok and ratio <= limit
        print(f"{key:10}{p:12.1f}{b:12.1f}{ratio:8.2f}   {verdict} {limit}x")
        for name in references:
            r = med(name, key)
            print(f"  {name}: {r:.1f} ms, {r / b if b > 0 else float('inf'):.2f}x the bare window (reference)")
    for key in ("start-cpu", "start-load", "start-window", "start-settle", "close-windows", "close-main", "close-exit"):
        print(f"  {key:14}{med('program', key):8.1f}{med('bare', key):12.1f}")
    for key in ("startup", "close"):
        for name, _ in subjects:
            vals = sorted(r[key] for r in results[name])
            print(f"  {key} {name}: min {vals[0]:.1f}  max {vals[-1]:.1f}  all " + " ".join(f"{v:.1f}" for v in vals))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
