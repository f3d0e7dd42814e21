# wrong: keeps only the letters of the first word of the title
# milestone: 2
# fails: Turns the title into a safe file name
# says: no file with Rome
from pathlib import Path

NOTES_FOLDER = Path("notes")


def save_note(title, text):
    name = title.split()[0]
    name = "".join(letter for letter in name if letter.isalpha())
    with open(NOTES_FOLDER / (name + ".txt"), "w", encoding="utf-8") as file:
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
