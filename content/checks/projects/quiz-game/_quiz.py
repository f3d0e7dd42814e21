# The Quiz Game played as its checks play it: the questions found among the program's values,
# whatever their names, and the quiz run with answers to find which choice it takes as right, what it
# replies and what it scores. Shared by the checks of the project's four milestones.

import os
import random
import re
import time

from kelvara_checklib import fail, fields, indented, numbers, plain, typed, words

# The check run types these; a quiz reads one a line, as many as it has questions. There are more
# than any quiz of this size asks, and a finished quiz leaves the rest unread.
INPUT = "2\n1\n" * 30
LINES = 60

# ---- The quiz's questions as its data holds them ---------------------------------------------------
# Found among all the program's values, whatever their names: a list of records (dictionaries as the
# starter has them, tuples or objects), each with a question's text, its choices and the number of
# the right one.

HINTS = {
    "text": ("question", "text", "prompt", "ask", "title"),
    "choices": ("choice", "option", "answers", "possib"),
    "answer": ("answer", "correct", "right", "solution"),
    "explanation": ("expla", "why", "reason", "info", "fact", "feedback", "note"),
}


class Question:
    """One question of the quiz's data."""

    def __init__(self, text, choices, answer, explanation):
        self.text = text
        self.choices = choices  # a list, or None when the record holds none
        self.answer = answer  # what the record gives as the right one, as it gives it
        self.explanation = explanation

    def right_number(self):
        """The number of the right choice, counting from 1, or None when the record does not say."""
        answer = self.answer
        if isinstance(answer, int) and not isinstance(answer, bool):
            return answer
        if isinstance(answer, str) and self.choices:
            # The right choice's own text, such as "#" (or "3" where a choice reads 3).
            for number, choice in enumerate(self.choices, 1):
                if str(choice).strip().lower() == answer.strip().lower():
                    return number
        if isinstance(answer, str) and answer.strip().isdigit():
            return int(answer.strip())
        return None


def _hinted(key, kind):
    return any(hint in key for hint in HINTS[kind])


def as_question(record):
    """The Question a record holds, or None when it does not look like one."""
    if isinstance(record, dict):
        items = [(str(key).lower(), value) for key, value in record.items()]
    elif isinstance(record, (tuple, list)):
        items = [("", value) for value in record]
    elif type(record).__module__ != "builtins":
        items = [(str(key).lower(), value) for key, value in fields(record).items()]
    else:
        return None
    lists = [(key, list(value.values()) if isinstance(value, dict) else value) for key, value in items
             if isinstance(value, (list, tuple)) or (isinstance(value, dict) and value
                                                     and all(isinstance(v, str) for v in value.values()))]
    texts = [(key, value.strip()) for key, value in items if isinstance(value, str) and value.strip()]
    whole = [(key, value) for key, value in items if isinstance(value, int) and not isinstance(value, bool)]
    if not texts:
        return None
    text = next((value for key, value in texts if _hinted(key, "text")), texts[0][1])
    choices = next((list(value) for key, value in lists if _hinted(key, "choices")),
                   list(lists[0][1]) if lists else None)
    answer = next((value for key, value in whole if _hinted(key, "answer")), whole[0][1] if whole else None)
    if answer is None:
        answer = next((value for key, value in texts if _hinted(key, "answer") and value != text), None)
    if answer is None and choices:
        answer = next((value for key, value in texts if value != text
                       and (value.isdigit() or value.lower() in [str(c).strip().lower() for c in choices])), None)
    rest = [value for key, value in texts if value not in (text, answer)]
    explanation = next((value for key, value in texts if _hinted(key, "explanation") and value in rest), None)
    if explanation is None and not isinstance(record, dict) and rest:
        explanation = max(rest, key=len)  # a tuple's or an object's other text
    if choices is None and answer is None:
        return None
    return Question(text, choices, answer, explanation)


def question_records(names):
    """The biggest list of question records among the program's values, or None."""
    best = None
    for value in names.values():
        if isinstance(value, (list, tuple)) and value and all(as_question(record) is not None for record in value):
            if best is None or len(value) > len(best):
                best = value
    return best


def question_data(names):
    """The quiz's questions ([Question]) as its data holds them, or None."""
    records = question_records(names)
    return None if records is None else [as_question(record) for record in records]


# ---- The quiz as it plays ----------------------------------------------------------------------------
# Every run types LINES answers. A question's answer is found where two runs that differ only in it
# stop agreeing: the console is the same up to the typed number. Trying each choice of a question, the right
# one is the choice whose reply (everything printed after it, the choices' own texts and all digits
# left out) differs from the replies to the other choices, which agree.

