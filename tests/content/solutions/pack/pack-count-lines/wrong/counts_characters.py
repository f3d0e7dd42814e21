# wrong: counts the characters
# fails: Counts three lines
# says: returned 14
def count_lines(path_text):
    try:
        with open(path_text, encoding="utf-8") as file:
            return len(file.read())
    except FileNotFoundError:
        return 0
