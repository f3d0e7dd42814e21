"""The checks' quality gate: every right solution of an exercise passes its checks, and every wrong one
fails the check it names, with a message that names its mistake.

    python3 tests/content/check_gate.py [--manifest FILE] [--jobs N] [KEY ...]

KEY is an exercise ("lessons/functions", "challenges/even-check", "projects/quiz-game",
"pack/pack-count-lines", "pack/pack-notes-organizer", "exercises/loops/02-countdown") or a kind
("lessons", "exercises", "exercises/loops"); none means all of them. The checks of each exercise come
from the manifest that tests/gate/check_manifest.cpp writes (the checks exactly as the app runs them,
and the code a learner starts from); without one, from the check files, the pack file and the
challenges' table. A practice exercise (content/exercises/, see its README.md) the manifest does not
list is read from its folder: its checks.py, its exercise.json's input and its starter.py.

The solutions are in tests/content/solutions/ (see content/checks/README.md). A practice exercise
needs at least 5 right and 8 wrong solutions, and no failure message of its checks may be the check's
own trouble (a check that could not finish, check code, a traceback from inside the check). Prints a
line per exercise with its numbers, then every verdict that is not what the solution's header says;
the exit status is 1 when there is one.
"""

import argparse
import concurrent.futures
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
SOLUTIONS = os.path.join(HERE, "solutions")
CHECKS = os.path.join(SOURCE, "content", "checks")
sys.path.insert(0, CHECKS)
sys.dont_write_bytecode = True

import run_checks  # noqa: E402  (content/checks/run_checks.py)

PACK_PROJECT = "pack-notes-organizer"
EXERCISES = os.path.join(SOURCE, "content", "exercises")
# What a practice exercise's gate asks of its solutions.
EXERCISE_RIGHT = 5
EXERCISE_WRONG = 8
# Words that a failure sentence of a practice exercise never holds: they show the check itself.
CHECK_TROUBLE = ("The check could not finish", "lambda", "Traceback", "<check>", "checks.py", "kelvara_")
# The app gives an exercise's checks 5 seconds; a test machine running other tests beside the gate is
# given more, and the slowest run of each exercise is printed so that it stays well within the app's.
GATE_CHECK_SECONDS = 30


def _header(path):
    """The solution's header lines: {"right": ..., "wrong": ..., "fails": ..., "says": ...,
    "milestone": ..., "right up to milestone": ...}."""
    fields = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            match = re.match(r"#\s*(right up to milestone|right|wrong|fails|says|milestone)\s*:\s*(.*\S)", line)
            if not match:
                if line.strip() and not line.startswith("#"):
                    break
                continue
            fields[match.group(1)] = match.group(2)
    return fields


def _challenge_tests():
    """The catalogue challenges' own tests, read from their table for a run without the manifest."""
    with open(os.path.join(SOURCE, "content", "challenges.cpp"), encoding="utf-8") as text:
        table = text.read()
    tests = {}
    for name, body in re.findall(r"constexpr std::array<ChallengeTest, \d+> (\w+)_TESTS\{\{(.*?)\}\};", table, re.S):
        pairs = re.findall(r'\.label = "((?:[^"\\]|\\.)*)", \.expression = "((?:[^"\\]|\\.)*)"', body)
        tests[name.lower().replace("_", "-")] = [
            (json.loads('"%s"' % label), json.loads('"%s"' % expression)) for label, expression in pairs]
    return tests


def manifest_from_files():
    """The exercises and their checks, from the check files and the pack file alone."""
    items = {}
    own_tests = _challenge_tests()
    for kind in ("lessons", "challenges"):
        folder = os.path.join(CHECKS, kind)
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else ():
            if name.endswith(".py") and not name.startswith("_"):
                path = os.path.join(folder, name)
                checks, given = run_checks.checks_of_file(path)
                if kind == "challenges":
                    checks = own_tests.get(name[:-3], []) + checks
                items["%s/%s" % (kind, name[:-3])] = {"checks": checks, "check_file": path, "input": given}
    projects = os.path.join(CHECKS, "projects")
    for project in sorted(os.listdir(projects)) if os.path.isdir(projects) else ():
        if not os.path.isdir(os.path.join(projects, project)):
            continue  # a module that the projects' checks share
        for name in sorted(os.listdir(os.path.join(projects, project))):
            match = re.fullmatch(r"milestone-(\d+)\.py", name)
            if match:
                path = os.path.join(projects, project, name)
                checks, given = run_checks.checks_of_file(path)
                items["projects/%s/%s" % (project, match.group(1))] = {
                    "checks": checks, "check_file": path, "input": given}
    with open(run_checks.PACK_FILE, encoding="utf-8") as text:
        pack = json.load(text)
    for entry in pack["lessons"] + pack["challenges"]:
        checks, given = run_checks.checks_of_pack(entry["id"])
        items["pack/" + entry["id"]] = {"checks": checks, "check_file": None, "input": given}
    for number in range(1, len(pack["project"]["milestones"]) + 1):
        checks, given = run_checks.checks_of_pack("%s:%d" % (PACK_PROJECT, number))
        items["pack/%s/%d" % (PACK_PROJECT, number)] = {"checks": checks, "check_file": None, "input": given}
    items.update(exercise_items())
    return items


