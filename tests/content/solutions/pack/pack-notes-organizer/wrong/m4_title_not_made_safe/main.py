# wrong: reads the file named after the title as it is, not made safe as save_note() does
# milestone: 4
# fails: read_note() finds a note whose title
# says: the same way save_note() does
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
    path = NOTES_FOLDER / (title + ".txt")
    if not path.exists():
        return "Sorry, I cannot find a note called " + title + "."
    return path.read_text(encoding="utf-8")


NOTES_FOLDER.mkdir(exist_ok=True)
print("Notes are saved in " + str(NOTES_FOLDER.resolve()))
