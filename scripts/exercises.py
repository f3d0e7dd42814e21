"""Validates the practice exercises and notes under content/exercises/ (the format is in
content/exercises/README.md): every file an exercise needs, every field of its exercise.json, exactly
three hints, a known kind, a starter that compiles (and runs, for a fix or a predict), a predict
starter's `prediction`, a complete starter's gap, check files that load, and notes whose example runs
with python3 and prints exactly what the note says it prints.

    python3 scripts/exercises.py --check [--root FOLDER] [--strict] [--stamp FILE]
    python3 scripts/exercises.py --topics [--root FOLDER]

--check prints one line for each problem and exits with 1 when there is one; --strict adds the bar of a
finished course (every lesson with at least 5 exercises, every topic practised by a checked exercise);
--stamp writes FILE when all is well (for a build step that depends on it). --topics lists, for each
professional topic, the exercises that practise it.
"""

import argparse
import ast
import json
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
ROOT = os.path.join(SOURCE, "content", "exercises")
CURRICULUM = os.path.join(SOURCE, "content", "curriculum.cpp")
sys.path.insert(0, os.path.join(SOURCE, "content", "checks"))

import run_checks  # noqa: E402  (content/checks/run_checks.py: loads a check file as the harness does)

KINDS = ("write", "fix", "predict", "complete", "tests")
# The professional topics an exercise can practise, and the lesson that teaches each (in a note).
TOPICS = {
    "tuples": "collections", "sets": "collections", "sorted-key": "collections", "counter": "collections",
    "defaultdict": "collections",
    "raise": "files", "custom-exceptions": "files", "finally": "files", "input-validation": "files",
    "csv": "modules", "json": "modules", "datetime": "modules", "sqlite3": "modules",
    "dataclasses": "classes", "type-hints": "classes", "inheritance": "classes",
    "edge-case-tests": "testing", "broken-version-tests": "testing", "logging": "testing",
    "generators": "comprehensions",
    "argv": "project-architecture", "argparse": "project-architecture",
}
# Topics that may be practised by either of these (one checked exercise is enough).
EITHER = (("argv", "argparse"),)
REQUIRED = ("title", "kind", "statement", "hints", "topics")
OPTIONAL = ("example", "input", "arguments")
NOTE_FIELDS = ("title", "text", "example", "prints")
LABEL_LIMIT = 120
TITLE_LIMIT = 60
MIN_EXERCISES = 5
RUN_SECONDS = 10
FOLDER_NAME = re.compile(r"(\d\d)-[a-z0-9]+(-[a-z0-9]+)*")
NOTE_NAME = re.compile(r"(\d\d)-[a-z0-9]+(-[a-z0-9]+)*\.json")
GAP = re.compile(r"^[ \t]*\.\.\.[ \t]*#[ \t]*your code here[ \t]*$", re.M)


def lesson_ids():
    """The lessons' ids, in course order, from the curriculum's table."""
    with open(CURRICULUM, encoding="utf-8") as text:
        table = text.read()
    start = table.index("std::array<Lesson, LESSON_COUNT> LESSONS{{")
    end = table.index("}};", start)
    return re.findall(r'\.id = "([a-z0-9-]+)",\s*\n\s*\.stage =', table[start:end])


