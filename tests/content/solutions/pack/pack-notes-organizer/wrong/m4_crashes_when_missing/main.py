# wrong: no check for a missing note: it crashes
# milestone: 4
# fails: A note that does not exist gets a friendly message
# says: FileNotFoundError
from pathlib import Path

NOTES_FOLDER = Path("notes")


def file_for(title):
    safe = "".join(c if c.isalnum() else "_" for c in title)
    return NOTES_FOLDER / f"{safe}.txt"


def save_note(title, text):
    file_for(title).write_text(text, encoding="utf-8")


def list_notes():
    return sorted([path.stem for path in NOTES_FOLDER.glob("*.txt")])


def read_note(title):
    return file_for(title).read_text(encoding="utf-8")


NOTES_FOLDER.mkdir(exist_ok=True)
print("Notes are saved in " + str(NOTES_FOLDER.resolve()))
