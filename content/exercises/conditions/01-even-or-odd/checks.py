# Even or odd: the output says even for an even number and odd for an odd one (and not the other word).

from kelvara_checklib import check, fail, says

CASES = ((4, "even"), (7, "odd"), (0, "even"), (-3, "odd"), (-8, "even"), (1, "odd"), (12, "even"), (15, "odd"))


@check("Says even for an even number and odd for an odd one")
def parity(program):
    answers = {}
    for number, wanted in CASES:
        run = program.run(str(number))
        other = "odd" if wanted == "even" else "even"
        answers[number] = (says(run.printed, wanted), says(run.printed, other))
    for number, wanted in CASES:
        right, wrong = answers[number]
        if right and not wrong:
            continue
        run = program.run(str(number))
        mistake = None
        if right and wrong:
            mistake = "It says both: put the second print() in an else: so that only one of them runs."
        elif all(not r and w for r, w in answers.values()):
            mistake = "The answers are swapped: a number is even when number % 2 == 0."
        elif all(says(program.run(str(n)).printed, "even") == (n % 3 == 0) for n, _ in CASES[:4]):
            mistake = "% 3 gives the remainder of dividing by 3: use % 2."
        elif answers[0][0] and not answers[4][0]:
            mistake = "number / 2 == 0 is True only for 0: the remainder of number % 2 tells even from odd."
        fail(f"When the check typed {number}, your program showed:\n{run.shown}\nExpected it to say {wanted}.",
             mistake)
