# right: slices after the last slash
def file_name(path_text):
    return path_text[path_text.rfind("/") + 1:]
