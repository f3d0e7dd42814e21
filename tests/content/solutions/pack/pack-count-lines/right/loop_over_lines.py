# right: a loop over the file's lines
import os


def count_lines(path_text):
    if not os.path.exists(path_text):
        return 0
    count = 0
    with open(path_text, encoding="utf-8") as lines:
        for _ in lines:
            count += 1
    return count
