"""Reads every check file under content/checks/ and writes the C++ table the app lists them from: each
file's checks (label and function name, in order) and what its check run types. Fails the build, with
the file and the reason, when a check file does not load or breaks a rule of the format.

    python3 scripts/check_index.py CHECKS_FOLDER OUTPUT.cpp
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KINDS = ("lessons", "challenges", "projects")
LABEL_LIMIT = 120


def cpp_string(text):
    out = ['"']
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ord(ch) < 0x20 or ch == "\x7f":
            out.append("\\x%02x\"\"" % ord(ch))
        elif ch == "?":
            out.append("\\?")  # no trigraphs
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def check_files(folder):
    """The relative names of the check files, in a fixed order."""
    found = []
    for kind in KINDS:
        top = os.path.join(folder, kind)
        for root, folders, names in os.walk(top):
            folders.sort()
            for name in sorted(names):
                # Modules whose names start with "_" hold code that check files beside them share.
                if name.endswith(".py") and not name.startswith("_"):
                    found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return found


def main():
    folder, output = sys.argv[1], sys.argv[2]
    sys.path.insert(0, os.path.join(folder))
    import run_checks  # the checks folder's own runner, which loads check files as the harness does

    problems = []
    entries = []
    for name in check_files(folder):
        path = os.path.join(folder, name)
        if not re.fullmatch(r"(lessons|challenges)/[a-z0-9]+(-[a-z0-9]+)*\.py|"
                            r"projects/[a-z0-9]+(-[a-z0-9]+)*/milestone-[1-9]\.py", name):
            problems.append("%s: not a check file's name (lessons/ID.py, challenges/ID.py, "
                            "projects/ID/milestone-N.py)" % name)
            continue
        try:
            checks, given = run_checks.checks_of_file(path)
        except BaseException as error:  # the file's own error, named for whoever wrote it
            problems.append("%s: does not load: %s: %s" % (name, type(error).__name__, error))
            continue
        labels = [label for label, _ in checks]
        functions = [expression[1:] for _, expression in checks]
        if not checks:
            problems.append("%s: has no checks" % name)
        if len(set(labels)) != len(labels):
            problems.append("%s: two checks have the same label" % name)
        if len(set(functions)) != len(functions):
            problems.append("%s: two checks are the same function" % name)
        for label in labels:
            if "\t" in label or "\n" in label or len(label) > LABEL_LIMIT:
                problems.append("%s: the label %r is not one short line" % (name, label))
        if given and not given.endswith("\n"):
            problems.append("%s: INPUT must end with a line break" % name)
        entries.append((name, checks, given))
    if problems:
        sys.stderr.write("Check files with problems:\n" + "".join("  %s\n" % p for p in problems))
        sys.exit(1)

    lines = [
        "// Made by scripts/check_index.py from the check files in content/checks/; edit those, not this.",
        "",
        "#include \"content/check_index.hpp\"",
        "",
        "#include <array>",
        "",
        "namespace kelvara {",
        "",
        "namespace {",
        "",
    ]
    for number, (name, checks, given) in enumerate(entries):
        lines.append("constexpr std::array<CheckFunctionDef, %d> CHECKS_%d{{" % (len(checks), number))
        for label, expression in checks:
            lines.append("    {%s, %s}," % (cpp_string(label), cpp_string(expression[1:])))
        lines.append("}};")
        lines.append("")
    lines.append("constexpr std::array<CheckFileDef, %d> FILES{{" % len(entries))
    for number, (name, checks, given) in enumerate(entries):
        lines.append("    {%s, CHECKS_%d, %s}," % (cpp_string(name), number, cpp_string(given)))
    lines += ["}};", "", "}  // namespace", "", "std::span<const CheckFileDef> check_files() {",
              "    return FILES;", "}", "", "}  // namespace kelvara", ""]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as old:
            if old.read() == text:
                return
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
