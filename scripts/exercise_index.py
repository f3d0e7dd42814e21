"""Reads the practice exercises and notes under content/exercises/ and writes the C++ table the app shows
them from: each lesson's notes, and each exercise's texts, starter, input, arguments, check file and
checks (label and function name, in order). Run it after scripts/exercises.py --check, which validates
what this takes as given.

    python3 scripts/exercise_index.py EXERCISES_FOLDER CHECKS_FOLDER OUTPUT.cpp
"""

import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from check_index import cpp_string  # noqa: E402


def read_json(path):
    with open(path, encoding="utf-8") as text:
        return json.load(text)


def read_text(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def main():
    root, checks_folder, output = sys.argv[1], sys.argv[2], sys.argv[3]
    sys.path.insert(0, checks_folder)
    import run_checks  # loads a check file as the harness does

    lessons = []  # (lesson id, [note], [exercise])
    for lesson in sorted(os.listdir(root)):
        folder = os.path.join(root, lesson)
        if not os.path.isdir(folder):
            continue
        notes_folder = os.path.join(folder, "notes")
        notes = []
        if os.path.isdir(notes_folder):
            notes = [read_json(os.path.join(notes_folder, name))
                     for name in sorted(os.listdir(notes_folder)) if name.endswith(".json")]
        exercises = []
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name == "notes" or not os.path.isdir(path) or name == "__pycache__":
                continue
            data = read_json(os.path.join(path, "exercise.json"))
            checks, _ = run_checks.checks_of_file(os.path.join(path, "checks.py"))
            exercises.append((name, data, read_text(os.path.join(path, "starter.py")), checks))
        lessons.append((lesson, notes, exercises))

    lines = [
        "// Made by scripts/exercise_index.py from content/exercises/; edit those, not this.",
        "",
        "#include \"content/exercise_index.hpp\"",
        "",
        "#include <array>",
        "",
        "namespace kelvara {",
        "",
        "namespace {",
        "",
    ]
    for number, (lesson, notes, exercises) in enumerate(lessons):
        lines.append("constexpr std::array<PracticeNote, %d> NOTES_%d{{" % (len(notes), number))
        for note in notes:
            lines.append("    {%s, %s, %s, %s}," % (cpp_string(note["title"]), cpp_string(note["text"]),
                                                   cpp_string(note["example"].rstrip("\n")),
                                                   cpp_string(note["prints"].rstrip("\n"))))
        lines.append("}};")
        for index, (name, data, starter, checks) in enumerate(exercises):
            tag = "%d_%d" % (number, index)
            lines.append("constexpr std::array<CheckFunctionDef, %d> CHECKS_%s{{" % (len(checks), tag))
            for label, expression in checks:
                lines.append("    {%s, %s}," % (cpp_string(label), cpp_string(expression[1:])))
            lines.append("}};")
            arguments = data.get("arguments", [])
            lines.append("constexpr std::array<std::string_view, %d> ARGUMENTS_%s{{%s}};"
                         % (len(arguments), tag, ", ".join(cpp_string(a) for a in arguments)))
        lines.append("constexpr std::array<ExerciseDef, %d> EXERCISES_%d{{" % (len(exercises), number))
        for index, (name, data, starter, checks) in enumerate(exercises):
            tag = "%d_%d" % (number, index)
            fields = [cpp_string(name), cpp_string(data["title"]), cpp_string(data["kind"]),
                      cpp_string(data["statement"]), cpp_string(data.get("example", "")),
                      "{%s}" % ", ".join(cpp_string(h) for h in data["hints"]), cpp_string(starter),
                      cpp_string(data.get("input", "")), "ARGUMENTS_%s" % tag,
                      "true" if "arguments" in data else "false",
                      cpp_string("exercises/%s/%s/checks.py" % (lesson, name)), "CHECKS_%s" % tag]
            lines.append("    {%s}," % ",\n     ".join(fields))
        lines.append("}};")
        lines.append("")
    lines.append("constexpr std::array<PracticeSet, %d> SETS{{" % len(lessons))
    for number, (lesson, _, _) in enumerate(lessons):
        lines.append("    {%s, NOTES_%d, EXERCISES_%d}," % (cpp_string(lesson), number, number))
    lines += ["}};", "", "}  // namespace", "", "std::span<const PracticeSet> practice_sets() {",
              "    return SETS;", "}", "", "}  // namespace kelvara", ""]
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
