# right: rpartition() and a variable, with a try below
def file_name(text):
    before, slash, name = text.rpartition("/")
    return name


print(file_name("notes/ideas.txt"))