def exercise_items(root=EXERCISES):
    """The practice exercises, read from their folders: content/exercises/LESSON/NN-SLUG/ gives the
    key "exercises/LESSON/NN-SLUG", its checks.py, the input of its exercise.json (else the check
    file's INPUT) and its starter.py as the code a learner starts from."""
    items = {}
    for lesson in sorted(os.listdir(root)) if os.path.isdir(root) else ():
        for name in sorted(os.listdir(os.path.join(root, lesson))) if os.path.isdir(os.path.join(root, lesson)) else ():
            folder = os.path.join(root, lesson, name)
            path = os.path.join(folder, "checks.py")
            if name == "notes" or not os.path.isfile(path):
                continue
            key = "exercises/%s/%s" % (lesson, name)
            try:
                checks, given = run_checks.checks_of_file(path)
                with open(os.path.join(folder, "exercise.json"), encoding="utf-8") as text:
                    described = json.load(text)
                with open(os.path.join(folder, "starter.py"), encoding="utf-8") as text:
                    starter = text.read()
            except BaseException as error:  # the exercise's own fault, which scripts/exercises.py names
                items[key] = {"checks": [], "check_file": path, "input": "",
                              "problem": "%s: does not load (%s: %s)" % (key, type(error).__name__, error)}
                continue
            items[key] = {"checks": checks, "check_file": path, "input": described.get("input", given),
                          "starter": {"main.py": starter}, "kind": described.get("kind")}
    return items


def read_manifest(path):
    with open(path, encoding="utf-8") as text:
        listed = json.load(text)
    items = {}
    for item in listed:
        check_file = os.path.join(CHECKS, item["check_file"]) if item.get("check_file") else None
        items[item["key"]] = {"checks": [tuple(check) for check in item["checks"]], "check_file": check_file,
                              "input": item["input"], "starter": item.get("starter")}
    # The practice exercises the manifest does not list (yet) come from their folders.
    for key, item in exercise_items().items():
        items.setdefault(key, item)
    return items


class Case:
    """One solution of an exercise (of one milestone, for a project), and what it should get. A made
    case (the code a learner starts from, a right solution that crashes at its end) has its files in
    `files` and only must not pass."""

    def __init__(self, key, item, path, header, wrong, workspace, files=None):
        self.key = key
        self.item = item
        self.path = path
        self.header = header
        self.wrong = wrong
        self.workspace = workspace
        self.files = files

    def run(self):
        if self.files is not None:
            with tempfile.TemporaryDirectory(prefix="kelvara-gate-") as folder:
                for name, text in self.files.items():
                    os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
                    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                        out.write(text)
                return self._run(folder if self.workspace else os.path.join(folder, "main.py"))
        return self._run(self.path)

    def _run(self, path):
        if self.workspace:
            return run_checks.run(self.item["checks"], self.item["input"], workspace=path,
                                  check_file=self.item["check_file"], check_seconds=GATE_CHECK_SECONDS)
        return run_checks.run(self.item["checks"], self.item["input"], solution=path,
                              check_file=self.item["check_file"], check_seconds=GATE_CHECK_SECONDS)

    def problem(self, result):
        """What is wrong with this verdict, or None."""
        name = self.path if self.files is not None else os.path.relpath(self.path, SOLUTIONS)
        if self.key.startswith("exercises/"):
            for check in result["checks"]:
                trouble = [word for word in CHECK_TROUBLE if word in check["message"]] \
                    if check["status"] == "fail" else []
                if trouble:
                    return "%s: %r shows the check's own trouble (%s):\n%s" % (
                        name, check["label"], trouble[0],
                        "\n".join("        " + line for line in check["message"].splitlines()))
        if self.files is not None:
            return None if not run_checks.passed(result) else "%s passes, though it %s" % (name, self.header["wrong"])
        if not self.wrong:
            if run_checks.passed(result):
                return None
            lines = ["%s: a right solution is refused (%s)" % (name, self.header.get("right", ""))]
            if result["error"]:
                lines.append("    the program ended with %(type)s: %(message)s" % result["error"])
            for check in result["checks"]:
                if check["status"] != "pass":
                    lines.append("    %s %s" % (check["status"], check["label"]))
                    lines += ["        " + line for line in check["message"].splitlines()]
            return "\n".join(lines)
        fails = self.header.get("fails", "")
        says = self.header.get("says", "")
        if run_checks.passed(result):
            return "%s: a wrong solution passes (%s)" % (name, self.header.get("wrong", ""))
        if not fails or not says:
            return "%s: a wrong solution without fails: and says: lines" % name
        if fails.lower() == "the program":
            error = result["error"]
            text = "%s: %s" % (error["type"], error["message"]) if error else ""
            if error and says.lower() in text.lower():
                return None
            return "%s: the check run should end with an error saying %r; it %s" % (
                name, says, "ended with " + text if error else "ended without one")
        for check in result["checks"]:
            if check["label"].startswith(fails):
                if check["status"] == "pass":
                    return "%s: %r passes, though the solution %s" % (name, check["label"], self.header.get("wrong"))
                if says.lower() not in check["message"].lower():
                    return "%s: %r does not say %r; it says:\n%s" % (
                        name, check["label"], says, "\n".join("        " + l for l in check["message"].splitlines()))
                return None
        return "%s: no check starts with %r" % (name, fails)


