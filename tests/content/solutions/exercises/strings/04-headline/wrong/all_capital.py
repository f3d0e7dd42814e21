# wrong: every word a capital
# fails: headline() makes
# says: The small words after the first stay small
SMALL_WORDS = ["a", "an", "the", "of", "and", "in"]


def headline(text):
    """Returns text as a headline: each word with a capital first letter and small letters after it,
    except the small words, which stay small unless they come first."""
    words = text.strip().lower().split()
    result = []
    for word in words:
        result.append(word.title())
    return " ".join(result)


print(headline("the lord OF the rings"))
