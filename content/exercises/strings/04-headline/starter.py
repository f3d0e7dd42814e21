SMALL_WORDS = ["a", "an", "the", "of", "and", "in"]


def headline(text):
    """Returns text as a headline: each word with a capital first letter and small letters after it,
    except the small words, which stay small unless they come first."""
    words = text.strip().lower().split()
    result = []
    for word in words:
        ...  # your code here
    return " ".join(result)


print(headline("the lord OF the rings"))
