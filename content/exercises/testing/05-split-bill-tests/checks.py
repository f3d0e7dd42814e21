# Write the tests (the stretch): tests with edge cases for split_bill(total_cents, people), which splits a
# bill in whole cents, the first people paying a cent more when it does not divide evenly, and refuses
# fewer than 1 person with a ValueError. Each broken version below goes wrong in one of the cases the task
# lists, and only there.

from kelvara_checklib import check, fail

RIGHT = """def split_bill(total_cents, people):
    if people < 1:
        raise ValueError("a bill needs at least one person")
    share = total_cents // people
    extra = total_cents % people
    shares = []
    for person in range(people):
        if person < extra:
            shares.append(share + 1)
        else:
            shares.append(share)
    return shares
"""

# The broken versions the tests must catch: (its definition, what it gets wrong, the test that would catch it).
BROKEN = (
    ('def split_bill(total_cents, people):\n    if people < 1:\n        raise ValueError("a bill needs at least one person")\n    share = total_cents // people\n    extra = total_cents % people\n    shares = []\n    for person in range(people):\n        if person < extra:\n            shares.append(share)\n        else:\n            shares.append(share)\n    return shares\n',
     'drops the cents left over',
     'Test a bill that does not divide evenly, such as split_bill(1000, 3), and compare the whole list.'),
    ('def split_bill(total_cents, people):\n    if people < 1:\n        raise ValueError("a bill needs at least one person")\n    share = total_cents // people\n    extra = total_cents % people\n    shares = []\n    for person in range(people):\n        if person >= people - extra:\n            shares.append(share + 1)\n        else:\n            shares.append(share)\n    return shares\n',
     'gives the extra cents to the last people',
     'Test who pays the extra cents: split_bill(1000, 3) is [334, 333, 333], the first person paying more.'),
    ('def split_bill(total_cents, people):\n    if people <= 1:\n        raise ValueError("a bill needs at least one person")\n    share = total_cents // people\n    extra = total_cents % people\n    shares = []\n    for person in range(people):\n        if person < extra:\n            shares.append(share + 1)\n        else:\n            shares.append(share)\n    return shares\n',
     'refuses a bill for one person',
     'Test a single person: split_bill(1250, 1) is [1250].'),
    ('def split_bill(total_cents, people):\n    if total_cents <= 0:\n        raise ValueError("nothing to pay")\n    if people < 1:\n        raise ValueError("a bill needs at least one person")\n    share = total_cents // people\n    extra = total_cents % people\n    shares = []\n    for person in range(people):\n        if person < extra:\n            shares.append(share + 1)\n        else:\n            shares.append(share)\n    return shares\n',
     'refuses a bill of 0 cents',
     'Test a bill of 0 cents: split_bill(0, 4) is [0, 0, 0, 0].'),
    ('def split_bill(total_cents, people):\n    if people < 0:\n        raise ValueError("a bill needs at least one person")\n    share = total_cents // people\n    extra = total_cents % people\n    shares = []\n    for person in range(people):\n        if person < extra:\n            shares.append(share + 1)\n        else:\n            shares.append(share)\n    return shares\n',
     'does not refuse 0 people with a ValueError',
     'Test that 0 people is refused: with self.assertRaises(ValueError): split_bill(1000, 0).'),
)


def _judged(program, report, against):
    """Fails when the tests did not run, or did not all pass, against the split_bill() described by `against`."""
    if report.run.error is not None:
        fail(f"Your program stops with {report.run.crash_sentence()} before its tests can run.")
    if report.ran == 0:
        fail("No test ran: write each test as a method of SplitBillTests whose name starts with test, such as "
             "def test_one_person(self):.")
    if report.failed:
        name, said = report.failed[0]
        fail(f"Your test {name} fails {against}: {said}",
             "That test expects another answer than the right split_bill() gives: check what it compares with."
             if "right" in against else
             "It looks like split_bill() was changed: put it back as the exercise gives it, and change only the tests.")


@check("Your tests pass for split_bill() as the exercise gives it")
def pass_for_right(program):
    _judged(program, program.tests(replace={"split_bill": RIGHT}), "for the right split_bill()")
    _judged(program, program.tests(), "for the split_bill() in your program, though they pass for the right one")


def _catches(number, code, fault, hint):
    def catches(program):
        report = program.tests(replace={"split_bill": code})
        if report.run.error is not None:
            fail(f"With a split_bill() that {fault}, your program stopped with {report.run.crash_sentence()} "
                 "before its tests could run.",
                 "Keep your checks inside test methods of SplitBillTests, where unittest runs them and says which "
                 "one failed.")
        if report.ran == 0:
            fail("No test ran: write each test as a method of SplitBillTests whose name starts with test.")
        if not report.failed:
            fail(f"The check put in a split_bill() that {fault}, and all your tests passed: none of them noticed.",
                 hint)

    catches.__name__ = "catches_%d" % number
    return check("Your tests catch a split_bill() that %s" % fault)(catches)


for _number, (_code, _fault, _hint) in enumerate(BROKEN, 1):
    _catches(_number, _code, _fault, _hint)
