# right: a beginner's long hand: open() and close(), a name built letter by letter with lower case and
# underscores, the message for a missing note built before the return
from pathlib import Path

NOTES_FOLDER = Path("notes")


def make_name(title):
    name = ""
    for letter in title.lower():
        if letter.isalpha() or letter.isdigit():
            name = name + letter
        elif letter == " ":
            name = name + "_"
    return name + ".txt"


def save_note(title, text):
    file = open(NOTES_FOLDER / make_name(title), "w", encoding="utf-8")
    file.write(text)
    file.close()


def list_notes():
    names = []
    for path in NOTES_FOLDER.iterdir():
        names.append(path.stem.replace("_", " "))
    names = sorted(names)
    return names


def read_note(title):
    path = NOTES_FOLDER / make_name(title)
    if path.exists() == False:
        message = "The note " + title + " does not exist. Check the title and try again."
        return message
    file = open(path, encoding="utf-8")
    text = file.read()
    file.close()
    return text


NOTES_FOLDER.mkdir(exist_ok=True)
full_path = NOTES_FOLDER.resolve()
print("The notes folder is here:")
print(full_path)

running = True
while running:
    print()
    print("What do you want to do?")
    print("1 - save a note")
    print("2 - list the notes")
    print("3 - read a note")
    print("4 - quit")
    answer = input("Type a number: ")
    if answer == "1":
        title = input("Title of the note: ")
        text = input("Text of the note: ")
        save_note(title, text)
        print("The note is saved.")
    elif answer == "2":
        notes = list_notes()
        if len(notes) == 0:
            print("There are no notes yet.")
        for note in notes:
            print(note)
    elif answer == "3":
        title = input("Title of the note: ")
        print(read_note(title))
    elif answer == "4":
        print("Goodbye!")
        running = False
    else:
        print("Please type 1, 2, 3 or 4.")
