# wrong: the first word stays small too
# fails: headline() makes
# says: The first word starts with a capital
SMALL_WORDS = ["a", "an", "the", "of", "and", "in"]


def headline(text):
    """Returns text as a headline: each word with a capital first letter and small letters after it,
    except the small words, which stay small unless they come first."""
    words = text.strip().lower().split()
    result = []
    for word in words:
        if word in SMALL_WORDS:
            result.append(word)
        else:
            result.append(word.title())
    return " ".join(result)


print(headline("the lord OF the rings"))