# A choice's number as a quiz shows it: "1) //", "2. #", "[3] --", "4 - for", "5: int", or "1 //" at a
# line's start.
MARKER = re.compile(r"^[ \t]*[(\[]?(\d{1,2})(?:[).:\]]|[ \t]+-)?[ \t]+(?=\S)"
                    r"|(?<=[ \t])[(\[]?(\d{1,2})(?:[).:\]]|[ \t]+-)[ \t]+(?=\S)", re.M)
# Words that cheer a right answer or a good score (STRONG ones do not fit a score of 0), and words
# that tell a wrong answer.
PRAISE = ("perfect", "excellent", "great", "amazing", "awesome", "brilliant", "fantastic", "congratulations",
          "congrats", "bravo", "wow", "superb", "outstanding", "genius", "champion", "star", "nice", "good",
          "top", "impressive", "incredible", "wonderful", "master", "expert", "hooray", "yay", "well", "all",
          "every", "correct", "right", "flawless", "legend", "100", "yes", "got", "bingo", "exactly", "spot",
          "indeed", "point", "points")
WRONG = ("wrong", "incorrect", "incorrectly", "sorry", "nope", "oops")
STRONG = ("perfect", "excellent", "amazing", "awesome", "brilliant", "fantastic", "outstanding", "flawless",
          "congratulations", "congrats", "genius", "superb", "incredible")


def numbered_choices(text):
    """The choices a question's text shows with numbers: [(number, choice text)], the last run of
    numbers counting up by one in `text`."""
    found = []
    for match in MARKER.finditer(text):
        end = text.find("\n", match.end())
        end = len(text) if end < 0 else end
        found.append([int(match.group(1) or match.group(2)), match.start(), match.end(), end])
    for index in range(len(found) - 1):
        found[index][3] = min(found[index][3], found[index + 1][1])
    runs, current = [], []
    for item in found:
        if current and item[0] == current[-1][0] + 1:
            current.append(item)
        else:
            current = [item]
            runs.append(current)
    runs = [run for run in runs if len(run) >= 2 and run[0][0] in (0, 1)]
    if not runs:
        return [], None
    run = runs[-1]
    return [(number, text[start:end].strip()) for number, _, start, end in run], run[0][1]


class Read:
    """One answer the quiz read: where it shows in the console, what was shown before it."""

    def __init__(self, index, start, shown):
        self.index = index
        self.start = start
        self.shown = shown  # what the quiz printed since the answer before
        self.question = None  # its Question in the data, when the data is known
        self.choices, at = numbered_choices(shown)
        before = shown[:at] if at is not None else shown
        lines = [line.strip() for line in before.splitlines() if line.strip()]
        self.text = lines[-1] if lines else ""  # the question's line as shown
        self.tried = {}  # choice -> the run that typed it here, the other answers as in the first run
        self.right = None  # the choice the quiz takes as right
        self.verdict = None  # why no right choice was found

    def count(self):
        if self.question is not None and self.question.choices:
            return len(self.question.choices)
        return len(self.choices) if self.choices else 4

    def choice_texts(self):
        texts = [str(choice) for choice in self.question.choices] if self.question and self.question.choices else []
        return texts + [text for _, text in self.choices]

    def label(self):
        return "question %d (%s)" % (self.index + 1, cut(self.question.text if self.question else self.text))


def cut(text, size=60):
    text = " ".join(str(text).split())
    return text if len(text) <= size else text[: size - 1] + "\u2026"


