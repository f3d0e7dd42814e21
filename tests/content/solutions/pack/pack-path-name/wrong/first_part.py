# wrong: takes the first part of the path
# fails: Name inside a folder
# says: returned 'notes'
def file_name(path_text):
    return path_text.split("/")[0]
