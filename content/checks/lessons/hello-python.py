# Meet Python: change the example to print your name and one reason you want to learn Python.
#
# A name and a reason cannot be checked word for word, so these checks are generous: they look for
# lines of the learner's own (not the example's), something that reads as a name, and a few more words
# that can be the reason. They are strict about what a first lesson gets wrong: the example left as it
# was, the words written as comments or as bare text in quotes, and only a name with no reason.

import ast
import io
import re
import tokenize

from kelvara_checklib import check, fail, indented, lines, words

EXAMPLE_LINES = ("Hello, Python!", "I am ready to learn.")
EXAMPLE_COMMENT = "My first Python program"

# Words that come before a name: "My name is Ada", "I'm Ada", "Call me Ada". ("Name: Ada" is a short
# line, which counts as a name by itself.)
NAME_PHRASES = (("my", "name", "is"), ("my", "name's"), ("name", "is"), ("i", "am"), ("i'm",),
                ("i\u2019m",), ("im",), ("call", "me"), ("this", "is"), ("it's",), ("it\u2019s",))
# Capitalised words that start sentences, or are not names.
NOT_NAMES = {
    "i", "i'm", "i\u2019m", "i'd", "i've", "i'll", "im", "my", "me", "mine", "python", "python's", "hello",
    "hi", "hey", "dear", "greetings", "welcome", "because", "since", "as", "so", "to", "for", "and", "but",
    "or", "also", "then", "when", "if", "it", "it's", "this", "that", "these", "those", "the", "a", "an",
    "name", "reason", "why", "what", "learning", "coding", "programming", "code", "computers",
    "games", "learn", "want", "wanting", "we", "you", "they", "he", "she", "there", "here", "in", "on",
    "with", "some", "someday", "one", "day", "maybe", "ready", "good", "great", "nice", "thanks", "yes",
    "ok", "okay", "now", "today", "let's", "lets", "making", "building", "creating", "writing", "using",
    "automating", "being", "becoming", "knowing", "understanding", "solving", "data", "science", "ai",
    "about", "first", "program", "note", "todo",
}
GREETINGS = {"hello", "hi", "hey", "greetings", "welcome", "python", "dear"}
REASON_WORDS = 3
# Words a reason for learning Python is likely to hold, for telling a commented-out reason from other
# comments.
REASON_MARKS = {"because", "want", "like", "love", "learn", "learning", "so", "enjoy", "help", "make",
                "build", "create", "fun", "job", "dream", "python"}


def own_lines(program):
    """The lines the program printed that are not the example's own."""
    example = [words(line) for line in EXAMPLE_LINES]
    return [line for line in lines(program.printed) if words(line) and words(line) not in example]


def quoted_variables(program):
    """Names of the program's text variables that it printed as words in place of their values:
    name = "Ada" and then print("name")."""
    shown = words(program.printed)
    found = []
    for key, value in program.names.items():
        if isinstance(value, str) and value.strip() and key.lower() in shown and \
                " ".join(words(value)) not in " ".join(shown):
            found.append(key)
    return found


def quoted_mistake(program):
    names = quoted_variables(program)
    if not names:
        return None
    return ("The word %s is printed, not what %s holds: leave out the quotes around a variable, as in "
            "print(%s)." % (names[0], names[0], names[0]))


def hidden_words(program):
    """What the learner wrote that Python never shows: comments (other than the example's) and text in
    quotes standing alone on a line."""
    comments, bare = [], []
    try:
        for token in tokenize.generate_tokens(io.StringIO(program.source).readline):
            if token.type == tokenize.COMMENT:
                text = token.string.lstrip("#").strip()
                if text and words(text) != words(EXAMPLE_COMMENT):
                    comments.append(text)
    except (tokenize.TokenError, SyntaxError, IndentationError):
        pass
    try:
        tree = ast.parse(program.source)
    except SyntaxError:
        tree = None
    for node in ast.walk(tree) if tree is not None else ():
        if isinstance(node, ast.Expr) and isinstance(node.value, ast.Constant) and \
                isinstance(node.value.value, str) and node.value.value.strip():
            bare.append(node.value.value)
    return comments, bare


