# wrong: prints the folder the program runs in, not the notes folder
# milestone: 1
# fails: Prints the full path
# says: full path of the notes folder
from pathlib import Path

NOTES_FOLDER = Path("notes")


def save_note(title, text):
    # Milestone 2: write the text with UTF-8 into a file in NOTES_FOLDER whose
    # name comes from the title, made safe: none of / \ : * ? " < > | in it.
    # Saving the same title again replaces the note.
    pass


def list_notes():
    # Milestone 3: return the names of the saved notes in alphabetical order
    return []


def read_note(title):
    # Milestone 4: return the text saved under this title, or a friendly
    # message when there is no such note
    return ""


NOTES_FOLDER.mkdir(exist_ok=True)
print("Notes folder:", Path.cwd())

# Milestone 5: a menu that repeats until the user chooses 4:
# 1 save a note (ask for its title, then its text), 2 list the notes,
# 3 read a note (ask for its title), 4 quit
