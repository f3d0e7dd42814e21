# right: a main() behind the main guard, a name that keeps only safe characters, .md files, read
# through exists()
from pathlib import Path

NOTES_FOLDER = Path("notes")
SAFE = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_")


def note_path(title):
    name = "".join(ch for ch in title if ch in SAFE).strip()
    return NOTES_FOLDER / (name + ".md")


def save_note(title, text):
    """Writes the note, replacing one saved under the same title."""
    note_path(title).write_text(text, encoding="utf-8")


def list_notes():
    """The names of the saved notes, A to Z."""
    return sorted((path.stem for path in NOTES_FOLDER.glob("*.md")), key=str.lower)


def read_note(title):
    """The text of a note, or a message when it does not exist."""
    path = note_path(title)
    if path.exists():
        return path.read_text(encoding="utf-8")
    return "No note with that title. Choose 2 to see the notes there are."


def main():
    NOTES_FOLDER.mkdir(exist_ok=True)
    print("Notes folder:", NOTES_FOLDER.absolute())
    while True:
        print("\n[1] save  [2] list  [3] read  [4] quit")
        choice = input("> ")
        if choice == "4":
            print("Bye!")
            break
        elif choice == "1":
            title = input("Title: ")
            text = input("Text: ")
            save_note(title, text)
        elif choice == "2":
            notes = list_notes()
            print("\n".join(notes) if notes else "(no notes yet)")
        elif choice == "3":
            print(read_note(input("Which note? ")))
        else:
            print("Unknown choice.")


if __name__ == "__main__":
    main()
