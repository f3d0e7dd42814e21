# right: the last piece after splitting at slashes
def file_name(path_text):
    return path_text.split("/")[-1]
