# Write the tests, for a given word_count(text): the learner's unittest tests must all pass for the right
# function, and each broken version below must make at least one of them fail. Each broken version goes
# wrong for one of the kinds of text the task lists, and only for it.

from kelvara_checklib import check, fail

RIGHT = """def word_count(text):
    return len(text.split())
"""

# The broken versions the tests must catch: (its definition, what it gets wrong, the test that would catch it).
BROKEN = (
    ('def word_count(text):\n    return max(1, len(text.split()))\n',
     'says an empty text has one word',
     'Test an empty text: self.assertEqual(word_count(""), 0).'),
    ('def word_count(text):\n    if text.strip() == "":\n        return 0\n    return len(text.strip().replace("\\n", " ").split(" "))\n',
     'counts an extra word for each extra space between words',
     'Test a text with several spaces between two words, such as "red   green".'),
    ('def word_count(text):\n    return len(text.replace("\\n", "").split())\n',
     'joins the last word of a line to the first of the next',
     'Test words on two lines: word_count("one\\ntwo") is 2.'),
    ('def word_count(text):\n    words = len(text.split())\n    if text != text.strip():\n        words += 1\n    return words\n',
     'counts one word too many when the text starts or ends with spaces',
     'Test a text with spaces at its ends, such as "  hi there ": it has 2 words.'),
)


def _judged(program, report, against):
    """Fails when the tests did not run, or did not all pass, against the word_count() described by `against`."""
    if report.run.error is not None:
        fail(f"Your program stops with {report.run.crash_sentence()} before its tests can run.")
    if report.ran == 0:
        fail("No test ran: write each test as a method of WordCountTests whose name starts with test, such as "
             "def test_an_empty_text(self):.")
    if report.failed:
        name, said = report.failed[0]
        fail(f"Your test {name} fails {against}: {said}",
             "That test expects another answer than the right word_count() gives: check what it compares with."
             if "right" in against else
             "It looks like word_count() was changed: put it back as the exercise gives it, and change only the tests.")


@check("Your tests pass for word_count() as the exercise gives it")
def pass_for_right(program):
    _judged(program, program.tests(replace={"word_count": RIGHT}), "for the right word_count()")
    _judged(program, program.tests(), "for the word_count() in your program, though they pass for the right one")


def _catches(number, code, fault, hint):
    def catches(program):
        report = program.tests(replace={"word_count": code})
        if report.run.error is not None:
            fail(f"With a word_count() that {fault}, your program stopped with {report.run.crash_sentence()} "
                 "before its tests could run.",
                 "Keep your checks inside test methods of WordCountTests, where unittest runs them and says which "
                 "one failed.")
        if report.ran == 0:
            fail("No test ran: write each test as a method of WordCountTests whose name starts with test.")
        if not report.failed:
            fail(f"The check put in a word_count() that {fault}, and all your tests passed: none of them noticed.",
                 hint)

    catches.__name__ = "catches_%d" % number
    return check("Your tests catch a word_count() that %s" % fault)(catches)


for _number, (_code, _fault, _hint) in enumerate(BROKEN, 1):
    _catches(_number, _code, _fault, _hint)
