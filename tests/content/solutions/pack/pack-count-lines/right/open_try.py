# right: open() and try
def count_lines(path_text):
    try:
        with open(path_text, encoding="utf-8") as file:
            return len(file.read().splitlines())
    except FileNotFoundError:
        return 0
