"""Runs an exercise's checks against a solution, as "Check task" in Kelvara does, with python3 alone.

    python3 content/checks/run_checks.py CHECK_FILE SOLUTION.py [--input TEXT]
    python3 content/checks/run_checks.py CHECK_FILE --workspace FOLDER [--input TEXT]
    python3 content/checks/run_checks.py --pack ITEM_ID SOLUTION.py [--input TEXT]

CHECK_FILE is a check file (content/checks/lessons/variables.py); with --pack, the checks are those of
the pack file's lesson, challenge (its tests, then its extra tests) or project milestone ("ID:3").
The program runs once with the check file's INPUT (or --input) typed at its questions, then every
check runs, each shown with ✓ or ✗ and what the learner would read. A project's solution is a folder
that the checks see as its workspace (a copy of it; the folder is never changed). The program runs
with Kelvara's own harness, here without the sandbox. The exit status is 0 when every check passes
and the program ended without an error, else 1; --json prints the results as JSON instead.
"""

import argparse
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
HARNESS_FOLDER = os.path.join(SOURCE, "content_packs")
HARNESS = os.path.join(HARNESS_FOLDER, "kelvara_checks.py")
PACK_FILE = os.path.join(HARNESS_FOLDER, "files-and-folders.json")
# As a project's workspace allows in the app.
WORKSPACE_FILES = 100
WORKSPACE_BYTES = 20 << 20
TIME_LIMIT = 30


