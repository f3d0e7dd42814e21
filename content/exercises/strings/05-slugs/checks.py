# Make a slug: slugify() keeps letters and digits in small letters, treats anything else as a space and
# joins the words left with single hyphens, none at the ends.

import re

from kelvara_checklib import check, fail, show, show_call

CASES = (("  Hello, World! 2024 ", "hello-world-2024"), ("Python is FUN", "python-is-fun"),
         ("C3PO & R2D2", "c3po-r2d2"), ("Rock'n'Roll", "rock-n-roll"), ("already-a-slug", "already-a-slug"),
         ("Tabs\tand  spaces", "tabs-and-spaces"), ("---", ""), ("", ""), ("Top 10 (2023 edition)", "top-10-2023-edition"))


@check("slugify() returns the title's words in small letters, joined with single hyphens")
def slug(program):
    for title, wanted in CASES:
        got, printed = program.capture("slugify", title)
        if got == wanted:
            continue
        mistake = None
        if got is None and printed.strip():
            mistake = "It prints the slug instead of returning it: use return."
        elif isinstance(got, str) and got.lower() == wanted:
            mistake = "Make the letters small with lower()."
        elif isinstance(got, str) and "--" in got:
            mistake = "Two hyphens meet where two other characters follow each other: join the words with single hyphens."
        elif isinstance(got, str) and got.strip("-") == wanted:
            mistake = "No hyphen at the start or the end: split() drops the spaces there before you join."
        elif isinstance(got, str) and re.search(r"[^a-z0-9-]", got):
            mistake = "Only letters, digits and hyphens belong in a slug: treat every other character as a space."
        elif isinstance(got, str) and got == wanted.replace("-", ""):
            mistake = "Join the words with hyphens."
        fail(f"{show_call('slugify', (title,))} returned {show(got)}; expected {show(wanted)}.", mistake)
