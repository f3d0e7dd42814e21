# wrong: lists the titles saved in this run, in the order they were saved
# milestone: 3
# fails: list_notes() gives the saved notes in alphabetical order
# says: alphabetical order
from pathlib import Path

NOTES_FOLDER = Path("notes")
NOT_SAFE = '/\\:*?"<>|'


saved_titles = []


def save_note(title, text):
    saved_titles.append(title)
    name = title
    for mark in NOT_SAFE:
        name = name.replace(mark, "")
    path = NOTES_FOLDER / (name.strip() + ".txt")
    path.write_text(text, encoding="utf-8")


def list_notes():
    return saved_titles


def read_note(title):
    # Milestone 4: return the text saved under this title, or a friendly
    # message when there is no such note
    return ""


NOTES_FOLDER.mkdir(exist_ok=True)
print(NOTES_FOLDER.resolve())
