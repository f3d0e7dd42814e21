# Quiz Game, milestone 2: "Ask each question in a loop and check the response." The checks play the
# quiz: they answer every question, try each choice of a question to see which one the quiz takes as
# right, and compare that with the number of the right choice that the question's data gives. The
# starter numbers the choices from 1, and the player types that number.

import time

from kelvara_checklib import check, fail, fields, indented, plain, typed, words
from _quiz import INPUT, cut, Quiz, playing, PRAISE, WRONG


@check("Asks every question, with its choices numbered from 1")
def asks_every_question(program):
    quiz = playing(program)
    shown = "When the check answered 1 to every question, your quiz"
    if quiz.data:
        asked = [plain(read.question.text) for read in quiz.questions]
        for question in quiz.data:
            if plain(question.text) not in asked:
                again = [text for text in asked if asked.count(text) > 1]
                fail(f"{shown} never asked {cut(question.text)!r}, one of your questions:\n{quiz.first.shown}",
                     "It asks the same question again and again: inside the loop, use the loop's question, "
                     "not the list's first one." if again else
                     "Loop over the whole list of questions, so that each one is asked.")
    else:
        texts = [plain(read.text) for read in quiz.questions]
        for read in quiz.questions:
            if texts.count(plain(read.text)) > 1:
                fail(f"{shown} asked {cut(read.text)!r} {texts.count(plain(read.text))} times:\n{quiz.first.shown}",
                     "Inside the loop, ask the loop's question, not the same one each time.")
    for read in quiz.questions:
        numbers_shown = [number for number, _ in read.choices]
        if numbers_shown[:1] == [0]:
            fail(f"{shown} showed {read.label()} with its choices numbered from 0:\n{indented(read.shown)}",
                 "Number the choices from 1, as the starter says: enumerate(choices, start=1), or the position + 1.")
        if len(numbers_shown) < 2:
            fail(f"{shown} showed {read.label()} without its choices numbered 1, 2, 3\u2026:\n{indented(read.shown)}",
                 "Print each choice on its own line after its number, such as 1) //.")
        if read.question is not None and read.question.choices:
            missing = [str(choice) for choice in read.question.choices if str(choice) not in read.shown]
            if missing:
                fail(f"{shown} showed {read.label()} without the choice {missing[0]!r}:\n{indented(read.shown)}",
                     "Print every choice of the question, each with its number.")


@check("Goes through the questions with a loop")
def uses_a_loop(program):
    if not (program.uses("For", "While", "ListComp", "GeneratorExp", "DictComp", "SetComp") or program.calls("map")):
        fail("Your program has no loop: the milestone asks for one loop that asks each question in turn.",
             "Use for question in questions: and put the asking inside it, once, instead of a copy per question.")


@check("Checks each answer: the right choice gets a different reply")
def checks_answers(program):
    quiz = playing(program)
    for read in quiz.questions:
        tried = sorted(read.tried)
        if read.verdict == "same":
            reply = quiz.reply(read, read.tried["1"])
            fail(f"When the check answered {read.label()} with {typed(tried)} in turn, your quiz replied the same "
                 f"each time:\n{indented(reply)}",
                 "Compare the number typed with the number of the right choice. input() gives text such as "
                 "\"2\": turn it into a number with int() before comparing it with a number.")
        if read.verdict == "unclear":
            fail(f"When the check answered {read.label()} with {typed(tried)} in turn, your quiz gave a different "
                 "reply to each of them, so it is not clear which one it takes as right.",
                 "Reply one way to the right choice and another way to every wrong one.")
        right_reply = quiz.reply(read, read.tried[read.right])
        wrong = quiz.wrong_choice(read)
        wrong_reply = quiz.reply(read, read.tried[wrong])
        said = set(words(quiz.normal(read, right_reply)))
        only = said - set(words(quiz.normal(read, wrong_reply)))
        # The last question's reply runs on into the end of the quiz, whose words change with the score.
        if read is not quiz.questions[-1] and (not said or (only and not only & set(PRAISE))):
            fail(f"When the check answered {read.label()} with its right choice, {read.right}, your quiz replied:\n"
                 f"{indented(right_reply)}\nWith a wrong one, {wrong}, it replied:\n{indented(wrong_reply)}\n"
                 "Expected the reply to the right choice to say that it is right.",
                 "Check the condition that chooses the reply: a right answer should hear so, such as \"Right!\"."
                 if said else "Tell the player when the answer is right too, such as \"Right!\".")
        explained = plain(read.question.explanation or "") if read.question is not None else ""
        verdicts = set(words(plain(right_reply).replace(explained, " ") if explained else right_reply)) & set(WRONG)
        if read is not quiz.questions[-1] and verdicts & set(words(wrong_reply)):
            fail(f"When the check answered {read.label()} with its right choice, {read.right}, your quiz replied:\n"
                 f"{indented(right_reply)}\nIt says {sorted(verdicts)[0]!r}, as it does for a wrong choice.",
                 "The reply for a wrong answer belongs under else:, so that a right answer does not get it too.")
        known = read.question.right_number() if read.question is not None else None
        if known is not None and not takes_as_right(read, known):
            reply = quiz.reply(read, read.tried[read.right])
            mistake = None
            if abs(int(read.right) - known) == 1:
                mistake = ("The number typed and the answer's number count from 1 alike: compare them without "
                           "adding or taking away 1.")
            fail(f"For {read.label()}, your quiz takes choice {read.right} as right:\n{indented(reply)}\n"
                 f"The question says its right choice is {known}.", mistake)


def takes_as_right(read, known):
    """Whether the choice the quiz takes as right is the one the question's data names: the same
    text, when the shown choices and the data's agree (a quiz may shuffle its choices), else the
    same number."""
    shown = {number: plain(text) for number, text in read.choices}
    data = [plain(choice) for choice in read.question.choices or ()]
    if data and set(shown.values()) == set(data) and 1 <= known <= len(data):
        return shown.get(int(read.right)) == data[known - 1]
    return read.right == str(known)
