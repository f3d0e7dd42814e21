# wrong: never tests for a missing file
# fails: Missing file counts as zero
# says: FileNotFoundError
def count_lines(path_text):
    with open(path_text, encoding="utf-8") as file:
        return len(file.read().splitlines())
