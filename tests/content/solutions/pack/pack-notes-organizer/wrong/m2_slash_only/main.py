# wrong: replaces / only, so : and ? stay in the name
# milestone: 2
# fails: Turns the title into a safe file name
# says: not safe
from pathlib import Path

NOTES_FOLDER = Path("notes")


def save_note(title, text):
    name = title.replace("/", "-")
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
