# right: a beginner's version with isalpha() and isdigit() and a list of words, with a try below
def safe_filename(title):
    cleaned = ""
    for ch in title:
        if ch == "-":
            cleaned = cleaned + " "
        elif ch.isalpha() or ch.isdigit() or ch == " " or ch == "_":
            cleaned = cleaned + ch
    words = []
    for word in cleaned.split():
        words.append(word.lower())
    if len(words) == 0:
        return "untitled.txt"
    return "-".join(words) + ".txt"


print(safe_filename("Notes & ideas"))
