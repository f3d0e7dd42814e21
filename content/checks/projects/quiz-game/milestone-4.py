# Quiz Game, milestone 4: "Show a final score and a friendly result." The checks play the quiz with
# different sets of right answers and read what it prints after the last question: the score must
# be there and right, and the message must change with the score (praise for a perfect round).

import os
import re

from kelvara_checklib import check, fail, fields, has_number, indented, numbers, typed, words
from _quiz import INPUT, Quiz, playing, played_ok, PRAISE, STRONG


@check("Shows the final score after the last question")
def final_score(program):
    quiz = playing(program)
    played_ok(quiz)
    indexes = [read.index for read in quiz.questions]
    total = len(indexes)
    for right in (set(indexes), set(), set(indexes[:1]), set(indexes[1:])):
        run, answers = quiz.play_with(right)
        if run.error is not None:
            fail(f"When the check typed {typed(answers)}, your quiz stopped with {run.crash_sentence()}.")
        after = quiz.after_last(run, answers)
        score = len(right)
        if not (has_number(after, score) or has_number(after, 100 * score / total)):
            count = "every question rightly" if score == total else "every question wrongly" if not score else \
                "%d of the %d questions rightly" % (score, total)
            shown_numbers = numbers(after)
            mistake = "After the loop, print the score and the number of questions, such as 4/5."
            if shown_numbers:
                mistake = "The score shown does not count the right answers: add 1 to it for each right one."
            fail(f"When the check answered {count} (typing {typed(answers)}), your quiz printed after the last "
                 f"question:\n{indented(after)}\nExpected the final score, {score} (of {total}).", mistake)


def endings(quiz, plays):
    """What each run printed after the last question's reply: from the first line where it differs from
    the other runs that answered the last question alike. A run that prints just what they print
    gives all it printed after the last question, and False beside it (its message cannot be told
    from the reply)."""
    finals = []
    for run, answers, right in plays:
        text = quiz.after_last(run, answers)
        start = None
        for other, other_answers, other_right in plays:
            if other is not run and (quiz.questions[-1].index in right) == (quiz.questions[-1].index in other_right):
                other_text = quiz.after_last(other, other_answers)
                if other_text != text:
                    common = len(os.path.commonprefix([text, other_text]))
                    start = min(start if start is not None else len(text), text.rfind("\n", 0, common) + 1)
        finals.append((text[start or 0:], start is not None))
    return finals


def praises(text):
    """Whether a message cheers the score (wishing luck or a better try does not)."""
    text = " " + " ".join(words(text)) + " "
    for kind_words in (" good luck ", " good try ", " oh well ", " as well "):
        text = text.replace(kind_words, " ")
    return any(word in PRAISE and word not in ("all", "every", "right", "correct", "got", "point", "points", "100",
                                               "yes")
               for word in text.split())


@check("Ends with a friendly message that fits the score")
def fitting_message(program):
    quiz = playing(program)
    played_ok(quiz)
    indexes = [read.index for read in quiz.questions]
    total = len(indexes)
    half = (total + 1) // 2
    last = indexes[-1]
    sets = [set(indexes), {last}, set(indexes[: half - 1]) | {last}, set(), set(indexes[:-1]), set(indexes[: total // 2])]
    plays = []
    for right in sets:
        run, answers = quiz.play_with(right)
        if run.error is not None:
            fail(f"When the check typed {typed(answers)}, your quiz stopped with {run.crash_sentence()}.")
        plays.append((run, answers, right))
    finals, told = zip(*endings(quiz, plays))
    said = [set(words(re.sub(r"\d", " ", text))) for text in finals]

    def shown(index):
        score = len(plays[index][2])
        return f"a score of {score} of {total} (typing {typed(plays[index][1])})"

    if all(words_ == said[0] for words_ in said):
        fail(f"When the check answered every question rightly, your quiz ended with:\n{indented(finals[0])}\n"
             f"For {shown(1)} it ended with the same words:\n{indented(finals[1])}",
             "Choose the message with if and elif on the score, such as a cheer for a full score and "
             "encouragement for a low one.")
    common = set.intersection(*said)
    for index, words_ in enumerate(said):
        if told[index] and not words_ - common:
            fail(f"For {shown(index)}, your quiz ended with:\n{indented(finals[index])}\n"
                 "Expected a message for this score too.",
                 "Give every score a message: end the if and elif with an else.")
    if not praises(" ".join(sorted(said[0] - common))):
        fail(f"When the check answered every question rightly, your quiz ended with:\n{indented(finals[0])}\n"
             "Expected a message that praises a full score.",
             "Check the conditions that choose the message: a full score should get the cheerful one.")
    for line in finals[3].splitlines() if told[3] else ():
        if any(word in STRONG for word in words(line)) and not {"not", "no", "t", "nobody", "never"} & set(words(line)):
            fail(f"For {shown(3)}, your quiz ended with:\n{indented(finals[3])}\nThat praises a score of 0.",
                 "Check the conditions that choose the message: each score should get the message meant for it.")
    ranked = sorted((index for index in range(len(plays)) if told[index]), key=lambda index: len(plays[index][2]))
    for low in ranked:
        for high in ranked:
            if len(plays[low][2]) < len(plays[high][2]) < total and praises(finals[low]) and not praises(finals[high]):
                fail(f"For {shown(low)}, your quiz ended with:\n{indented(finals[low])}\n"
                     f"For {shown(high)}, a better score, it ended with:\n{indented(finals[high])}\n"
                     "Expected the better score to get the message that is at least as pleased.",
                     "Check the conditions that choose the message: compare the score the right way round.")
