# Quiz Game, milestone 3: "Track a score and explain correct answers." The checks play the quiz with
# different sets of right answers: the score (a number the program keeps, or shows) must count the
# right ones, and after a wrong answer the quiz must show the question's explanation.


from kelvara_checklib import check, fail, fields, has_number, indented, numbers, plain, typed, words
from _quiz import INPUT, cut, Quiz, playing, played_ok


def right_set(quiz, name):
    """The questions (indexes of reads) that a run answers rightly."""
    indexes = [read.index for read in quiz.questions]
    chosen = {"all": indexes, "none": [], "first": indexes[:1], "all but the first": indexes[1:]}[name]
    return set(chosen)


def described(quiz, answers, right):
    count = len(right)
    total = len(quiz.questions)
    which = ("every question rightly" if count == total else "every question wrongly" if not count else
             "only the first question rightly" if count == 1 else "all but the first question rightly")
    return f"answered {which} (typing {typed(answers)})"


@check("Adds 1 to the score for each right answer")
def keeps_score(program):
    quiz = playing(program)
    played_ok(quiz)
    plays = []
    for name in ("all", "none", "first", "all but the first"):
        right = right_set(quiz, name)
        run, answers = quiz.play_with(right)
        if run.error is not None:
            fail(f"When the check {described(quiz, answers, right)}, your quiz stopped with {run.crash_sentence()}.")
        plays.append((run, answers, right))
    expected = [len(right) for _, _, right in plays]
    # The score kept in a variable, whatever its name...
    kept = {}
    for name in plays[0][0].names:
        values = [run.names.get(name) for run, _, _ in plays]
        if all(isinstance(value, int) and not isinstance(value, bool) for value in values):
            kept[name] = values
    if expected in kept.values():
        return
    # ...or shown after the last question.
    afters = [quiz.after_last(run, answers) for run, answers, _ in plays]
    if all(has_number(after, score) for after, score in zip(afters, expected)) and \
            len({tuple(numbers(after)) for after in afters}) > 1:
        return
    named = [name for name in kept if any(part in name.lower() for part in ("score", "point", "correct", "right"))]
    name = (named or sorted(kept, key=lambda name: sum(abs(a - b) for a, b in zip(kept[name], expected))) or [None])[0]
    values = kept.get(name)
    for (run, answers, right), score, index in zip(plays, expected, range(len(plays))):
        if values is not None and values[index] == score:
            continue
        if values is None and has_number(afters[index], score):
            continue
        mistake = None
        if values is not None:
            if len(set(values)) == 1 and values[0] == 0:
                mistake = f"{name} stays 0: add 1 to it when an answer is right (score += 1)."
            elif values[0] == values[1]:
                mistake = f"{name} goes up for wrong answers too: add 1 only when the answer is right."
            elif values[0] == 1:
                mistake = (f"{name} is set to 1 instead of going up by 1, or set back to 0 for each "
                           "question: use score += 1, and set it to 0 once, before the loop.")
        fail(f"When the check {described(quiz, answers, right)}, the score should be {score}; "
             + (f"your program's {name} was {values[index]}." if values is not None else
                "no number of your program came to that, and the quiz did not show it after the last question."),
             mistake or "Add 1 to the starter's score for each right answer, or show the score after the last question.")


@check("After a wrong answer, explains the right one")
def explains(program):
    quiz = playing(program)
    played_ok(quiz)
    for read in quiz.questions:
        wrong = quiz.wrong_choice(read)
        run = read.tried.get(wrong)
        if run is None or run.error is not None:
            continue
        reply = quiz.reply(read, run)
        explanation = read.question.explanation if read.question is not None else None
        if explanation:
            if plain(explanation) in plain(reply):
                continue
            mistake = "Print the question's explanation after a wrong answer too, not only after a right one."
            elsewhere = [other for other in quiz.questions if other.question is not None
                         and other is not read and other.question.explanation
                         and plain(other.question.explanation) in plain(reply)]
            if elsewhere:
                mistake = "The explanation shown is another question's: print the explanation of the question just asked."
            elif plain(explanation) not in plain(quiz.reply(read, read.tried[read.right])):
                mistake = "Print the question's explanation after the player's answer."
            fail(f"When the check answered {read.label()} wrongly, with {wrong}, your quiz replied:\n"
                 f"{indented(reply)}\nExpected its explanation: {cut(explanation, 80)!r}.", mistake)
        else:
            right_text = dict(read.choices).get(int(read.right), "")
            if (right_text and plain(right_text) in plain(reply)) or len(words(reply)) >= 6:
                continue
            fail(f"When the check answered {read.label()} wrongly, with {wrong}, your quiz replied:\n"
                 f"{indented(reply)}\nExpected it to explain the right answer.",
                 "After a wrong answer, print the right answer and a sentence that explains it.")