def hidden_mistake(program, wanted):
    """The mistake of a program whose words never show, when it has a comment or bare text that
    `wanted` accepts (one with a name, or one with a reason): None while the program crashed, since
    its error says more."""
    if program.error_name is not None:
        return None
    comments, bare = hidden_words(program)
    for text in bare:
        if wanted(text):
            return ("Text in quotes on a line by itself is not shown: put it inside print(), as in "
                    "print(\"%s\")." % text.strip())
    for text in comments:
        if wanted(text):
            return ("A line that starts with # is a comment, which Python skips: to show \"%s\", write "
                    "print(\"%s\")." % (text, text))
    return None


def names_itself(text):
    """Whether a comment or bare text says a name: My name is Ada, I'm Ada."""
    said = words(text)
    return any(tuple(said[i:i + len(phrase)]) == phrase for phrase in NAME_PHRASES
               for i in range(len(said) - len(phrase)))


def gives_reason(text):
    """Whether a comment or bare text reads as a reason: I want to learn Python because..."""
    return len(reason_words(text)) >= REASON_WORDS and bool(set(words(text)) & REASON_MARKS)


def any_words(text):
    return names_itself(text) or gives_reason(text)


def tokens(line):
    """The words of `line` as written (case kept), matching words(line) one for one."""
    return re.findall(r"[^\W_]+(?:['\u2019][^\W_]+)*", str(line))


def name_span(line):
    """Where the name is among the words of `line`: the word after a name phrase ("My name is Ada",
    with a capitalised surname or two), or the whole line when it is a short one; None when neither."""
    written = tokens(line)
    said = [word.lower() for word in written]
    for phrase in NAME_PHRASES:
        size = len(phrase)
        for start in range(len(said) - size):
            if tuple(said[start:start + size]) == phrase:
                end = start + size + 1
                while end < len(said) and end < start + size + 3 and written[end][:1].isupper() and \
                        said[end] not in NOT_NAMES:
                    end += 1
                return start, end
    if len(said) <= 2 and not set(said) <= GREETINGS:
        return 0, len(said)
    return None


def has_name(line, quoted):
    said = words(line)
    if said and set(said) <= set(name.lower() for name in quoted):
        return False
    if name_span(line) is not None:
        return True
    # A capitalised word that is not one starting a sentence: "Ada wants to code", "Greetings from Lin".
    for word in line.replace("\u2019", "'").split():
        word = word.strip(".,!?:;\"()-")
        if word[:1].isupper() and word.lower() not in NOT_NAMES and word.isalpha():
            return True
    return False


def reason_words(line):
    said = [word.lower() for word in tokens(line)]
    part = name_span(line)
    if part is not None:
        said = said[:part[0]] + said[part[1]:]
    return [word for word in said if word not in GREETINGS]


@check("Prints lines of your own with print()")
def prints_own_lines(program):
    if not lines(program.printed):
        fail("Your program printed nothing. The task asks it to print your name and a reason you want "
             "to learn Python.",
             hidden_mistake(program, any_words) or "Write each line inside print(\"...\").")
    if not own_lines(program):
        fail("Your program printed only the example's lines:\n%s\nChange them to your own name and your "
             "reason for learning Python." % indented(program.printed),
             hidden_mistake(program, any_words) or "Change the words inside the quotes of print(\"...\").")


@check("Prints your name")
def prints_a_name(program):
    quoted = quoted_variables(program)
    if not any(has_name(line, quoted) for line in own_lines(program)):
        fail("Your program printed:\n%s\nThere is no name in it. Print your name, for example as My name "
             "is Ada, I am Ada, or your name alone on a line." % indented(program.printed),
             quoted_mistake(program) or hidden_mistake(program, names_itself))


@check("Prints one reason you want to learn Python")
def prints_a_reason(program):
    own = own_lines(program)
    found = [word for line in own for word in reason_words(line)]
    quoted = set(name.lower() for name in quoted_variables(program))
    found = [word for word in found if word not in quoted]
    if len(found) < REASON_WORDS:
        fail("Your program printed:\n%s\nBesides your name, it says no reason for learning Python. Add a "
             "line such as: I want to learn Python because I like puzzles." % indented(program.printed),
             quoted_mistake(program) or
             hidden_mistake(program, gives_reason))
