"""The mutation report: how many small faults put into an exercise's reference solution its checks catch.

    python3 tests/content/mutants.py [--manifest FILE] [--jobs N] [--verbose] [KEY ...]
    (also --max N mutants per exercise, --timeout S, --reference PATH, --all-strings, --list)

KEY picks exercises as tests/content/check_gate.py does ("lessons/functions", "projects/quiz-game",
"lessons", "exercises/loops"; none: all of them), and their checks come from the same place. The
reference solution is tests/content/solutions/<KEY>/right/reference.py (a practice exercise's too: one
of its right solutions), for a project the folder right/reference/. Each mutant
is the reference with one small change (a compared operator flipped, an integer one more or one less, a
statement replaced by `pass`, an if/else's branches swapped by negating its test, `return X` made
`print(X)`, a string's case changed, `and`/`or` or `+`/`-` exchanged); it is caught when the exercise's
checks, run as the gate runs them, do not pass. The target: the checks catch 90 % of every exercise's.

A mutant's id is its line, its kind and its place among that kind's mutants on that line:
`L12:flip-compare:0` (in a project, after the file: `main.py:L12:flip-compare:0`). A mutant that cannot
change anything the exercise asks for is listed in tests/content/solutions/<KEY>/equivalent.txt, one id
a line, `# why` after it. An entry may end in `:*` and name a range of lines (`main.py:L4-L9:case:*`,
for a table of texts that are only ever shown): the mutants it names that survive are equivalent, those
the checks catch count as caught. Listed mutants that survive are left out of the share; the report
says when a listed id is caught after all, or when an entry names no mutant (or only caught ones).

In a project only code marked for a milestone is changed: a comment line `# milestone N` directly above
a top-level statement, a top-level def or class, or a method; the whole statement belongs to milestone
N (a marked method inside a marked class, to its own). A mutant of milestone N is caught when the checks
of any of milestones 1..N do not pass. Every .py file of the reference folder is read for marks.

Left alone, as no fair check could tell or only a crash would: the case of text that goes straight to
print() or input() (the checks read output whatever its case; --all-strings changes it too) and of a
codec's name (encoding="utf-8"), docstrings, imports, the test of `if __name__ == "__main__":`, and
whole defs and classes (the statements inside them are dropped one by one). Prints a line per exercise
(per milestone for a project), with --verbose each surviving mutant's change; the exit status is 1 when
an exercise misses the target or has no reference that its checks accept.
"""

import argparse
import ast
import collections
import concurrent.futures
import difflib
import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_gate  # noqa: E402  (tests/content/check_gate.py: how exercises and their checks are found)

run_checks = check_gate.run_checks
SOLUTIONS = check_gate.SOLUTIONS
TARGET = 90
MAX_MUTANTS = 150
# Long enough for a program and all its checks (they share 5 s); a mutant that loops forever is caught.
MUTANT_SECONDS = 12

# ---- Making mutants ---------------------------------------------------------------------------------

_FLIPPED = {ast.Eq: ast.NotEq, ast.NotEq: ast.Eq, ast.Lt: ast.GtE, ast.GtE: ast.Lt, ast.Gt: ast.LtE,
            ast.LtE: ast.Gt, ast.In: ast.NotIn, ast.NotIn: ast.In, ast.Is: ast.IsNot, ast.IsNot: ast.Is}
# How each compared operator is written, and how its flip is.
_WRITTEN = {ast.Eq: (r"==", "=="), ast.NotEq: (r"!=", "!="), ast.Lt: (r"<(?!=)", "<"), ast.LtE: (r"<=", "<="),
            ast.Gt: (r">(?!=)", ">"), ast.GtE: (r">=", ">="), ast.In: (r"\bin\b", "in"),
            ast.NotIn: (r"\bnot\s+in\b", "not in"), ast.Is: (r"\bis\b", "is"),
            ast.IsNot: (r"\bis\s+not\b", "is not")}
_SHOWING = ("print", "input")
_BLOCKS = (ast.Module, ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)