def cases_of(key, items):
    """The cases of the exercise `key` (a project: of each of its milestones)."""
    folder = os.path.join(SOLUTIONS, key)
    milestones = sorted((k for k in items if k.startswith(key + "/") and k[len(key) + 1:].isdigit()),
                        key=lambda k: int(k.rsplit("/", 1)[1]))
    cases = []
    for verdict in ("right", "wrong"):
        place = os.path.join(folder, verdict)
        for name in sorted(os.listdir(place)) if os.path.isdir(place) else ():
            path = os.path.join(place, name)
            if milestones:
                if not os.path.isdir(path):
                    continue
                header = _header(os.path.join(path, "main.py"))
                if verdict == "right":
                    last = int(header.get("right up to milestone", len(milestones)))
                    chosen = milestones[:last]
                else:
                    chosen = [m for m in milestones if m.rsplit("/", 1)[1] == header.get("milestone", "")]
                for milestone in chosen:
                    cases.append(Case(milestone, items[milestone], path, header, verdict == "wrong", True))
            elif name.endswith(".py"):
                cases.append(Case(key, items[key], path, _header(path), verdict == "wrong", False))
    # What a learner starts from never passes, and neither does a right program that crashes at its end.
    for milestone in milestones or [key]:
        starter = items[milestone].get("starter")
        if starter:
            cases.append(Case(milestone, items[milestone], "%s: the code it starts from" % milestone,
                              {"wrong": "is the code a learner starts from"}, True, bool(milestones),
                              files=starter))
    right = [case for case in cases if not case.wrong and not case.workspace]
    if right:
        with open(right[0].path, encoding="utf-8") as text:
            code = text.read()
        cases.append(Case(key, items[key], "%s: %s ending with input()" % (key, os.path.basename(right[0].path)),
                          {"wrong": "ends with an input() that finds no answer"}, True, False,
                          files={"main.py": code + "\n\nleft_over = input()\n"}))
    return cases


def selected(exercises, keys):
    """The exercises that `keys` name: an exercise itself, a folder of them ("lessons", "exercises/loops"),
    or a practice exercise by its number ("exercises/loops/02"). A key that names none stops the run."""
    chosen = []
    for key in keys:
        key = key.rstrip("/")
        found = [e for e in exercises if e == key or e.startswith(key + "/") or
                 key.startswith("exercises/") and e.startswith(key + "-")]
        if not found:
            raise SystemExit("no exercise is %r" % key)
        chosen += [e for e in found if e not in chosen]
    return sorted(chosen)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("keys", nargs="*")
    parser.add_argument("--manifest")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    options = parser.parse_args()
    items = read_manifest(options.manifest) if options.manifest else manifest_from_files()
    exercises = sorted({re.sub(r"/\d+$", "", key) for key in items})
    if options.keys:
        exercises = selected(exercises, options.keys)
    problems = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for exercise in exercises:
            if items.get(exercise, {}).get("problem"):
                print("%-45s %s" % (exercise, "does not load"))
                problems.append(items[exercise]["problem"])
                continue
            cases = cases_of(exercise, items)
            results = list(pool.map(lambda case: (case, case.run()), cases))
            found = [p for p in (case.problem(result) for case, result in results) if p]
            right = len({c.path for c in cases if not c.wrong})
            wrong = len({c.path for c in cases if c.wrong and c.files is None})
            if exercise.startswith("exercises/") and (right < EXERCISE_RIGHT or wrong < EXERCISE_WRONG):
                found.append("%s: has %d right and %d wrong solutions; a practice exercise needs at least "
                             "%d and %d (in tests/content/solutions/%s/)" % (
                                 exercise, right, wrong, EXERCISE_RIGHT, EXERCISE_WRONG, exercise))
            slowest = max((result.get("seconds", 0) for _, result in results), default=0)
            print("%-45s %3d right %3d wrong  slowest %4.1f s  %s" % (
                exercise, right, wrong, slowest, "ok" if not found else "%d PROBLEMS" % len(found)))
            sys.stdout.flush()
            problems += found
    if problems:
        print()
        print("\n".join(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
