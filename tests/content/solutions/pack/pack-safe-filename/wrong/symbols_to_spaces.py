# wrong: turns the symbols into spaces instead of dropping them
# fails: Other symbols are dropped
# says: returned 'don-t-panic.txt'
def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character == "_":
            kept += character
        else:
            kept += " "
    return ("-".join(kept.lower().split()) or "untitled") + ".txt"
