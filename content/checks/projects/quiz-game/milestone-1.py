# Quiz Game, milestone 1: "Write at least five questions with answer choices." The starter keeps
# the questions as dictionaries in a list: the question, its choices, the number of the right choice
# counting from 1, and an explanation. The checks find that list among all the program's values,
# whatever its name; a quiz that keeps its questions out of sight (inside a function) is judged by
# the questions it asks when it plays.


from kelvara_checklib import check, fail, fields, indented, plain
from _quiz import INPUT, Question, as_question, question_records, question_data, Read, cut, Quiz, quiz_of


def questions_of(program):
    """The questions as the data holds them ([Question]), or else as the quiz asks them ([Read])."""
    data = question_data(program.names)
    if data is not None:
        return data, None
    quiz = quiz_of(program)
    if quiz.questions:
        return None, quiz.questions
    return [], None


def loose_questions(program):
    """How many question records the program keeps in variables of their own."""
    return sum(1 for value in program.names.values()
               if isinstance(value, dict) and as_question(value) is not None)


@check("Has at least five questions")
def five_questions(program):
    data, asked = questions_of(program)
    count = len(data) if data is not None else len(asked)
    if count >= 5:
        return
    mistake = "Add questions to the list, each like the first one: a dictionary between { and }."
    if loose_questions(program):
        mistake = ("A question kept in a variable of its own is not part of the quiz: put every question "
                   "inside the list's square brackets.")
    fail(f"Your quiz has {count} question{'s' if count != 1 else ''}; the milestone asks for at least five.",
         mistake)


@check("Every question is different")
def different_questions(program):
    data, asked = questions_of(program)
    texts = [question.text for question in data] if data is not None else [read.text for read in asked]
    for text in texts:
        times = sum(plain(other) == plain(text) for other in texts)
        if times > 1:
            fail(f"The question {cut(text)!r} is in your quiz {times} times.",
                 "It looks like a question was copied: give each copy its own question, choices and answer.")


def layout_of(record):
    """How a question record is written: a dictionary's keys, an object's attributes, a tuple's length."""
    if isinstance(record, dict):
        return sorted(map(str, record))
    if isinstance(record, (tuple, list)):
        return len(record)
    return sorted(fields(record))


def describe_layout(layout):
    return "%d items" % layout if isinstance(layout, int) else ", ".join(layout) or "nothing"


@check("Every question is written like the first one")
def written_alike(program):
    records = question_records(program.names)
    if not records:
        return
    first = layout_of(records[0])
    for record in records[1:]:
        layout = layout_of(record)
        if layout != first:
            question = as_question(record)
            mistake = ("Spell each key as the first question does: a key spelt otherwise is a different key, "
                       "and the quiz will not find it." if isinstance(layout, list) else
                       "Give every question the same items in the same order as the first one.")
            fail(f"The question {cut(question.text)!r} has {describe_layout(layout)}; the first question has "
                 f"{describe_layout(first)}.", mistake)


@check("Each question has two or more answer choices")
def choices(program):
    data, asked = questions_of(program)
    if data is None:
        for read in asked:
            if len(read.choices) < 2:
                fail(f"Your quiz showed {read.label()} without numbered choices:\n{indented(read.shown)}")
        return
    for question in data:
        if question.choices is None:
            fail(f"The question {cut(question.text)!r} has no list of choices.",
                 "Give its choices as a list, such as \"choices\": [\"//\", \"#\", \"--\"].")
        if len(question.choices) < 2:
            fail(f"The question {cut(question.text)!r} has {len(question.choices)} choice"
                 f"{'s' if len(question.choices) != 1 else ''}; a player needs two or more to choose from.",
                 "Each choice is one item of the list: [\"//\", \"#\", \"--\"].")


@check("Each question gives the number of its right choice, counting from 1")
def right_numbers(program):
    data, _ = questions_of(program)
    for question in data or ():
        if not question.choices:
            continue
        number = question.right_number()
        if number is None:
            fail(f"The question {cut(question.text)!r} does not say which choice is right "
                 f"(it gives {show_value(question.answer)}).",
                 "Give the number of the right choice, such as \"answer\": 2 for the second one.")
        if not 1 <= number <= len(question.choices):
            mistake = None
            if number == 0:
                mistake = "The choices count from 1, as the starter says: the first choice is 1, not 0."
            fail(f"The question {cut(question.text)!r} gives {number} as the number of its right choice, but its "
                 f"choices are numbered 1 to {len(question.choices)}.", mistake)


def show_value(value):
    return "nothing" if value is None else repr(value)