def checklib():
    spec = importlib.util.spec_from_file_location("kelvara_checklib", os.path.join(HARNESS_FOLDER,
                                                                                   "kelvara_checklib.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    module._bind(module, None)
    return module


def shared_folders(check_file):
    """Where the modules that a check file shares with others lie: its folder and, for a project's
    milestone, the projects' folder."""
    folder = os.path.dirname(os.path.abspath(check_file))
    folders = [folder]
    if os.path.dirname(folder) != HERE and os.path.commonpath([folder, HERE]) == HERE:
        folders.append(os.path.dirname(folder))
    return folders


def checks_of_file(path):
    """[(label, "@name")] and the INPUT of a check file."""
    found, given = checklib().load(path, shared_folders(path))
    return [(label, "@" + name) for name, label, _ in found], given


def checks_of_pack(item):
    """[(label, expression)] and the input of a pack item: "ID" or, for a milestone, "ID:N" (from 1)."""
    with open(PACK_FILE, encoding="utf-8") as text:
        pack = json.load(text)
    item_id, _, number = item.partition(":")
    for lesson in pack["lessons"]:
        if lesson["id"] == item_id:
            return [(c["label"], c["expression"]) for c in lesson.get("task_checks", [])], ""
    for challenge in pack["challenges"]:
        if challenge["id"] == item_id:
            tests = challenge["tests"] + challenge.get("extra_tests", [])
            return [(c["label"], c["expression"]) for c in tests], ""
    project = pack["project"]
    if project["id"] == item_id and number.isdigit():
        milestone = project["milestone_checks"][int(number) - 1]
        return [(c["label"], c["expression"]) for c in milestone["checks"]], milestone.get("input", "")
    raise SystemExit("no such pack item: " + item)


def _escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def _unescape(text):
    out, chars = [], iter(text)
    for ch in chars:
        if ch == "\\":
            nxt = next(chars, "")
            out.append({"t": "\t", "n": "\n", "r": "\r"}.get(nxt, nxt))
        else:
            out.append(ch)
    return "".join(out)


def run(checks, given_input, solution=None, workspace=None, check_file=None, python=sys.executable,
        check_seconds=None):
    """Runs `checks` ([(label, expression or @name)]) on a solution file or a workspace folder; gives
    a dict: checks [{label, status, message}], error (the program's, or None), output."""
    with tempfile.TemporaryDirectory(prefix="kelvara-checks-") as scratch:
        run_folder = os.path.join(scratch, "run")
        work = os.path.join(scratch, "work")
        os.mkdir(run_folder)
        os.mkdir(work)
        with open(os.path.join(run_folder, "checks.txt"), "w", encoding="utf-8") as listed:
            for label, expression in checks:
                listed.write(_escape(label) + "\t" + _escape(expression) + "\n")
        if check_file is not None:
            shutil.copyfile(check_file, os.path.join(run_folder, "checks.py"))
            for folder in shared_folders(check_file):
                for name in os.listdir(folder):
                    if name.startswith("_") and name.endswith(".py"):
                        shutil.copyfile(os.path.join(folder, name), os.path.join(run_folder, name))
        command = [python, "-I", "-X", "utf8", "-u"]
        if workspace is not None:
            copy = os.path.join(scratch, "workspace")
            shutil.copytree(workspace, copy, ignore=shutil.ignore_patterns("__pycache__"))
            command += ["-B", HARNESS, "{channel}", "--workspace", copy, str(WORKSPACE_FILES), str(WORKSPACE_BYTES),
                        "main.py"]
            cwd = copy
        else:
            shutil.copyfile(solution, os.path.join(run_folder, "main.py"))
            command += [HARNESS, "{channel}", os.path.join(run_folder, "main.py")]
            cwd = work
        command.append(os.path.join(run_folder, "checks.txt"))
        read_end, write_end = os.pipe()
        command = [str(write_end) if part == "{channel}" else part for part in command]
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": cwd, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        if check_seconds is not None:
            env["KELVARA_CHECK_SECONDS"] = str(check_seconds)
        try:
            process = subprocess.Popen(
                command, cwd=cwd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                stderr=subprocess.PIPE, pass_fds=(write_end,))
        finally:
            os.close(write_end)
        started = time.monotonic()
        with os.fdopen(read_end, "rb") as channel_file:
            import threading

            channel = []
            reader = threading.Thread(target=lambda: channel.append(channel_file.read()))
            reader.start()
            try:
                out, err = process.communicate(given_input.encode("utf-8"), timeout=TIME_LIMIT)
            except subprocess.TimeoutExpired:
                process.kill()
                out, err = process.communicate()
            reader.join()
        seconds = time.monotonic() - started
    results = [{"label": label, "status": "not run", "message": ""} for label, _ in checks]
    error = None
    for line in channel[0].decode("utf-8", "replace").splitlines():
        fields = [_unescape(field) for field in line.split("\t")]
        if fields[0] == "error" and len(fields) == 4:
            error = {"type": fields[1], "line": int(fields[2] or 0), "message": fields[3]}
        elif fields[0] == "check" and len(fields) >= 3 and fields[1].isdigit() and int(fields[1]) < len(results):
            result = results[int(fields[1])]
            result["status"] = fields[2]
            if fields[2] == "fail":
                result["message"] = fields[3] if len(fields) > 3 else ""
            elif fields[2] == "error":
                doing = fields[7] if len(fields) > 7 else ""
                result["message"] = ("While the check was %s: " % doing if doing else "") + \
                    "%s: %s" % (fields[3], fields[5]) + ("\n" + fields[6].strip() if fields[6].strip() else "")
                result["error"] = {"type": fields[3], "line": int(fields[4] or 0), "doing": doing}
    return {"checks": results, "error": error, "output": out.decode("utf-8", "replace"), "seconds": seconds,
            "errors": err.decode("utf-8", "replace"), "status": process.returncode}


def passed(result):
    return result["error"] is None and all(check["status"] == "pass" for check in result["checks"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("checks", nargs="?", help="a check file")
    parser.add_argument("solution", nargs="?", help="the solution's .py file")
    parser.add_argument("--workspace", help="a project's solution folder (holding main.py)")
    parser.add_argument("--pack", help="a pack item's id (a milestone: ID:N)")
    parser.add_argument("--input", help="what to type at the program's questions (\\n between answers)")
    parser.add_argument("--json", action="store_true")
    options = parser.parse_args()
    if options.pack:
        checks, given = checks_of_pack(options.pack)
        solution = options.checks if options.solution is None else options.solution
        check_file = None
    else:
        checks, given = checks_of_file(options.checks)
        solution = options.solution
        check_file = options.checks
    if options.input is not None:
        given = options.input.replace("\\n", "\n")
    result = run(checks, given, solution=solution, workspace=options.workspace, check_file=check_file)
    if options.json:
        print(json.dumps(result, indent=1))
    else:
        for check in result["checks"]:
            mark = {"pass": "\u2713", "fail": "\u2717", "error": "\u2717"}.get(check["status"], "\u25cb")
            print("%s %s" % (mark, check["label"]))
            for line in check["message"].splitlines():
                print("      " + line)
        if result["error"]:
            print("The program ended with %(type)s: %(message)s (line %(line)s)" % result["error"])
    sys.exit(0 if passed(result) else 1)


if __name__ == "__main__":
    main()
