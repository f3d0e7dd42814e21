# right: a regular expression for runs of non-blanks
import re


def word_count(text):
    return len(re.findall(r"\S+", text))
