# Initials: initials(name) returns the capital first letter of each word, each followed by a dot, with
# no spaces, whatever spaces the name has.

from kelvara_checklib import check, fail, show, show_call

CASES = (("ada lovelace", "A.L."), ("Grace Brewster Hopper", "G.B.H."), ("  alan   turing ", "A.T."),
         ("Cher", "C."), ("mary ann evans", "M.A.E."), ("bell hooks", "B.H."))


@check("initials(name) returns the capital initials, each with a dot")
def returns(program):
    for name, wanted in CASES:
        got, printed = program.capture("initials", name)
        if got == wanted:
            continue
        mistake = None
        if got is None and printed.strip():
            mistake = "It prints the initials instead of returning them: use return."
        elif isinstance(got, str) and got.upper() == wanted and got != wanted:
            mistake = "Make each initial a capital letter with upper()."
        elif isinstance(got, str) and got.replace(" ", "") == wanted:
            mistake = "Leave out the spaces: the initials come one after the other, A.L."
        elif isinstance(got, str) and got.replace(".", "") == wanted.replace(".", ""):
            mistake = "Put a dot after each initial, the last one too."
        elif isinstance(got, (list, tuple)):
            mistake = "Return one text, such as \"A.L.\", not a list of letters."
        elif isinstance(got, str) and len(got) < len(wanted):
            mistake = "Take the first letter of every word, however many words the name has."
        fail(f"{show_call('initials', (name,))} returned {show(got)}; expected {show(wanted)}.", mistake)
