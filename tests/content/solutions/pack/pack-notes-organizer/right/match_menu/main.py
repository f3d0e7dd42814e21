# right: match/case for the menu, the note written as bytes, titles turned into slugs by a helper
from pathlib import Path
import string

NOTES_FOLDER = Path("notes")
ALLOWED = string.ascii_letters + string.digits


def slug(title):
    parts = "".join(ch if ch in ALLOWED else " " for ch in title).split()
    return "-".join(parts).lower()


def save_note(title, text):
    (NOTES_FOLDER / (slug(title) + ".note")).write_bytes(text.encode("utf-8"))


def list_notes():
    return sorted(p.stem for p in NOTES_FOLDER.glob("*.note"))


def read_note(title):
    path = NOTES_FOLDER / (slug(title) + ".note")
    try:
        return path.read_bytes().decode("utf-8")
    except FileNotFoundError:
        return f"There is no note called {title}."


NOTES_FOLDER.mkdir(exist_ok=True)
print("Notes are stored in:", NOTES_FOLDER.resolve(), sep="\n")

while True:
    match input("\n1 save | 2 list | 3 read | 4 quit\nChoice: ").strip():
        case "1":
            title = input("Title: ")
            save_note(title, input("Text: "))
        case "2":
            print(*list_notes(), sep="\n")
        case "3":
            print(read_note(input("Title: ")))
        case "4":
            break
        case other:
            print(f"{other!r} is not on the menu.")
