# right: read_note() catches FileNotFoundError; no menu yet
# right up to milestone: 4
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
    try:
        return file_for(title).read_text(encoding="utf-8")
    except FileNotFoundError:
        return "Sorry, I cannot find a note called " + title + "."


NOTES_FOLDER.mkdir(exist_ok=True)
print("Notes are saved in " + str(NOTES_FOLDER.resolve()))