class Mutant:
    """One change of one file: `edits` [(start, end, text)] on the original text."""

    def __init__(self, line, operator, order, edits):
        self.line = line
        self.operator = operator
        self.order = order
        self.edits = edits
        self.index = 0
        self.last = line  # the last line of the original text it changes
        self.file = None  # a project's file, relative to the reference folder
        self.milestone = None
        self.text = None

    @property
    def id(self):
        own = "L%d:%s:%d" % (self.line, self.operator, self.index)
        return "%s:%s" % (self.file, own) if self.file else own

    def apply(self, source):
        for start, end, text in sorted(self.edits, reverse=True):
            source = source[:start] + text + source[end:]
        return source


class _Source:
    """Offsets in a text from the AST's (line, column in UTF-8 bytes) positions."""

    def __init__(self, text):
        self.text = text
        self.lines = re.findall(r"[^\n]*\n|[^\n]+$", text)
        self.starts = [0]
        for line in self.lines:
            self.starts.append(self.starts[-1] + len(line))

    def offset(self, line, column):
        text = self.lines[line - 1] if line <= len(self.lines) else ""
        return self.starts[line - 1] + len(text.encode("utf-8")[:column].decode("utf-8", "replace"))

    def span(self, node):
        return self.offset(node.lineno, node.col_offset), self.offset(node.end_lineno, node.end_col_offset)

    def line_of(self, offset):
        low, high = 0, len(self.lines)
        while low < high:
            middle = (low + high + 1) // 2
            if self.starts[middle] <= offset:
                low = middle
            else:
                high = middle - 1
        return low + 1

    def token(self, start, end, pattern):
        """The span of the operator `pattern` between two operands (comments blanked, so never found
        in one)."""
        between = re.sub(r"#[^\n]*", lambda m: " " * len(m.group()), self.text[start:end])
        match = re.search(pattern, between)
        return (start + match.start(), start + match.end()) if match else None


