# Fix the usernames: name.strip() throws its result away; mended, make_username() returns the name in
# small letters, stripped, with _ between its words.

from kelvara_checklib import check, fail, show, show_call

CASES = (("  Ada Lovelace ", "ada_lovelace"), ("Grace Hopper", "grace_hopper"), (" Linus ", "linus"),
         ("Tim Berners Lee", "tim_berners_lee"), ("KATHERINE johnson  ", "katherine_johnson"), ("", ""))


@check("make_username() returns the name in small letters, stripped, with _ between its words")
def username(program):
    for name, wanted in CASES:
        got = program.call("make_username", name)
        if got == wanted:
            continue
        mistake = None
        if isinstance(got, str) and got.strip("_") == wanted and got.startswith("_"):
            mistake = "The spaces at the ends became _: strip() gives back a new text, so keep it with name = name.strip()."
        elif isinstance(got, str) and got.rstrip("_") == wanted:
            mistake = "lstrip() removes the spaces at the start only: strip() removes them at both ends."
        elif isinstance(got, str) and got.lower() == wanted:
            mistake = "Make the name small with lower()."
        elif isinstance(got, str) and got.replace(" ", "_") == wanted:
            mistake = "Put _ between the words with replace(\" \", \"_\")."
        elif isinstance(got, str) and got == wanted.replace("_", ""):
            mistake = "The words need _ between them, not nothing."
        elif got is None:
            mistake = "The function gives back None: return the username."
        fail(f"{show_call('make_username', (name,))} returned {show(got)}; expected {show(wanted)}.", mistake)