class Quiz:
    """The quiz played by the checks: its reads, the data, the right answer of each question."""

    def __init__(self, program):
        self.program = program
        self.played = {}
        self.first = self.play(["1"] * LINES)
        self.data = question_data(self.first.names)
        self.reads = []
        self.problem = None
        if self.first.error is not None:
            if self.first.error_name == "EOFError" and self.first.reads >= LINES:
                self.problem = ("kept asking: it read all %d answers the check typed, one a line, and wanted more."
                                % LINES, "End the loop after the last question: loop over the questions with for.")
            else:
                self.problem = ("stopped with %s:\n%s" % (self.first.crash_sentence(), self.first.shown), None)
            return
        for index in range(self.first.reads):
            other = self.play(self.answers(index, "2"))
            start = len(os.path.commonprefix([self.first.transcript, other.transcript]))
            before = self.reads[-1].start + 2 if self.reads else 0
            read = Read(index, start, self.first.transcript[before:start])
            read.tried = {"1": self.first, "2": other}
            self.reads.append(read)
        if self.data:
            for read in self.reads:
                at = [(read.shown.lower().rfind(question.text.lower()), question) for question in self.data]
                at = [(place, question) for place, question in at if place >= 0]
                if at:
                    place, read.question = max(at, key=lambda pair: pair[0])
                    read.choices, _ = numbered_choices(read.shown[place:])
        self.questions = [read for read in self.reads if read.question is not None] if self.data else \
            [read for read in self.reads if read.tried["1"].transcript != read.tried["2"].transcript]
        for read in self.questions:
            for number in range(3, read.count() + 1):
                read.tried[str(number)] = self.play(self.answers(read.index, str(number)))
            self.find_right(read)

    def play(self, answers):
        answers = tuple(answers) + ("1",) * (LINES - len(answers))
        if answers not in self.played:
            random.seed(20240)  # a quiz that shuffles does it alike in every run
            pause, time.sleep = time.sleep, lambda seconds: None  # a quiz's pauses for effect
            try:
                self.played[answers] = self.program.run(*answers, crash_ok=True)
            finally:
                time.sleep = pause
        return self.played[answers]

    def answers(self, index, choice, base=None):
        answers = list(base or ["1"] * LINES)
        answers[index] = choice
        return answers

    def reply(self, read, run):
        """What the quiz printed after this read's answer, up to the next question."""
        text = run.transcript[read.start:]
        text = text[text.find("\n") + 1:]
        later = [other for other in self.questions if other.index > read.index]
        if later:
            mark = (later[0].question.text if later[0].question else later[0].text).lower()
            if mark and mark in text.lower():
                text = text[: text.rfind("\n", 0, text.lower().find(mark)) + 1]
        return text

    def normal(self, read, text):
        text = text.lower()
        for choice in sorted(set(read.choice_texts()), key=len, reverse=True):
            if choice.strip():
                text = re.sub(r"(?<!\w)%s(?!\w)" % re.escape(choice.strip().lower()), " ", text)
        return " ".join(re.sub(r"\d", " ", text).split())

    def find_right(self, read):
        runs = {choice: run for choice, run in read.tried.items()
                if run.error is None and run.reads == self.first.reads}
        replies = {choice: self.normal(read, run.transcript[read.start:].split("\n", 1)[-1])
                   for choice, run in runs.items()}
        odd = [choice for choice, reply in replies.items()
               if list(replies.values()).count(reply) == 1]
        if len(set(replies.values())) <= 1:
            read.verdict = "same"
        elif len(replies) == 2 or len(odd) != 1:
            known = read.question.right_number() if read.question else None
            if known is not None and str(known) in odd:
                read.right = str(known)
            elif len(replies) == 2:
                read.right = max(replies, key=lambda choice: sum(word in PRAISE for word in replies[choice].split()))
            else:
                read.verdict = "unclear"
        else:
            read.right = odd[0]

    def wrong_choice(self, read):
        return "2" if read.right == "1" else "1"

    def play_with(self, right):
        """A run that answers the questions whose index is in `right` rightly and the others wrongly;
        other reads get 1."""
        answers = ["1"] * LINES
        for read in self.questions:
            answers[read.index] = read.right if read.index in right else self.wrong_choice(read)
        return self.play(answers), answers[: self.first.reads]

    def after_last(self, run, answers):
        """What the quiz printed after the last question's answer, in the run that typed `answers`:
        where it differs from a run that answers the last question otherwise."""
        other = list(answers) + ["1"] * (LINES - len(answers))
        last = self.questions[-1].index
        other[last] = "2" if other[last] == "1" else "1"
        start = len(os.path.commonprefix([run.transcript, self.play(other).transcript]))
        text = run.transcript[start:]
        return text[text.find("\n") + 1:]


_quizzes = {}


def quiz_of(program):
    """The quiz, played once for all the checks of this milestone."""
    if program.source not in _quizzes:
        _quizzes[program.source] = Quiz(program)
    return _quizzes[program.source]


def playing(program):
    """The quiz, failing when it does not play to its end."""
    quiz = quiz_of(program)
    if quiz.problem:
        fail("When the check answered 1 to every question, your quiz " + quiz.problem[0], quiz.problem[1])
    if not quiz.questions:
        fail("When the check answered 1 to every question, your quiz asked nothing:\n" + quiz.first.shown,
             "Loop over the questions and ask each one with input().")
    return quiz


def played_ok(quiz):
    """Fails unless the quiz takes one choice of every question as right."""
    for read in quiz.questions:
        if read.right is None:
            fail(f"When the check tried each choice of {read.label()}, your quiz "
                 + ("replied the same to all of them" if read.verdict == "same" else "gave each a different reply")
                 + ", so the check could not find which one it takes as right.",
                 "Milestone 2 comes first: reply one way to the right choice and another way to the wrong ones.")
