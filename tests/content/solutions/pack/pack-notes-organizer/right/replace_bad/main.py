# right: each unsafe character replaced with _, the case kept, a loop that runs while the choice is
# not 4, and notes already in the workspace from the learner's own runs
from pathlib import Path

NOTES_FOLDER = Path("notes")


def safe(title):
    for bad in '/\\:*?"<>|':
        title = title.replace(bad, "_")
    return title.strip()


def save_note(title, text):
    with (NOTES_FOLDER / f"{safe(title)}.txt").open("w", encoding="utf-8") as f:
        f.write(text + "\n")


def list_notes():
    names = [p.name.removesuffix(".txt") for p in NOTES_FOLDER.iterdir() if p.suffix == ".txt"]
    return sorted(names, key=lambda name: name.casefold())


def read_note(title):
    path = NOTES_FOLDER / f"{safe(title)}.txt"
    if path.is_file():
        with path.open(encoding="utf-8") as f:
            return f.read().rstrip("\n")
    else:
        return f'"{title}" does not exist (yet)!'


NOTES_FOLDER.mkdir(parents=True, exist_ok=True)
print(f"Your notes are in {NOTES_FOLDER.resolve()}")

choice = ""
while choice != "4":
    print("Menu: 1 = save a note, 2 = list notes, 3 = read a note, 4 = quit")
    choice = input("Your choice: ").strip()
    if choice == "1":
        save_note(input("Title: "), input("Your note: "))
    elif choice == "2":
        for number, name in enumerate(list_notes(), 1):
            print(number, name)
    elif choice == "3":
        print(read_note(input("Title: ")))