class _Finder:
    def __init__(self, text, tree, all_strings):
        self.source = _Source(text)
        self.tree = tree
        self.all_strings = all_strings
        self.parents = {}
        self.order = {}
        for number, node in enumerate(_preorder(tree)):
            self.order[node] = number
            for child in ast.iter_child_nodes(node):
                self.parents[child] = node
        self.docstrings = set()
        for node in ast.walk(tree):
            if isinstance(node, _BLOCKS) and node.body and _is_text(node.body[0]):
                self.docstrings.add(node.body[0])
        self.skipped = set()  # the test of `if __name__ == "__main__":`, whose mutants only stop the program
        for node in ast.walk(tree):
            if isinstance(node, ast.If) and isinstance(node.test, ast.Compare) and \
                    isinstance(node.test.left, ast.Name) and node.test.left.id == "__name__":
                self.skipped.update(ast.walk(node.test))
        self.found = []

    def _fstring(self, node):
        """The outermost f-string holding `node`: its parts have no dependable positions, so a change
        inside one rewrites the whole f-string."""
        outer = None
        while node in self.parents:
            node = self.parents[node]
            if isinstance(node, ast.JoinedStr):
                outer = node
        return outer

    def add(self, node, operator, variant, edits=None, change=None):
        """A mutant of `node`: `edits` on the text, or, inside an f-string, `change` ({field: value} of
        `node`) applied to the tree."""
        if node in self.skipped:
            return
        joined = self._fstring(node)
        if joined is not None:
            if change is None:
                return
            saved = {field: getattr(node, field) for field in change}
            for field, value in change.items():
                setattr(node, field, value)
            try:
                written = ast.unparse(joined)
            finally:
                for field, value in saved.items():
                    setattr(node, field, value)
            start, end = self.source.span(joined)
            edits = [(start, end, written + "\n" * (joined.end_lineno - joined.lineno))]
            anchor = start
        else:
            if not edits:
                return
            anchor = min(start for start, _, _ in edits)
        mutant = Mutant(self.source.line_of(anchor), operator, (anchor, self.order[node], variant), edits)
        mutant.last = self.source.line_of(max(end for _, end, _ in edits))
        self.found.append(mutant)

    def between(self, left, right, pattern):
        """The span of an operator written between the nodes `left` and `right`."""
        return self.source.token(self.source.span(left)[1], self.source.span(right)[0], pattern)

    def shown(self, node):
        """Whether the text `node` only goes to print() or input(), maybe through f-strings, +, %,
        .format(), a conditional expression or print's sep= and end=."""
        child = node
        while child in self.parents:
            parent = self.parents[child]
            if isinstance(parent, ast.Call):
                name = parent.func.id if isinstance(parent.func, ast.Name) else None
                return name in _SHOWING
            if isinstance(parent, ast.FormattedValue) and child is parent.format_spec:
                return True  # a format like ".2f": not text at all
            if isinstance(parent, ast.Attribute) and parent.attr == "format" and \
                    isinstance(self.parents.get(parent), ast.Call) and self.parents[parent].func is parent:
                child = self.parents[parent]
                continue
            if isinstance(parent, (ast.JoinedStr, ast.FormattedValue, ast.IfExp, ast.keyword)) or \
                    isinstance(parent, ast.BinOp) and isinstance(parent.op, (ast.Add, ast.Mod, ast.Mult)):
                child = parent
                continue
            return False
        return False

    def codec(self, node):
        """Whether the text `node` names a codec or an error handler (open(..., encoding="utf-8")), whose
        case Python ignores."""
        keyword = self.parents.get(node)
        return isinstance(keyword, ast.keyword) and keyword.arg in ("encoding", "errors")

    def find(self):
        for node in ast.walk(self.tree):
            kind = type(node).__name__
            getattr(self, "_" + kind, lambda node: None)(node)
            for field, value in ast.iter_fields(node):
                if isinstance(value, list) and value and all(isinstance(s, ast.stmt) for s in value):
                    for statement in value:
                        self._drop(statement)
        return self.found

    # One method per kind of node that has mutants.

    def _Compare(self, node):
        operands = [node.left] + node.comparators
        for i, op in enumerate(node.ops):
            pattern, _ = _WRITTEN[type(op)]
            flipped = _FLIPPED[type(op)]
            span = self.between(operands[i], operands[i + 1], pattern)
            ops = list(node.ops)
            ops[i] = flipped()
            self.add(node, "flip-compare", i, [span + (_WRITTEN[flipped][1],)] if span else None, {"ops": ops})

    def _Constant(self, node):
        value = node.value
        if type(value) is int:
            for variant, changed in enumerate((value + 1, value - 1)):
                start, end = self.source.span(node)
                self.add(node, "number", variant, [(start, end, str(changed))], {"value": changed})
        elif isinstance(value, str) and self.parents.get(node) not in self.docstrings:
            if not self.all_strings and self.shown(node) or self.codec(node):
                return
            start, end = self.source.span(node)
            for variant, changed in enumerate((value.upper(), value.lower())):
                if changed != value:
                    edits = [(start, end, repr(changed) + "\n" * (node.end_lineno - node.lineno))]
                    self.add(node, "case", variant, edits, {"value": changed})

    def _drop(self, statement):
        if statement in self.docstrings or isinstance(statement, (
                ast.Import, ast.ImportFrom, ast.Pass, ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            return
        start, end = self.source.span(statement)
        self.add(statement, "drop", 0, [(start, end, "pass" + "\n" * (statement.end_lineno - statement.lineno))])

    def _If(self, node):
        if node.orelse:
            self._swap(node)

    def _IfExp(self, node):
        self._swap(node, {"body": node.orelse, "orelse": node.body})

    def _swap(self, node, change=None):
        # Asking the opposite question swaps the branches and leaves every line where it was.
        start, end = self.source.span(node.test)
        self.add(node, "swap-branches", 0, [(start, start, "not ("), (end, end, ")")], change)

    def _Return(self, node):
        if node.value is None or isinstance(node.value, ast.Constant) and node.value.value is None:
            return
        start, end = self.source.span(node)
        value_start, value_end = self.source.span(node.value)
        written = "print(%s); return None" % self.source.text[value_start:value_end]
        self.add(node, "return-print", 0, [(start, end, written)])

    def _BoolOp(self, node):
        other, written = (ast.Or, "or") if isinstance(node.op, ast.And) else (ast.And, "and")
        pattern = r"\band\b" if isinstance(node.op, ast.And) else r"\bor\b"
        spans = [self.between(a, b, pattern) for a, b in zip(node.values, node.values[1:])]
        edits = [span + (written,) for span in spans] if all(spans) else None
        self.add(node, "and-or", 0, edits, {"op": other()})

    def _BinOp(self, node):
        if not isinstance(node.op, (ast.Add, ast.Sub)) or any(_is_text(side) for side in (node.left, node.right)):
            return  # text minus text is only a TypeError
        other, written = (ast.Sub, "-") if isinstance(node.op, ast.Add) else (ast.Add, "+")
        span = self.between(node.left, node.right, r"\+" if isinstance(node.op, ast.Add) else r"-")
        self.add(node, "plus-minus", 0, [span + (written,)] if span else None, {"op": other()})

    def _AugAssign(self, node):
        if isinstance(node.op, (ast.Add, ast.Sub)) and not _is_text(node.value):
            add = isinstance(node.op, ast.Add)
            span = self.between(node.target, node.value, r"\+=" if add else r"-=")
            self.add(node, "plus-minus", 0, [span + ("-=" if add else "+=",)] if span else None)


def _preorder(node):
    yield node
    for child in ast.iter_child_nodes(node):
        yield from _preorder(child)


def _is_text(node):
    if isinstance(node, ast.Expr):
        node = node.value
    return isinstance(node, ast.JoinedStr) or isinstance(node, ast.Constant) and isinstance(node.value, str)


def mutants_of(text, all_strings=False):
    """The mutants of a program's text, in order, each with its id and its text; those that do not
    compile, that change nothing or that repeat an earlier one are left out."""
    tree = ast.parse(text)
    found = _Finder(text, tree, all_strings).find()
    by_place = collections.defaultdict(list)
    for mutant in found:
        by_place[(mutant.line, mutant.operator)].append(mutant)
    for group in by_place.values():
        group.sort(key=lambda mutant: mutant.order)
        for index, mutant in enumerate(group):
            mutant.index = index  # counted before any is left out, so an id never depends on other lines
    seen = {ast.dump(tree)}
    kept = []
    for mutant in sorted(found, key=lambda mutant: mutant.order):
        changed = mutant.apply(text)
        try:
            shape = ast.dump(ast.parse(changed))
            compile(changed, "<mutant>", "exec")
        except (SyntaxError, ValueError):
            continue
        if shape in seen:
            continue
        seen.add(shape)
        mutant.text = changed
        kept.append(mutant)
    return kept


_MARK = re.compile(r"\s*#\s*milestone\s*:?\s*(\d+)\s*$", re.I)


def milestone_marks(text):
    """The marked parts of a project's file: [(first line, last line, milestone)], and [(line, warning)]
    for each mark that is not directly above a statement it can mark."""
    tree = ast.parse(text)
    lines = text.splitlines()
    markable = list(tree.body)
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            markable += [n for n in node.body if isinstance(n, (ast.FunctionDef, ast.AsyncFunctionDef))]
    parts = []
    used = set()
    for node in markable:
        first = min([node.lineno] + [d.lineno for d in getattr(node, "decorator_list", [])])
        match = _MARK.fullmatch(lines[first - 2]) if first >= 2 else None
        if match:
            parts.append((first, node.end_lineno, int(match.group(1))))
            used.add(first - 1)
    warnings = [(number, "%r marks no top-level statement or method right below it; ignored" % line.strip())
                for number, line in enumerate(lines, 1) if _MARK.fullmatch(line) and number not in used]
    return sorted(parts), warnings


def milestone_of(parts, first, last):
    """The milestone of the code on lines first..last: that of the innermost mark around it, or None."""
    around = [part for part in parts if part[0] <= first and last <= part[1]]
    return max(around)[2] if around else None


# ---- Running them -----------------------------------------------------------------------------------


def _caught(plans):
    """Whether any of the runs [(item, path, is_workspace)] does not pass."""
    for item, path, workspace in plans:
        if workspace:
            result = run_checks.run(item["checks"], item["input"], workspace=path, check_file=item["check_file"])
        else:
            result = run_checks.run(item["checks"], item["input"], solution=path, check_file=item["check_file"])
        if not run_checks.passed(result):
            return True
    return False


class Exercise:
    """An exercise and its reference: `groups` maps a milestone (None for a lesson or challenge) to its
    item of the manifest and its mutants."""

    def __init__(self, key, items, reference=None, all_strings=False):
        self.key = key
        self.milestones = sorted((int(k.rsplit("/", 1)[1]) for k in items
                                  if k.startswith(key + "/") and k[len(key) + 1:].isdigit()))
        self.items = {n: items["%s/%d" % (key, n)] for n in self.milestones} if self.milestones else {None: items[key]}
        self.project = bool(self.milestones)
        self.reference = reference or os.path.join(SOLUTIONS, key, "right", "reference" if self.project else "reference.py")
        self.warnings = []
        self.mutants = {n: [] for n in self.items}
        self.problem = self.items.get(None, {}).get("problem")
        if self.problem:
            return
        if not (os.path.isdir if self.project else os.path.isfile)(self.reference):
            self.problem = "no reference solution (%s)" % os.path.relpath(self.reference, check_gate.SOURCE)
            return
        try:
            self._plan(all_strings)
        except (SyntaxError, ValueError) as error:
            self.problem = "the reference does not compile: %s" % error

    def _plan(self, all_strings):
        if not self.project:
            with open(self.reference, encoding="utf-8") as text:
                self.mutants[None] = mutants_of(text.read(), all_strings)
            return
        for folder, names, files in os.walk(self.reference):
            names[:] = sorted(n for n in names if n != "__pycache__")
            for name in sorted(files):
                if not name.endswith(".py"):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, self.reference).replace(os.sep, "/")
                with open(path, encoding="utf-8") as text:
                    source = text.read()
                parts, warnings = milestone_marks(source)
                warnings += [(first - 1, "marks milestone %d, which %s has not" % (number, self.key))
                             for first, _, number in parts if number not in self.items]
                self.warnings += ["%s: %s line %d %s" % (self.key, relative, line, warning)
                                  for line, warning in sorted(warnings)]
                for mutant in mutants_of(source, all_strings):
                    number = milestone_of(parts, mutant.line, mutant.last)
                    if number in self.items:
                        mutant.file = relative
                        mutant.milestone = number
                        self.mutants[number].append(mutant)

    def runs(self, path, milestone):
        """The runs that judge the solution at `path`: for a milestone, its own checks first, then
        those of the earlier milestones."""
        if not self.project:
            return [(self.items[None], path, False)]
        return [(self.items[n], path, True) for n in [milestone] + list(range(milestone - 1, 0, -1))]

    def accepted(self, pool):
        """Whether the checks of every milestone accept the reference itself."""
        return not any(pool.map(_caught, [[(item, self.reference, self.project)] for item in self.items.values()]))

    def caught(self, mutant):
        with tempfile.TemporaryDirectory(prefix="kelvara-mutant-") as scratch:
            if self.project:
                path = os.path.join(scratch, "workspace")
                shutil.copytree(self.reference, path, ignore=shutil.ignore_patterns("__pycache__"))
                target = os.path.join(path, *mutant.file.split("/"))
            else:
                path = target = os.path.join(scratch, "main.py")
            with open(target, "w", encoding="utf-8") as out:
                out.write(mutant.text)
            return _caught(self.runs(path, mutant.milestone))

    def original_text(self, mutant):
        path = os.path.join(self.reference, *mutant.file.split("/")) if self.project else self.reference
        with open(path, encoding="utf-8") as text:
            return text.read()


def not_python(key):
    """The milestones whose work is not Python (a README), listed in equivalent.txt as
    `milestone N: not python`: there is no code of theirs to mutate."""
    path = os.path.join(SOLUTIONS, key, "equivalent.txt")
    found = set()
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as text:
            for line in text:
                match = re.fullmatch(r"milestone (\d+): not python", line.split("#", 1)[0].strip())
                if match:
                    found.add(int(match.group(1)))
    return found


def read_equivalent(key):
    """The listed equivalents of an exercise: [(entry, matcher, whether it names one mutant)]."""
    path = os.path.join(SOLUTIONS, key, "equivalent.txt")
    listed = []
    if not os.path.isfile(path):
        return listed
    with open(path, encoding="utf-8") as text:
        for line in text:
            entry = line.split("#", 1)[0].strip()
            if not entry:
                continue
            match = re.fullmatch(r"(?:(.+):)?L(\d+)(?:-L?(\d+))?:([\w-]+):(\d+|\*)", entry)
            if re.fullmatch(r"milestone \d+: not python", entry):
                continue
            if not match:
                listed.append((entry, lambda mutant, entry=entry: mutant.id == entry, True))
                continue
            file, first, last, operator, index = match.groups()
            first = int(first)
            last = int(last or first)

            def matches(mutant, file=file, first=first, last=last, operator=operator, index=index):
                return (mutant.file == file and first <= mutant.line <= last and mutant.operator == operator
                        and (index == "*" or mutant.index == int(index)))
            listed.append((entry, matches, index != "*" and first == last))
    return listed


def spread(mutants, most):
    """At most `most` of the mutants, evenly spread over the file."""
    if len(mutants) <= most:
        return mutants
    return [mutants[i * len(mutants) // most] for i in range(most)]


def change_lines(original, mutant, shown=3):
    """The lines a mutant changes, before (-) and after (+), with their line numbers."""
    old = original.splitlines()
    new = mutant.text.splitlines()
    rows = []
    for tag, a, b, c, d in difflib.SequenceMatcher(None, old, new, autojunk=False).get_opcodes():
        if tag == "equal":
            continue
        removed = ["%4d - %s" % (a + 1 + i, line) for i, line in enumerate(old[a:b])]
        added = ["%4d + %s" % (c + 1 + i, line) for i, line in enumerate(new[c:d]) if line.strip()]
        for group in (removed, added):
            rows += group[:shown] + (["       \u2026"] if len(group) > shown else [])
    return rows


def report(exercise, results, listed, capped, verbose):
    """The exercise's lines, and the keys (with milestones) that miss the target."""
    out = []
    missed = []
    unused = {entry for entry, _, _ in listed}  # entries that name no mutant that survives
    named = set()
    for number, mutants in exercise.mutants.items():
        name = exercise.key if number is None else "%s/%d" % (exercise.key, number)
        counted, equivalent, survivors, caught_listed = 0, 0, [], []
        for mutant in mutants:
            if mutant not in results:
                continue
            entries = [(entry, single) for entry, matches, single in listed if matches(mutant)]
            named.update(entry for entry, _ in entries)
            if entries and not results[mutant]:
                unused.difference_update(entry for entry, _ in entries)
                equivalent += 1
                continue
            if any(single for _, single in entries):
                caught_listed.append(mutant)
            counted += 1
            if not results[mutant]:
                survivors.append(mutant)
        caught = counted - len(survivors)
        if not mutants and exercise.project and number in not_python(exercise.key):
            out.append("mutants %s: its work is not Python, so nothing is mutated \u2014 reported" % name)
            continue
        if not mutants:
            what = "no code marked '# milestone %d' in the reference" % number if exercise.project else "no mutants"
            out.append("mutants %s: %s \u2014 target %d %% MISSED" % (name, what, TARGET))
            missed.append(name)
            continue
        holds = caught * 100 >= TARGET * counted
        share = "%d %%" % (caught * 100 // counted) if counted else "-"
        line = "mutants %s: %d of %d caught (%s), %d equivalent \u2014 target %d %% %s" % (
            name, caught, counted, share, equivalent, TARGET, "holds" if holds else "MISSED")
        if capped.get(number):
            line += " (%d of %d mutants run; --max)" % capped[number]
        out.append(line)
        if not holds:
            missed.append(name)
        for mutant in caught_listed:
            out.append("    %s is listed as equivalent, but the checks catch it" % mutant.id)
        if verbose:
            for mutant in survivors:
                out.append("    survives %s" % mutant.id)
                out += ["      " + row for row in change_lines(exercise.original_text(mutant), mutant)]
    singles = {entry for entry, _, single in listed if single}
    for entry in sorted(unused - singles - named):
        out.append("    equivalent.txt lists %s, which names no mutant of the reference" % entry)
    for entry in sorted(unused & named - singles):
        out.append("    equivalent.txt lists %s, but the checks catch every mutant it names" % entry)
    for entry in sorted(unused & singles - named):
        out.append("    equivalent.txt lists %s, which is no mutant of the reference" % entry)
    return out, missed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("keys", nargs="*")
    parser.add_argument("--manifest")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--verbose", "-v", action="store_true", help="show each surviving mutant's change")
    parser.add_argument("--max", type=int, default=MAX_MUTANTS, help="mutants run per exercise (per milestone)")
    parser.add_argument("--timeout", type=float, default=MUTANT_SECONDS, help="seconds a mutant's run may take")
    parser.add_argument("--reference", help="another reference solution (one exercise only)")
    parser.add_argument("--all-strings", action="store_true", help="change the case of shown text too")
    parser.add_argument("--list", action="store_true", help="list the mutants and their changes; run nothing")
    options = parser.parse_args()
    run_checks.TIME_LIMIT = options.timeout
    items = check_gate.read_manifest(options.manifest) if options.manifest else check_gate.manifest_from_files()
    exercises = sorted({re.sub(r"/\d+$", "", key) for key in items})
    if options.keys:
        exercises = check_gate.selected(exercises, options.keys)
    if options.reference and len(exercises) != 1:
        parser.error("--reference needs exactly one exercise")
    started = time.monotonic()
    missed, refused, run_count, held = [], [], 0, 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for key in exercises:
            exercise = Exercise(key, items, options.reference and os.path.abspath(options.reference),
                                options.all_strings)
            for warning in exercise.warnings:
                print("    warning: %s" % warning)
            if options.list:
                print("mutants %s: %s" % (key, exercise.problem or "%d mutants" % sum(map(len, exercise.mutants.values()))))
                for mutants in exercise.mutants.values():
                    for mutant in mutants:
                        print("    %s%s" % (mutant.id, "" if mutant.milestone is None else " (milestone %d)" % mutant.milestone))
                        print("\n".join("      " + r for r in change_lines(exercise.original_text(mutant), mutant)))
                continue
            if exercise.problem is None and not exercise.accepted(pool):
                exercise.problem = "the checks refuse the reference itself"
            if exercise.problem:
                print("mutants %s: %s \u2014 target %d %% MISSED" % (key, exercise.problem, TARGET))
                refused.append(key)
                continue
            listed = read_equivalent(key)
            chosen, capped = [], {}
            for number, mutants in exercise.mutants.items():
                plain = [m for m in mutants if not any(matches(m) for _, matches, _ in listed)]
                run = spread(plain, options.max)
                if len(run) < len(plain):
                    capped[number] = (len(run), len(plain))
                chosen += run + [m for m in mutants if m not in plain]
            results = dict(zip(chosen, pool.map(exercise.caught, chosen)))
            run_count += len(chosen)
            lines, missing = report(exercise, results, listed, capped, options.verbose)
            print("\n".join(lines))
            sys.stdout.flush()
            missed += missing
            held += len(exercise.mutants) - len(missing)
    if options.list:
        return
    seconds = time.monotonic() - started
    summary = "mutants: %d held the target %d %%" % (held, TARGET)
    if missed:
        summary += ", %d missed it (%s)" % (len(missed), ", ".join(missed))
    if refused:
        summary += ", %d without a reference the checks accept (%s)" % (len(refused), ", ".join(refused))
    print("%s; %d mutants run in %d min %02d s" % (summary, run_count, seconds // 60, seconds % 60))
    sys.exit(1 if missed or refused else 0)


if __name__ == "__main__":
    main()
