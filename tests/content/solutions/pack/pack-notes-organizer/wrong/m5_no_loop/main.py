# wrong: asks for one choice and ends
# milestone: 5
# fails: Repeats the menu until you choose 4
# says: stopped after 1
import re
from pathlib import Path

NOTES_FOLDER = Path("notes")


# milestone 2
def safe_name(title):
    words = re.sub(r"[^A-Za-z0-9 _-]", " ", title).lower().split()
    return ("-".join(words) or "untitled") + ".txt"


# milestone 2
def save_note(title, text):
    (NOTES_FOLDER / safe_name(title)).write_text(text, encoding="utf-8")


# milestone 3
def list_notes():
    return sorted(path.stem for path in NOTES_FOLDER.glob("*.txt"))


# milestone 4
def read_note(title):
    path = NOTES_FOLDER / safe_name(title)
    if not path.exists():
        return f"There is no note called {title!r} yet."
    return path.read_text(encoding="utf-8")


# milestone 1
NOTES_FOLDER.mkdir(exist_ok=True)
# milestone 1
print("Your notes live in", NOTES_FOLDER.resolve())

# milestone 5
if True:
    print()
    print("1. Save a note")
    print("2. List notes")
    print("3. Read a note")
    print("4. Quit")
    choice = input("Choose 1-4: ").strip()
    if choice == "1":
        save_note(input("Title: "), input("Text: "))
        print("Saved.")
    elif choice == "2":
        for name in list_notes():
            print("-", name)
    elif choice == "3":
        print(read_note(input("Title: ")))
    elif choice == "4":
        pass
    else:
        print("Please choose 1, 2, 3 or 4.")
