# right: sum() over the open file
import os.path


def count_lines(path_text):
    if os.path.isfile(path_text):
        with open(path_text, encoding="utf-8") as f:
            return sum(1 for line in f)
    else:
        return 0
