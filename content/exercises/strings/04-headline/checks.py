# Write a headline: headline() returns each word with a capital first letter and small letters after it,
# except the words of SMALL_WORDS after the first, which stay small. No case has an apostrophe, so
# title() and capitalize() serve as well as word[0].upper().

from kelvara_checklib import check, fail, show, show_call

CASES = (("the lord OF the rings", "The Lord of the Rings"), ("a tale of two cities", "A Tale of Two Cities"),
         ("  war AND peace ", "War and Peace"), ("IN the heat of the night", "In the Heat of the Night"),
         ("harry potter", "Harry Potter"), ("an", "An"), ("", ""), ("a man in an hour", "A Man in an Hour"),
         ("the boy and a dog", "The Boy and a Dog"))


@check("headline() makes every word a capital but the small words after the first")
def headline(program):
    for text, wanted in CASES:
        got = program.call("headline", text)
        if got == wanted:
            continue
        mistake = None
        if isinstance(got, str) and got.upper() == wanted.upper() and any(
                len(word) > 1 and word.isupper() for word in got.split()):
            mistake = "upper() makes the whole word capital: only its first letter becomes one."
        elif isinstance(got, str) and got.split()[:1] == wanted.split()[:1] and got.lower() == wanted.lower() \
                and any(word in ("Of", "The", "And", "In", "A", "An") for word in got.split()[1:]):
            mistake = "The small words after the first stay small: ask whether the word is in SMALL_WORDS."
        elif isinstance(got, str) and got.lower() == wanted.lower() and got.split()[:1] != wanted.split()[:1]:
            mistake = "The first word starts with a capital even when it is a small word."
        elif isinstance(got, str) and len(got.split()) < len(wanted.split()):
            mistake = "Append every word to result, each time round the loop."
        fail(f"{show_call('headline', (text,))} returned {show(got)}; expected {show(wanted)}.", mistake)
