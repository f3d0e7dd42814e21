# wrong: opens the file without saying UTF-8
# milestone: 2
# fails: Writes the text with UTF-8
# says: encoding
from pathlib import Path

NOTES_FOLDER = Path("notes")


def save_note(title, text):
    name = ""
    for letter in title:
        if letter.isalnum() or letter in " -":
            name = name + letter
    with open(NOTES_FOLDER / (name.strip() + ".txt"), "w") as file:
        file.write(text)


def list_notes():
    # Milestone 3: return the names of the saved notes in alphabetical order
    return []


def read_note(title):
    # Milestone 4: return the text saved under this title, or a friendly
    # message when there is no such note
    return ""


NOTES_FOLDER.mkdir(exist_ok=True)
print("The notes are kept in", NOTES_FOLDER.resolve())
