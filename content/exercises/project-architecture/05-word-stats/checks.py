# Stretch: a command-line program of functions with one job each. read_words(filename) gives the file's
# words in lower case, with . , ! ? ; : " ' ( ) stripped from their ends (a word left empty does not
# count); count_words(words) gives each word's count; top_words(counts, n) the n most common (word,
# count) pairs, the most common first and equal counts in alphabetical order; main() reads a file name and
# an option --top N (3 when left out) from the command line and prints a line "word: count" for each. A
# missing file gets a message that names it, without a traceback; no argument gets how to use it.

from kelvara_checklib import check, fail, indented, lines, numbers, says, show, show_call

TEXT = "The cat, the hat!\nA cat (a big one).\n\n'The end...' said the cat.\n"
WORDS = ["the", "cat", "the", "hat", "a", "cat", "a", "big", "one", "the", "end", "said", "the", "cat"]
COUNTS = {"the": 4, "cat": 3, "hat": 1, "a": 2, "big": 1, "one": 1, "end": 1, "said": 1}


def _pairs(found):
    if not isinstance(found, (list, tuple)) or not all(isinstance(pair, (list, tuple)) and len(pair) == 2
                                                        for pair in found):
        return None
    return [tuple(pair) for pair in found]


@check("read_words() gives the file's words in lower case, without the punctuation around them")
def reads(program):
    for text, expected in ((TEXT, WORDS), ("Don't stop!  Don't...\n", ["don't", "stop", "don't"]),
                           ("", []), ("... ?! ()\n", [])):
        program.write_file("words-check.txt", text)
        result = program.call("read_words", "words-check.txt")
        if result == expected:
            continue
        mistake = None
        if isinstance(result, list) and [w.lower() for w in result if isinstance(w, str)] == expected:
            mistake = "Make each word lower case with lower(), so that The and the count as one word."
        elif isinstance(result, list) and any(isinstance(w, str) and w and w[-1] in ".,!?;:\"')(" for w in result):
            mistake = "Strip the punctuation from each word's ends: word.strip(\".,!?;:\\\"'()\")."
        elif isinstance(result, list) and "" in result:
            mistake = "A word that is empty once stripped does not count: skip it."
        elif isinstance(result, list) and len(result) < len(expected) and text.count("\n") > 1:
            mistake = "It reads only part of the file: split the whole text, line breaks included."
        fail(f"With words-check.txt holding\n{indented(text)}\nread_words('words-check.txt') returned "
             f"{show(result)}; expected {show(expected)}.", mistake)


@check("count_words() gives each word and how many times it comes")
def counts(program):
    for words, expected in ((WORDS, COUNTS), ([], {}), (["solo"], {"solo": 1})):
        result = program.call("count_words", list(words))
        if isinstance(result, dict) and dict(result) == expected:
            continue
        fail(f"{show_call('count_words', (words,))} returned {show(result)}; expected {show(expected)}.",
             "Start with an empty dictionary and add 1 for a word each time it comes: counts.get(word, 0) + 1."
             if isinstance(result, dict) else None)


@check("top_words() gives the n most common words, the most common first, equal counts in alphabetical order")
def top(program):
    ranked = [("the", 4), ("cat", 3), ("a", 2), ("big", 1), ("end", 1), ("hat", 1), ("one", 1), ("said", 1)]
    for n in (3, 5, 1, 20, 0):
        result = program.call("top_words", dict(COUNTS), n, shown=show_call("top_words", ("counts", n)))
        found = _pairs(result)
        expected = ranked[:n]
        if found == expected:
            continue
        mistake = None
        if found is not None and sorted(found) == sorted(expected) or (
                found is not None and len(found) == len(expected) and [c for _, c in found] == [c for _, c in expected]):
            mistake = ("Words with the same count come in alphabetical order: sort the words alphabetically first, "
                       "sorted(counts), then sort that list by count, key=counts.get with reverse=True, and words of "
                       "the same count keep their alphabetical order.")
        elif found is not None and found == ranked[::-1][:n]:
            mistake = "The least common come first: the most common word comes first."
        elif found is not None and len(found) != len(expected):
            mistake = f"It gives {len(found)} pairs: give the first n of them, [:n]."
        elif found is None:
            mistake = "Give a list of (word, count) pairs."
        fail(f"With counts holding {show(COUNTS)}, top_words(counts, {n}) returned {show(result)}; expected "
             f"{show(expected)}.", mistake)


def _printed_pairs(printed):
    rows = []
    for row in lines(printed):
        found = numbers(row)
        rows.append((row, found[-1] if found else None))
    return rows


@check("Run with a file name and --top 2, prints the 2 most common words, each with its count")
def runs(program):
    for arguments, expected in ((["story.txt", "--top", "2"], [("the", 4), ("cat", 3)]),
                                (["story.txt"], [("the", 4), ("cat", 3), ("a", 2)]),
                                (["story.txt", "--top", "5"], [("the", 4), ("cat", 3), ("a", 2), ("big", 1), ("end", 1)])):
        run = program.run(arguments=arguments, files={"story.txt": TEXT})
        rows = _printed_pairs(run.printed)
        shown = " ".join(arguments)
        if len(rows) == len(expected) and all(says(row, word) and count == want
                                              for (row, count), (word, want) in zip(rows, expected)):
            continue
        fail(f"Run with the arguments {shown} and story.txt holding\n{indented(TEXT)}\nyour program printed:\n"
             f"{indented(run.printed)}\nexpected {len(expected)} lines, {', '.join('%s: %d' % pair for pair in expected)}.",
             "--top is 3 when it is left out." if len(arguments) == 1 and len(rows) != 3 else None)


@check("A file that does not exist gets a message that names it, without a traceback")
def missing(program):
    run = program.run(arguments=["no-such-story.txt"], crash_ok=True)
    if run.error is not None:
        fail(f"Run with the argument no-such-story.txt, a file that does not exist, your program stopped with "
             f"{run.crash_sentence()}.",
             "Catch the FileNotFoundError in main() and print a message that names the file.")
    if "no-such-story.txt" not in run.printed:
        fail(f"Run with the argument no-such-story.txt, a file that does not exist, your program printed:\n"
             f"{indented(run.printed)}\nexpected a message that names the file.")


@check("With no argument, says how to use the program")
def usage(program):
    run = program.run(arguments=[], crash_ok=True)
    if run.error is not None:
        fail(f"Run with no argument, your program stopped with {run.crash_sentence()}.",
             "Say how to use the program when no file name is given: argparse does it for you.")
    if not (says(run.printed, "usage") or run.exit_code == 2):
        fail(f"Run with no argument, your program printed:\n{indented(run.printed)}\nexpected it to say how to use "
             "it, such as Usage: main.py FILE [--top N].")
