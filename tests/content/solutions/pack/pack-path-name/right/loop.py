# right: a beginner's loop that starts again after every slash
def file_name(path_text):
    name = ""
    for character in path_text:
        if character == "/":
            name = ""
        else:
            name = name + character
    return name
