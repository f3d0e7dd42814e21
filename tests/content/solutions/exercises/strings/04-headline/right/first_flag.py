# right: a variable that says whether the word is the first
SMALL_WORDS = ["a", "an", "the", "of", "and", "in"]


def headline(text):
    """Returns text as a headline: each word with a capital first letter and small letters after it,
    except the small words, which stay small unless they come first."""
    words = text.strip().lower().split()
    result = []
    for word in words:
        first = len(result) == 0
        if first or word not in SMALL_WORDS:
            result.append(word[:1].upper() + word[1:])
        else:
            result.append(word)
    return " ".join(result)


print(headline("the lord OF the rings"))
