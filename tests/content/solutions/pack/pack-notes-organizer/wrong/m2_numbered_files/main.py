# wrong: names the files note1.txt, note2.txt..., not after the title
# milestone: 2
# fails: save_note() writes the text into a file
# says: no file with shopping
from pathlib import Path

NOTES_FOLDER = Path("notes")


def save_note(title, text):
    number = len(list(NOTES_FOLDER.iterdir())) + 1
    with open(NOTES_FOLDER / f"note{number}.txt", "w", encoding="utf-8") as file:
        file.write(title + "\n" + text)


def list_notes():
    # Milestone 3: return the names of the saved notes in alphabetical order
    return []


def read_note(title):
    # Milestone 4: return the text saved under this title, or a friendly
    # message when there is no such note
    return ""


NOTES_FOLDER.mkdir(exist_ok=True)
print("The notes are kept in", NOTES_FOLDER.resolve())
