# wrong: takes what follows the first slash
# fails: Name deep in folders
# says: returned '2025/plan.txt'
def file_name(path_text):
    return path_text[path_text.find("/") + 1:]
