# right: os.path.basename
import os


def file_name(path_text):
    return os.path.basename(path_text)