def run_python(code, given_input=""):
    """Runs `code` with python3 alone in an empty folder: (exit status, output, errors)."""
    with tempfile.TemporaryDirectory(prefix="kelvara-exercise-") as folder:
        path = os.path.join(folder, "main.py")
        with open(path, "w", encoding="utf-8") as out:
            out.write(code)
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": folder, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        try:
            done = subprocess.run([sys.executable, "-I", "-X", "utf8", "main.py"], cwd=folder, env=env,
                                  input=given_input.encode("utf-8"), capture_output=True, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            return None, "", "it ran longer than %d seconds" % RUN_SECONDS
        return (done.returncode, done.stdout.decode("utf-8", "replace"),
                done.stderr.decode("utf-8", "replace"))


def last_line(text):
    rows = [row for row in text.splitlines() if row.strip()]
    return rows[-1].strip() if rows else ""


def read_json(path, problems, where):
    try:
        with open(path, encoding="utf-8") as text:
            value = json.load(text)
    except (OSError, ValueError) as error:
        problems.append("%s: not valid JSON: %s" % (where, error))
        return None
    if not isinstance(value, dict):
        problems.append("%s: must hold a JSON object" % where)
        return None
    return value


def is_text(value):
    return isinstance(value, str) and value.strip() != ""


class Exercise:
    def __init__(self, lesson, folder, path):
        self.lesson = lesson
        self.folder = folder
        self.path = path
        self.key = "exercises/%s/%s" % (lesson, folder)
        self.data = {}


def check_exercise(exercise, shown, problems):
    """Checks one exercise folder; `shown` is its path as a problem names it."""
    path = exercise.path
    names = sorted(n for n in os.listdir(path) if n != "__pycache__")
    for name in ("exercise.json", "starter.py", "checks.py"):
        if name not in names:
            problems.append("%s: has no %s" % (shown, name))
    for name in names:
        if name not in ("exercise.json", "starter.py", "checks.py"):
            problems.append("%s/%s: an exercise folder holds only exercise.json, starter.py and checks.py"
                            % (shown, name))
    if "exercise.json" not in names:
        return
    where = shown + "/exercise.json"
    data = read_json(os.path.join(path, "exercise.json"), problems, where)
    if data is None:
        return
    exercise.data = data
    for field in REQUIRED:
        if field not in data:
            problems.append("%s: has no %r" % (where, field))
    for field in data:
        if field not in REQUIRED + OPTIONAL:
            problems.append("%s: %r is not a field of an exercise (%s)" % (where, field, ", ".join(REQUIRED + OPTIONAL)))
    for field in ("title", "statement"):
        if field in data and not is_text(data[field]):
            problems.append("%s: %r must be a text that is not empty" % (where, field))
    if is_text(data.get("title")) and (len(data["title"]) > TITLE_LIMIT or "\n" in data["title"]):
        problems.append("%s: the title must be one line of at most %d characters" % (where, TITLE_LIMIT))
    kind = data.get("kind")
    if "kind" in data and kind not in KINDS:
        problems.append("%s: kind %r is not one of %s" % (where, kind, ", ".join(KINDS)))
    hints = data.get("hints")
    if "hints" in data:
        if not isinstance(hints, list) or len(hints) != 3 or not all(is_text(h) for h in hints):
            problems.append("%s: 'hints' must be a list of exactly three texts" % where)
        elif len(set(hints)) != 3:
            problems.append("%s: two hints are the same" % where)
    topics = data.get("topics")
    if "topics" in data:
        if not isinstance(topics, list) or not all(isinstance(t, str) for t in topics):
            problems.append("%s: 'topics' must be a list of texts (maybe empty)" % where)
        else:
            for topic in topics:
                if topic not in TOPICS:
                    problems.append("%s: %r is not a known topic (%s)" % (where, topic, ", ".join(sorted(TOPICS))))
            if len(set(topics)) != len(topics):
                problems.append("%s: a topic is listed twice" % where)
    if "example" in data and not is_text(data["example"]):
        problems.append("%s: 'example' must be a text that is not empty" % where)
    given = data.get("input", "")
    if "input" in data and (not isinstance(given, str) or not given.endswith("\n")):
        problems.append("%s: 'input' must be a text that ends with a line break, one answer a line" % where)
        given = ""
    arguments = data.get("arguments")
    if "arguments" in data and (not isinstance(arguments, list) or not all(isinstance(a, str) for a in arguments)):
        problems.append("%s: 'arguments' must be a list of texts" % where)

    if "starter.py" in names and kind in KINDS:
        check_starter(os.path.join(path, "starter.py"), shown + "/starter.py", kind, given, problems)
    if "checks.py" in names:
        check_checks(os.path.join(path, "checks.py"), shown + "/checks.py", given if "input" in data else None,
                     problems)
    if kind == "predict" and "checks.py" in names and "starter.py" in names:
        check_given_program(path, shown, problems)


def check_starter(path, where, kind, given, problems):
    with open(path, encoding="utf-8") as text:
        code = text.read()
    try:
        tree = ast.parse(code, where)
        compile(code, where, "exec")
    except (SyntaxError, ValueError) as error:
        problems.append("%s: does not compile: %s" % (where, error))
        return
    if kind == "predict":
        first = tree.body[0] if tree.body else None
        if not (isinstance(first, ast.Assign) and len(first.targets) == 1 and isinstance(first.targets[0], ast.Name)
                and first.targets[0].id == "prediction" and isinstance(first.value, ast.Constant)
                and isinstance(first.value.value, str)):
            problems.append('%s: a predict starter begins with prediction = """ """ (after its comments)' % where)
        elif first.value.value.strip():
            problems.append("%s: the prediction of a predict starter is left empty for the learner" % where)
        elif not re.search(r"^[ \t]*#", code, re.M):
            problems.append("%s: a predict starter has a comment that asks the learner to write what the "
                            "program prints between the quotes" % where)
    if kind == "complete" and not GAP.search(code):
        problems.append("%s: a complete starter has a gap, a line '    ...  # your code here'" % where)
    if kind == "tests":
        cases = [node for node in ast.walk(tree) if isinstance(node, ast.ClassDef) and any(
            (isinstance(b, ast.Attribute) and b.attr == "TestCase") or (isinstance(b, ast.Name) and b.id == "TestCase")
            for b in node.bases)]
        if not cases:
            problems.append("%s: a tests starter holds a skeleton unittest.TestCase class" % where)
        if not any(isinstance(node, ast.FunctionDef) for node in tree.body):
            problems.append("%s: a tests starter holds the function (or functions) to test" % where)
    if kind in ("fix", "predict"):
        status, out, err = run_python(code, given)
        if status != 0:
            problems.append("%s: a %s starter runs to its end, but this one %s" % (
                where, kind, "ended with " + last_line(err) if status is not None else err))
        elif kind == "predict" and not out.strip():
            problems.append("%s: the program of a predict starter prints nothing" % where)


def check_checks(path, where, given, problems):
    try:
        checks, check_input = run_checks.checks_of_file(path)
    except BaseException as error:  # the file's own error, named for whoever wrote it
        problems.append("%s: does not load: %s: %s" % (where, type(error).__name__, error))
        return
    labels = [label for label, _ in checks]
    if not checks:
        problems.append("%s: has no checks" % where)
    if len(set(labels)) != len(labels):
        problems.append("%s: two checks have the same label" % where)
    if len({expression for _, expression in checks}) != len(checks):
        problems.append("%s: two checks are the same function" % where)
    for label in labels:
        if "\t" in label or "\n" in label or len(label) > LABEL_LIMIT:
            problems.append("%s: the label %r is not one short line" % (where, label))
    if check_input and not check_input.endswith("\n"):
        problems.append("%s: INPUT must end with a line break" % where)
    if given is not None and check_input and check_input != given:
        problems.append("%s: INPUT differs from the 'input' of exercise.json; give it in one place" % where)


def statements(code):
    """A program's statements other than its prediction, as Python reads them, or None."""
    try:
        tree = ast.parse(code)
    except (SyntaxError, ValueError):
        return None
    return [ast.dump(node) for node in tree.body
            if not (isinstance(node, ast.Assign) and any(isinstance(t, ast.Name) and t.id == "prediction"
                                                         for t in node.targets))]


def check_given_program(path, shown, problems):
    """A predict exercise's checks that keep the program as the exercise gives it, in PROGRAM, keep the
    starter's."""
    with open(os.path.join(path, "checks.py"), encoding="utf-8") as text:
        try:
            tree = ast.parse(text.read())
        except (SyntaxError, ValueError):
            return
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(isinstance(t, ast.Name) and t.id == "PROGRAM" for t in node.targets) \
                and isinstance(node.value, ast.Constant) and isinstance(node.value.value, str):
            with open(os.path.join(path, "starter.py"), encoding="utf-8") as text:
                starter = text.read()
            if statements(node.value.value) != statements(starter):
                problems.append("%s/checks.py: PROGRAM is not the program of starter.py" % shown)


def check_note(path, where, problems):
    data = read_json(path, problems, where)
    if data is None:
        return
    for field in NOTE_FIELDS:
        if not isinstance(data.get(field), str) or (field != "prints" and not data[field].strip()):
            problems.append("%s: %r must be a text%s" % (where, field, "" if field == "prints" else " that is not empty"))
    for field in data:
        if field not in NOTE_FIELDS:
            problems.append("%s: %r is not a field of a note (%s)" % (where, field, ", ".join(NOTE_FIELDS)))
    example, prints = data.get("example"), data.get("prints")
    if not isinstance(example, str) or not isinstance(prints, str):
        return
    try:
        compile(example, where, "exec")
    except (SyntaxError, ValueError) as error:
        problems.append("%s: its example does not compile: %s" % (where, error))
        return
    status, out, err = run_python(example)
    if status != 0:
        problems.append("%s: its example %s" % (where, "ended with " + last_line(err) if status is not None else err))
    elif out not in (prints, prints + "\n"):
        problems.append("%s: its example prints\n%s\n    and the note says it prints\n%s" % (
            where, "\n".join("      | " + row for row in out.split("\n")),
            "\n".join("      | " + row for row in prints.split("\n"))))


def numbered(names, pattern, where, what, problems):
    """The names that fit `pattern`, in order; their numbers must run 01, 02, ... without a gap."""
    kept = []
    for name in names:
        match = pattern.fullmatch(name)
        if not match:
            problems.append("%s/%s: not %s's name (NN-slug%s: 01-first-steps%s)" % (
                where, name, what, ".json" if what == "a note" else "", ".json" if what == "a note" else ""))
            continue
        kept.append((int(match.group(1)), name))
    kept.sort()
    for expected, (number, name) in enumerate(kept, 1):
        if number != expected:
            problems.append("%s/%s: numbered %02d where %02d comes next (%s are numbered 01, 02, ... in order)" % (
                where, name, number, expected, "notes" if what == "a note" else "exercises"))
            break
    return [name for _, name in kept]


def collect(root, problems):
    """The exercises and notes under `root`: ([Exercise], {lesson: [note path]})."""
    lessons = lesson_ids()
    exercises, notes = [], {}
    if not os.path.isdir(root):
        return exercises, notes
    shown_root = os.path.relpath(root, SOURCE)
    for lesson in sorted(os.listdir(root)):
        where = "%s/%s" % (shown_root, lesson)
        if not os.path.isdir(os.path.join(root, lesson)):
            if lesson != "README.md":
                problems.append("%s: only lessons' folders (and README.md) belong here" % where)
            continue
        if lesson not in lessons:
            problems.append("%s: no lesson has the id %r" % (where, lesson))
            continue
        entries = sorted(n for n in os.listdir(os.path.join(root, lesson)) if n != "__pycache__")
        folders = [n for n in entries if n != "notes" and os.path.isdir(os.path.join(root, lesson, n))]
        for name in entries:
            if name != "notes" and name not in folders:
                problems.append("%s/%s: a lesson's folder holds only exercise folders and notes/" % (where, name))
        for name in numbered(folders, FOLDER_NAME, where, "an exercise folder", problems):
            exercises.append(Exercise(lesson, name, os.path.join(root, lesson, name)))
        notes_folder = os.path.join(root, lesson, "notes")
        if os.path.isdir(notes_folder):
            found = sorted(os.listdir(notes_folder))
            notes[lesson] = [os.path.join(notes_folder, n)
                             for n in numbered(found, NOTE_NAME, where + "/notes", "a note", problems)]
    return exercises, notes


def check_all(root, strict):
    problems = []
    exercises, notes = collect(root, problems)
    shown_root = os.path.relpath(root, SOURCE)
    for exercise in exercises:
        check_exercise(exercise, "%s/%s/%s" % (shown_root, exercise.lesson, exercise.folder), problems)
    for lesson, paths in sorted(notes.items()):
        for path in paths:
            check_note(path, "%s/%s/notes/%s" % (shown_root, lesson, os.path.basename(path)), problems)
    if strict:
        counts = {lesson: 0 for lesson in lesson_ids()}
        for exercise in exercises:
            counts[exercise.lesson] += 1
        for lesson, count in counts.items():
            if count < MIN_EXERCISES:
                problems.append("%s/%s: %d exercises; a lesson has at least %d" % (shown_root, lesson, count, MIN_EXERCISES))
        practised = practised_topics(exercises)
        for topic in sorted(TOPICS):
            others = [t for group in EITHER if topic in group for t in group]
            if not any(t in practised for t in others or [topic]):
                problems.append("the topic %r is practised by no exercise (it belongs to the lesson %s)"
                                % (topic, TOPICS[topic]))
    return exercises, problems


def practised_topics(exercises):
    found = {}
    for exercise in exercises:
        topics = exercise.data.get("topics")
        for topic in topics if isinstance(topics, list) else ():
            if isinstance(topic, str):
                found.setdefault(topic, []).append(exercise.key)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="validate every exercise and note")
    parser.add_argument("--topics", action="store_true", help="list the exercises that practise each topic")
    parser.add_argument("--strict", action="store_true", help="also: every lesson has 5 exercises, every topic one")
    parser.add_argument("--root", default=ROOT, help="the exercises' folder (content/exercises)")
    parser.add_argument("--stamp", help="a file written when every exercise and note is well formed")
    options = parser.parse_args()
    if not options.check and not options.topics:
        parser.error("say --check or --topics")
    exercises, problems = check_all(os.path.abspath(options.root), options.strict)
    if options.topics:
        practised = practised_topics(exercises)
        for topic in sorted(TOPICS, key=lambda t: (lesson_ids().index(TOPICS[t]), t)):
            print("%-22s %-22s %s" % (topic, TOPICS[topic], ", ".join(practised.get(topic, [])) or "-"))
    if options.check:
        for problem in problems:
            print(problem)
        print("%d exercises, %d problems" % (len(exercises), len(problems)), file=sys.stderr)
        if problems:
            sys.exit(1)
        if options.stamp:
            with open(options.stamp, "w", encoding="utf-8") as out:
                out.write("%d exercises\n" % len(exercises))


if __name__ == "__main__":
    main()
