# wrong: takes the second part of the path, which is not there for a bare name
# fails: Name without a folder
# says: IndexError
def file_name(path_text):
    return path_text.split("/")[1]
